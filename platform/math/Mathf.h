// Mathf: the engine's single-precision scalar maths: rounding half to even, angle helpers, damping, powers of two.
#pragma once

#include <initializer_list>
#include <limits>
#include <span>

namespace engine {

/// Scalar helpers, all in float.
/// Float-to-int conversions (RoundToInt, FloorToInt, CeilToInt) never overflow: NaN gives 0, and values beyond the
/// int range saturate to INT_MIN or INT_MAX.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  /// The smallest positive float (a denormal, about 1.4e-45).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  /// Abs(-0) is +0.
  static constexpr float Abs(float f) { return f <= 0.0f ? 0.0f - f : f; }
  /// |INT_MIN| has no int: it saturates to INT_MAX.
  static constexpr int Abs(int value) {
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return value < 0 ? -value : value;
  }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  /// The smallest of the values; 0 for an empty list.
  static float Min(std::span<const float> values);
  static int Min(std::span<const int> values);
  static float Min(std::initializer_list<float> values) { return Min(std::span(values.begin(), values.size())); }
  static int Min(std::initializer_list<int> values) { return Min(std::span(values.begin(), values.size())); }
  /// The largest of the values; 0 for an empty list.
  static float Max(std::span<const float> values);
  static int Max(std::span<const int> values);
  static float Max(std::initializer_list<float> values) { return Max(std::span(values.begin(), values.size())); }
  static int Max(std::initializer_list<int> values) { return Max(std::span(values.begin(), values.size())); }

  /// Below `min` gives `min`, else above `max` gives `max`.
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  /// `t` is clamped to [0, 1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  /// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  /// Moves `current` toward `target` by at most `maxDelta` (a negative delta moves away).
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  /// Hermite ease between from and to; `t` is clamped to [0, 1].
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }

  /// 1 for zero and positive values (as in the engines), -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  /// True when |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon): a relative test that still accepts exact zeros.
  static constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  /// Rounds to the nearest integer, halves to the even one: Round(2.5) == 2, Round(-0.5) == 0.
  static float Round(float f);
  /// Round, then the saturating conversion (NaN gives 0).
  static int RoundToInt(float f);
  static float Floor(float f);
  static int FloorToInt(float f);
  static float Ceil(float f);
  static int CeilToInt(float f);

  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float power);
  /// Natural logarithm.
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);
  /// Angles in radians.
  static float Sin(float radians);
  static float Cos(float radians);
  static float Tan(float radians);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);

  /// Wraps `t` into [0, length].
  static float Repeat(float t, float length);
  /// Bounces `t` back and forth over [0, length].
  static float PingPong(float t, float length);
  /// Shortest difference from `current` to `target`, in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  /// Lerp in degrees along the shortest way round; `t` is clamped to [0, 1].
  static float LerpAngle(float a, float b, float t);
  /// MoveTowards in degrees along the shortest way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  /// Critically damped approach of `target`, taking about `smoothTime` seconds; `currentVelocity` (units per second)
  /// carries over between calls, `maxSpeed` caps it, `deltaTime` is the step in seconds.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  /// As above, stepping by the frame's Time::deltaTime().
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity);

  /// 0 and negative values are not powers of two.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  /// The smallest power of two >= value; 0 for value <= 0 and for values above 2^30 (no such int).
  static constexpr int NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
  }
  /// The nearest power of two (ties go to the larger one); 0 for value <= 0, 2^30 for anything above it.
  static constexpr int ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    return value - previous < next - value ? previous : next;
  }
};

}  // namespace engine
