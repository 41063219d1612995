// RandomExtensions: shuffles, weighted picks and uniform draws. Shuffles take a generator object of their own;
// single draws use the engine's global generator, so a seeded run draws the same values.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan::TovanExtensions {

/// In place, from the end: for n from the count down to 2, swap item n - 1 with a uniform pick in [0, n).
/// Without a generator a fresh one is made from the global generator, so a seeded run stays reproducible.
template <class T>
void Shuffle(std::span<T> list, engine::RandomGenerator* rng = nullptr) {
  if (list.size() < 2) return;
  engine::RandomGenerator own;
  engine::RandomGenerator& generator = rng ? *rng : own;
  for (std::size_t n = list.size(); n > 1;) {
    const auto k = static_cast<std::size_t>(generator.Next(static_cast<int>(n)));
    --n;
    std::swap(list[k], list[n]);
  }
}
template <class T>
void Shuffle(std::vector<T>& list, engine::RandomGenerator* rng = nullptr) {
  Shuffle(std::span<T>(list), rng);
}

/// 0 to listCount - 1 in shuffled order.
std::vector<int> ShuffledIndexList(int listCount);
template <class T>
std::vector<int> ShuffledIndexList(std::span<const T> list) {
  return ShuffledIndexList(static_cast<int>(list.size()));
}

/// The position picked in proportion to `weights` (a draw in [0, total)), or -1 with the error "Error:GetByWeight"
/// when no running sum exceeds the draw (all weights 0).
int PickIndexByWeight(std::span<const int> weights);
/// The same with a float draw in [0, total], both ends included; -1 with the error "Error" when nothing matches.
int PickIndexByWeight(std::span<const float> weights);

/// One element of `arrs` picked by `weights` (a single element is returned without a draw); null when nothing
/// matches or the pick lies past the end of `arrs`.
template <class T>
const T* TakeByWeight(std::span<const T> arrs, std::span<const int> weights) {
  if (arrs.size() == 1) return &arrs[0];
  const int index = PickIndexByWeight(weights);
  return index >= 0 && static_cast<std::size_t>(index) < arrs.size() ? &arrs[static_cast<std::size_t>(index)] : nullptr;
}
/// The float-weight pick; when nothing matches (all weights 0, or a draw equal to the total) the first element.
template <class T>
const T* TakeByWeight(std::span<const T> arrs, std::span<const float> weights) {
  if (arrs.empty()) return nullptr;
  if (arrs.size() == 1) return &arrs[0];
  const int index = PickIndexByWeight(weights);
  if (index < 0 || static_cast<std::size_t>(index) >= arrs.size()) return &arrs[0];
  return &arrs[static_cast<std::size_t>(index)];
}
/// True when floor(rate × 10000) exceeds a draw in [0, 10000): a rate of 0 never, 1 always.
bool GetByRate(float rate);
/// A uniform int in [from, to) (from when to ≤ from).
int GetRandom(int from, int to);
int GetRandom(engine::Vector2Int random);
/// A uniform float between x and y, both ends included.
float GetRandom(engine::Vector2 random);
/// Each component drawn between the two components, in the order x, y, z.
engine::Vector3 Random(engine::Vector3 from, engine::Vector3 to);
engine::Vector2 Random(engine::Vector2 from, engine::Vector2 to);

}  // namespace tovan::TovanExtensions
