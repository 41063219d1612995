// RotateRandomExtensions: the random helpers of RotateExtensions: random rounding, random 2D offsets and weighted
// picks, with and without repeats.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "common/grid/LazySequence.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/math/Vector2.h"

namespace tovan::RotateExtensions {

/// ⌊n⌋ + 1 when (n - ⌊n⌋) × 1000 exceeds a draw in [0, 1000), else ⌊n⌋: 2.0 always gives 2, 2.5 gives 3 half the
/// time.
int RandomToInt(float n);
/// (x, y), each a uniform float in [-range, range]; x is drawn first.
engine::Vector2 GetRandomRangeVector2(float range);
/// Signs of x and y (a draw in [0, 2) each, 1 positive), then sizes of x and y in [range1, range2].
engine::Vector2 GetRandomRangeVector2(float range1, float range2);

namespace detail {

template <class T>
Generator<T> UniqueWeightedPicks(std::span<const T> arrs, std::span<int> weights, int take) {
  if (arrs.size() == 1) {
    co_yield arrs[0];
    co_return;
  }
  if (take > static_cast<int>(arrs.size())) engine::Debug::LogError("take > arrs.Count");
  const std::size_t count = std::min(arrs.size(), weights.size());
  for (int pass = 0; pass < take; ++pass) {
    std::vector<std::int64_t> sums(count);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) sums[i] = total += weights[i];
    const std::int64_t draw = engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    for (std::size_t i = 0; i < count; ++i) {
      if (draw >= sums[i]) continue;
      co_yield arrs[i];
      // Only once the next item is asked for: the caller sees the last pick's weight unchanged until then.
      weights[i] = 0;
      break;
    }
  }
}

}  // namespace detail

/// Up to `take` items picked by `weights` (index-aligned with `arrs`) without repeats, one per request: a picked
/// item's weight is set to 0 in the caller's array when the next item is asked for. A single item is produced once;
/// asking for more than the list holds logs "take > arrs.Count"; a pass with no weight left produces nothing.
/// Both spans must outlive the sequence.
template <class T>
LazySequence<T> TakeUniqueByWeight(std::span<const T> arrs, std::span<int> weights, int take) {
  return LazySequence<T>([arrs, weights, take] { return detail::UniqueWeightedPicks(arrs, weights, take); });
}

}  // namespace tovan::RotateExtensions
