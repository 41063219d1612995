/*
 * Passes over the whole level list: one resets every item's colour to 0, the other logs the levels
 * with a difficulty above 0.
 */
#include "game/puzzle/LevelDatabase.h"

#include <string>

#include "platform/core/Log.h"

namespace Mobrix {

void LevelDatabase::RandomColor() {
  for (Level& level : levels)
    for (ObjectDescriptor& item : level.items) item.color = 0;
}

void LevelDatabase::IsDifficuulty() const {
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].difficulty > 0) engine::Debug::Log("level" + std::to_string(i) + " ");
}

}  // namespace Mobrix
