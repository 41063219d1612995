// RotateRandomExtensions: random rounding, offsets and product picks on the engine's global generator.
#include "common/extensions/RotateRandomExtensions.h"

#include "common/extensions/RandomExtensions.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace tovan::RotateExtensions {

// Turns draws from the global generator into rounded ints and 2D offsets. Rounding floors first,
// so the fraction is never negative: -1.25 floors to -2 with fraction 0.75, and draws 0 to 749
// give -1.
int RandomToInt(float n) {
  const int draw = engine::Random::Range(0, 1000);
  const int whole = engine::Mathf::FloorToInt(n);
  return (n - static_cast<float>(whole)) * 1000.0f > static_cast<float>(draw) ? whole + 1 : whole;
}

engine::Vector2 GetRandomRangeVector2(float range) {
  const float x = engine::Random::Range(-range, range);
  const float y = engine::Random::Range(-range, range);
  return {x, y};
}

engine::Vector2 GetRandomRangeVector2(float range1, float range2) {
  // The int range excludes 2, so both signs are equally likely. With sizes 1 to 2, each component
  // lands in [-2, -1] or [1, 2], never near 0.
  const float signX = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  const float signY = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  const float x = engine::Random::Range(range1, range2);
  const float y = engine::Random::Range(range1, range2);
  return {signX * x, signY * y};
}

}  // namespace tovan::RotateExtensions
