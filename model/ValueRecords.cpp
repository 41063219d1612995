// ValueRecords: the few operations of the value records that need more than their fields.
#include "model/ValueRecords.h"

#include <functional>
#include <stdexcept>

#include "common/math/ClampToInt.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace tovan {

// Gives the value records their text, hash, sound, random and extrapolation operations. Sounds go
// through the run's GameHooks, so an empty hook means silence. The list's index operator also
// serves the running total, which therefore shares its extrapolation and its exceptions.
std::string IntInt::GetString() const { return engine::Format("{0}_{1}", value, value2); }

std::size_t EItemKeyEqualityComparer::operator()(const IntInt& key) const {
  // The separator keeps pairs such as (1, 23) and (12, 3) from producing the same text.
  return std::hash<std::string>{}(engine::Format("{0}|{1}", key.value, key.value2));
}

IntIntFloat::IntIntFloat(engine::Vector3 vector)
    : IntInt(engine::Mathf::RoundToInt(vector.x), engine::Mathf::RoundToInt(vector.y)), value3(vector.z) {}

void IntFloat::PlaySound() const {
  if (const auto& play = GameHooks::Current().playSound) play(value, value2);
}

float StringIntFloatFloat::GetRandom() const { return engine::Random::Range(value1, value2); }

float Point2Float::GetRandom() const { return engine::Random::Range(x, y); }

int IntArrayInfinitive::operator[](int key) const {
  const int count = static_cast<int>(values.size());
  if (key >= 0 && key < count) return values[static_cast<std::size_t>(key)];
  if (key < 0 || count < 2) {
    throw std::out_of_range(engine::Format("IntArrayInfinitive: no item {0} in a list of {1}", key, count));
  }
  const std::int64_t last = values.back();
  const std::int64_t step = last - values[values.size() - 2];
  // For 10, 20, 30 the step is 10: key 3 gives 30 again and key 4 gives 40.
  return ClampToInt(last + static_cast<std::int64_t>(key - count) * step);
}

// A level of 0 or less gives 0 without reading an item. For 10, 20, 30, level 5 sums 10 + 20 + 30
// + 30 + 40 = 130; a one-item list throws from level 2 on.
int IntArrayInfinitive::AmountToLevel(int level) const {
  std::int64_t sum = 0;
  for (int i = 0; i < level; ++i) sum += (*this)[i];
  return ClampToInt(sum);
}

}  // namespace tovan
