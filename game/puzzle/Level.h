// Level: one puzzle level (limits, placed objects, walking routes, road preset) in its stored JSON form, the saved
// board state and the game's custom save record.
#pragma once

#include <vector>

#include "common/grid/ArrayPoint.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/GameSave.h"
#include "game/puzzle/ObjectKey.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

class Level : public tovan::BaseLevel {
 public:
  /// Carried in the data; the puzzle does not read it.
  float globalScale = 1.0f;
  /// Seconds; 0 or less: no timer.
  int time = 0;
  /// 0 or less: no move limit.
  int moves = 0;
  /// Above 0 marks a hard level.
  int difficulty = 0;
  std::vector<ObjectDescriptor> items;
  std::vector<tovan::ArrayPoint> paths;
  /// The road and scene preset.
  int setting = 0;
  /// Carried in the data; placement uses the board's snap distance.
  float snap = 0.2f;

  /// A deep copy: items and routes are copied one by one.
  Level Clone() const;
  Level Clone2() const { return Clone(); }
  bool IsNotValid() const override { return items.empty(); }
  /// "{moves}_{time}".
  void Log() const override;

  TOVAN_RECORD_DERIVED(Level, tovan::BaseLevel, globalScale, time, moves, difficulty, items, paths, setting, snap)
};

class BoardState : public tovan::BaseBoardState {
 public:
  std::vector<ObjectDescriptor> objects;

  BoardState() = default;
  explicit BoardState(std::vector<ObjectDescriptor> objects) : objects(std::move(objects)) {}

  /// Nothing edits a descriptor of a saved state, so a copy of the list serves as the shared one.
  BoardState Clone() const { return BoardState(objects); }

  TOVAN_RECORD(BoardState, objects)
};

/// The game keeps nothing of its own in the custom save file.
class CustomGameSave : public tovan::BaseCustomGameSave {
 public:
  void Validate() override {}

  // Stored as the empty object: the record has no fields to declare.
  using RecordSelf = CustomGameSave;
  template <class RecordVisitor>
  static void VisitRecordFields(RecordVisitor& /*visitor*/) {}
};

}  // namespace Mobrix
