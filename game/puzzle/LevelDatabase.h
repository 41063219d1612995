// LevelDatabase: a level list of the game (the main list, and the mini mode's list), with its editor operations.
#pragma once

#include "game/framework/BaseLevel.h"
#include "game/puzzle/Level.h"

namespace Mobrix {

class LevelDatabase : public tovan::BaseLevelDatabase<Level> {
 public:
  TOVAN_TYPE(LevelDatabase, tovan::BaseLevelDatabase<Level>)

  /// Editor: every item of every level picks its colour at random again.
  void RandomColor();
  /// Editor: logs "level", the index and " " for each hard level, in list order.
  void IsDifficuulty() const;

  TOVAN_RECORD(LevelDatabase, startLoopRandomFrom, levels)
};

}  // namespace Mobrix
