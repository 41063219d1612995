/*
 * Copies a level into an independent value field by field, so a new field of Level keeps its
 * default in copies until Clone assigns it too.
 */
#include "game/puzzle/Level.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mobrix {

Level Level::Clone() const {
  Level copy;
  copy.id = id;
  copy.globalScale = globalScale;
  copy.time = time;
  copy.moves = moves;
  copy.difficulty = difficulty;
  copy.items.reserve(items.size());
  for (const ObjectDescriptor& item : items) copy.items.push_back(item.Clone2());
  copy.paths.reserve(paths.size());
  for (const tovan::ArrayPoint& path : paths) copy.paths.push_back(path.Clone());
  copy.setting = setting;
  copy.snap = snap;
  return copy;
}

// With 20 moves and 90 seconds this logs "20_90".
void Level::Log() const { engine::Debug::Log(engine::Format("{0}_{1}", moves, time)); }

}  // namespace Mobrix
