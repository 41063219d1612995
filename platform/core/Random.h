// Random: the engine's seedable global generator and a generator object for seeded picks, identical on every
// platform and standard library.
#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

/// The whole state of a generator (xoshiro128**), to save and restore a sequence.
struct RandomState {
  std::uint32_t words[4];

  bool operator==(const RandomState&) const = default;
};

/// The algorithms, shared by Random and RandomGenerator; public so tests can pin them.
///
/// - Generator: xoshiro128** (Blackman and Vigna), 128 bits of state, 32-bit outputs.
/// - Seeding: the 32-bit seed (as unsigned) starts a splitmix64 sequence; its first two outputs fill the four state
///   words, low half first. The state is never all zero.
/// - Integers in [0, n): Lemire's multiply-shift, the high 32 bits of output * n, rejecting the few low products that
///   would bias the result (no division in the common case).
/// - Floats: the top 24 bits of an output (float) or 53 bits of two outputs (double) as a binary fraction.
/// Only integer arithmetic and correctly rounded float operations (+, -, *, /, sqrt) are used, so every platform
/// gives the same values.
class RandomAlgorithm {
 public:
  static RandomState Seeded(std::uint32_t seed);
  static std::uint32_t Next(RandomState& state);
  /// Uniform in [0, n); 0 when n is 0.
  static std::uint32_t Below(RandomState& state, std::uint32_t n);
};

/// The global generator. Starts from DefaultSeed; Statics::ResetAll seeds it with DefaultSeed again.
class Random {
 public:
  static constexpr int DefaultSeed = 0;

  static void InitState(int seed);
  /// Uniform in [0, 1], both ends included.
  static float value();
  /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  /// Uniform between a and b, both included, also when b < a: a + (b - a) * value().
  static float Range(float a, float b);
  /// Uniform inside the unit disc (by rejection from the square).
  static Vector2 insideUnitCircle();
  /// Uniform on the unit sphere (by rejection from the cube, then normalised).
  static Vector3 onUnitSphere();
  /// Uniform inside the unit ball (by rejection from the cube).
  static Vector3 insideUnitSphere();

  static RandomState State();
  static void SetState(const RandomState& state);

 private:
  friend class RandomGenerator;
  static std::uint32_t NextBits();
};

/// A generator object for seeded picks (level layouts, shuffles), with the calls of .NET's System.Random; its own
/// algorithm (see RandomAlgorithm), so the same seed gives the same picks everywhere.
class RandomGenerator {
 public:
  /// Seeded from the global generator (which advances by one output).
  RandomGenerator();
  explicit RandomGenerator(int seed);

  /// Uniform in [0, 2147483647).
  int Next();
  /// Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
  int Next(int maxExclusive);
  /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Next(int minInclusive, int maxExclusive);
  /// Uniform in [0, 1), in steps of 2^-53.
  double NextDouble();
  /// Uniform in [0, 1), in steps of 2^-24.
  float NextFloat();

  const RandomState& State() const { return _state; }
  void SetState(const RandomState& state) { _state = state; }

 private:
  RandomState _state;
};

}  // namespace engine
