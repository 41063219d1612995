// Mathf: the parts that need <cmath> or the frame clock.
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace engine {
namespace {

// The one place floats become ints: a plain cast of NaN or of an out-of-range value is undefined behaviour.
int SaturateToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

template <class T>
T MinOf(std::span<const T> values) {
  return values.empty() ? T{} : *std::min_element(values.begin(), values.end());
}

template <class T>
T MaxOf(std::span<const T> values) {
  return values.empty() ? T{} : *std::max_element(values.begin(), values.end());
}

}  // namespace

float Mathf::Min(std::span<const float> values) { return MinOf(values); }
int Mathf::Min(std::span<const int> values) { return MinOf(values); }
float Mathf::Max(std::span<const float> values) { return MaxOf(values); }
int Mathf::Max(std::span<const int> values) { return MaxOf(values); }

float Mathf::Round(float f) {
  // Explicit rather than std::nearbyint, so the result never depends on the floating-point environment.
  // f - floor(f) is exact for every finite float.
  float below = std::floor(f);
  float fraction = f - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::RoundToInt(float f) { return SaturateToInt(Round(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
int Mathf::FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int Mathf::CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A critically damped spring, integrated with a cubic approximation of exp(-omega * dt).
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Overshot (or already there): settle on the target. The velocity is 0 outright; dividing the zero distance by
    // deltaTime would give NaN on a paused frame.
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
