/*
 * Changes level data in place, in the list or level the caller passes. The index-based edits check
 * their arguments first and report a refusal through the log and a false result, leaving the data
 * as it was. Rename has no such check and converts everything it is given.
 */
#include "game/puzzle/LevelListEdits.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <limits>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mobrix {

bool SaveLevel(LevelDatabase& levels, const Level& level, int index) {
  const int count = static_cast<int>(levels.levels.size());
  if (index < 0 || index > count) {
    // Writing past the end would leave a gap of empty levels that the game would serve as unplayable.
    engine::Debug::LogError(
        engine::Format("SaveLevel: index {0} is outside the list of {1} levels (use {1} to append)", index, count));
    return false;
  }
  if (index == count) {
    // The copy is finished before the list grows, so `level` may itself be an element of this
    // list.
    levels.levels.push_back(level.Clone2());
  } else {
    levels.levels[static_cast<std::size_t>(index)] = level.Clone2();
  }
  return true;
}

bool RemoveLevel(LevelDatabase& levels, int index) {
  const int count = static_cast<int>(levels.levels.size());
  // Unlike SaveLevel, the list's length is refused here, as there is no level at that position to
  // erase.
  if (index < 0 || index >= count) {
    engine::Debug::LogError(engine::Format("RemoveLevel: index {0} is outside the list of {1} levels", index, count));
    return false;
  }
  levels.levels.erase(levels.levels.begin() + index);
  return true;
}

bool ChangeColor(Level& level, int carIndex, int color) {
  // The largest int is refused because adding 1 to it below would overflow.
  if (color < 0 || color == std::numeric_limits<int>::max()) {
    engine::Debug::LogError(engine::Format("ChangeColor: {0} is no colour", color));
    return false;
  }
  int car = 0;
  for (ObjectDescriptor& item : level.items) {
    if (item.type != ObjectType::Car) continue;
    if (car++ == carIndex) {
      item.color = color + 1;
      return true;
    }
  }
  // The loop has passed every item by now, so `car` holds the total number of vehicles. A negative
  // carIndex matches none and ends here too.
  engine::Debug::LogError(engine::Format("ChangeColor: the level has no vehicle {0} ({1} vehicles)", carIndex, car));
  return false;
}

// Each call scales again, so running it twice multiplies the cells by 16. Cells and snap distance
// have to change together: column 3 at 0.2 lies at 0.6, and so does column 12 at 0.05.
void Rename(LevelDatabase& levels, BoardSetting& boardSetting) {
  for (Level& level : levels.levels) {
    for (ObjectDescriptor& item : level.items) {
      item.position.col *= kRenameScale;
      item.position.row *= kRenameScale;
    }
    // Routes are cells too: left unscaled, a walker would pace a quarter of its way near the board's origin.
    for (tovan::ArrayPoint& path : level.paths) {
      for (int& col : path.cols) col *= kRenameScale;
      for (int& row : path.rows) row *= kRenameScale;
    }
  }
  boardSetting.snapDistance *= 1.0f / static_cast<float>(kRenameScale);
}

}  // namespace Mobrix

#endif
