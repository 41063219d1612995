// RandomExtensions: weighted picks and uniform draws from the engine's global generator.
#include "common/extensions/RandomExtensions.h"

#include <cstdint>
#include <numeric>

#include "common/math/ClampToInt.h"
#include "common/math/Truncate.h"
#include "platform/core/Log.h"

namespace tovan::TovanExtensions {
namespace {

// The first position whose running sum exceeds `draw`, or -1.
template <class W, class D>
int FirstAbove(std::span<const W> weights, D draw) {
  // With weights {0, 3, 1} a draw of 0 gives position 1 and a draw of 3 gives position 2. The
  // comparison is strict, so a zero weight, which leaves the sum unchanged, is never picked.
  D sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > draw) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<int> ShuffledIndexList(int listCount) {
  // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
  std::vector<int> indexes(static_cast<std::size_t>(listCount > 0 ? listCount : 0));
  std::iota(indexes.begin(), indexes.end(), 0);
  Shuffle(indexes);
  return indexes;
}

int PickIndexByWeight(std::span<const int> weights) {
  // Summed in 64 bits, so large int weights do not overflow before the clamp.
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  const std::int64_t draw = engine::Random::Range(0, ClampToInt(total));
  const int index = FirstAbove(weights, draw);
  if (index < 0) engine::Debug::LogError("Error:GetByWeight");
  return index;
}

int PickIndexByWeight(std::span<const float> weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // The float range includes its upper end, and a draw equal to the total is exceeded by no
  // running sum, so -1 can occur even with positive weights.
  const int index = FirstAbove(weights, engine::Random::Range(0.0f, total));
  if (index < 0) engine::Debug::LogError("Error");
  return index;
}

// A rate of 0.25 becomes 2500, which exceeds the draws 0 to 2499, a quarter of them. Steps are
// 0.0001 wide: a rate of 0.00005 truncates to 0 and never succeeds.
bool GetByRate(float rate) { return TruncateToInt(rate * 10000.0f) > engine::Random::Range(0, 10000); }

int GetRandom(int from, int to) { return engine::Random::Range(from, to); }

int GetRandom(engine::Vector2Int random) { return engine::Random::Range(random.x, random.y); }

float GetRandom(engine::Vector2 random) { return engine::Random::Range(random.x, random.y); }

engine::Vector3 Random(engine::Vector3 from, engine::Vector3 to) {
  // Each component uses up one draw, so changing this order changes what a seeded run produces.
  const float x = engine::Random::Range(from.x, to.x);
  const float y = engine::Random::Range(from.y, to.y);
  const float z = engine::Random::Range(from.z, to.z);
  return {x, y, z};
}

engine::Vector2 Random(engine::Vector2 from, engine::Vector2 to) {
  const float x = engine::Random::Range(from.x, to.x);
  const float y = engine::Random::Range(from.y, to.y);
  return {x, y};
}

}  // namespace tovan::TovanExtensions
