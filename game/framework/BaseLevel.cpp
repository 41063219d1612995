// BaseLevel: the position a level number plays in a level list.
#include "game/framework/BaseLevel.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tovan::detail {

std::optional<std::size_t> LevelRandomIndex(int seed, std::size_t count, int loopFrom) {
  if (count == 0) {
    engine::Debug::LogError("tovan : the level list is empty");
    return std::nullopt;
  }
  // A list no longer than loopFrom has nothing past loopFrom to pick from: the whole list serves.
  const int from = loopFrom > 0 && count > static_cast<std::size_t>(loopFrom) ? loopFrom : 0;
  return static_cast<std::size_t>(engine::RandomGenerator(seed).Next(from, static_cast<int>(count)));
}

std::optional<std::size_t> LevelListIndex(int level, std::size_t count, int loopFrom) {
  const int number = level < 0 ? 0 : level;
  if (count > 0 && static_cast<std::size_t>(number) < count) return static_cast<std::size_t>(number);
  return LevelRandomIndex(number, count, loopFrom);
}

}  // namespace tovan::detail
