#include "game/framework/BaseLevel.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tovan::detail {

std::optional<std::size_t> LevelListIndex(int level, std::size_t count, int loopFrom) {
  if (count == 0) {
    engine::Debug::LogError("the level list is empty");
    return std::nullopt;
  }
  if (level < 0) return 0;
  if (static_cast<std::size_t>(level) < count) return static_cast<std::size_t>(level);
  return LevelRandomIndex(level, count, loopFrom);
}

std::optional<std::size_t> LevelRandomIndex(int seed, std::size_t count, int loopFrom) {
  if (count == 0) return std::nullopt;
  engine::RandomGenerator generator(seed);
  const int from = loopFrom > 0 && static_cast<std::size_t>(loopFrom) < count ? loopFrom : 0;
  return static_cast<std::size_t>(generator.Next(from, static_cast<int>(count)));
}

}  // namespace tovan::detail
