// Random: xoshiro128** seeded through splitmix64, Lemire's range reduction, and the global generator's state.
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Statics.h"

namespace engine {
namespace {

// Produces repeatable random numbers from four 32-bit words of state. SeededState expands a seed
// into those words, RandomAlgorithm::Next steps them and gives 32 bits, and Below and the float
// helpers turn such outputs into ranges. Random runs this on the shared globalState, while each
// RandomGenerator runs it on its own _state. Results depend on the order and number of draws, so
// adding, dropping or reordering one changes all that follows for the same seed.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
  // Advances the caller's x, so successive calls give successive outputs; the unsigned overflow
  // wraps by design.
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr RandomState SeededState(std::uint32_t seed) {
  std::uint64_t x = seed;
  // The two calls see different values of x, and the mixing maps different inputs to different
  // outputs, so a and b cannot both be zero.
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  return {{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
           static_cast<std::uint32_t>(b >> 32)}};
}

// Constant-initialised, so the generator works even from other files' static initialisers.
constinit RandomState globalState = SeededState(static_cast<std::uint32_t>(Random::DefaultSeed));

const StaticReset resetGlobal([] { Random::InitState(Random::DefaultSeed); });

// [0, 1] inclusive: 24 bits over 2^24 - 1 steps, so both 0 and 1 come out.
float UnitInclusive(std::uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }

// In [-1, 1] for the rejection samplers.
float Signed(std::uint32_t bits) { return UnitInclusive(bits) * 2.0f - 1.0f; }

}  // namespace

RandomState RandomAlgorithm::Seeded(std::uint32_t seed) { return SeededState(seed); }

std::uint32_t RandomAlgorithm::Next(RandomState& state) {
  std::uint32_t* s = state.words;
  // The output comes from s[1] before the state moves on. RotateLeft needs k from 1 to 31, since 0
  // would shift by 32, which is undefined.
  const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
  // Saved now because s[1] changes before t is used; the steps below build on each other and must
  // keep their order.
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 11);
  return result;
}

std::uint32_t RandomAlgorithm::Below(RandomState& state, std::uint32_t n) {
  if (n == 0) return 0;
  std::uint64_t product = static_cast<std::uint64_t>(Next(state)) * n;
  auto low = static_cast<std::uint32_t>(product);
  // The threshold is always below n, so a low part of n or more needs no check and the division is
  // skipped. With n = 6 the threshold is 4: an output of 0x80000000 gives the product 3 * 2^32,
  // whose low part 0 is rejected and drawn again.
  if (low < n) {
    // 2^32 mod n: the low products below it would make some results more likely than others.
    const std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(Next(state)) * n;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

// A negative seed wraps to unsigned: -1 seeds as 4294967295.
void Random::InitState(int seed) { globalState = SeededState(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::NextBits() { return RandomAlgorithm::Next(globalState); }

float Random::value() { return UnitInclusive(NextBits()); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The 64-bit subtraction keeps wide ranges from overflowing int. Range(-3, 3) has span 6, so
  // Below gives 0 to 5 and the result is -3 to 2.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(RandomAlgorithm::Below(globalState, span)));
}

float Random::Range(float a, float b) {
  const float t = value();
  const float result = a + (b - a) * t;
  // Rounding of (b - a) could step just past an end; keep the result between the two.
  return std::clamp(result, std::min(a, b), std::max(a, b));
}

Vector2 Random::insideUnitCircle() {
  // Each try takes two outputs, x first, and about 79% of tries are accepted, so the number of
  // draws varies from call to call.
  while (true) {
    const float x = Signed(NextBits());
    const float y = Signed(NextBits());
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vector3 Random::insideUnitSphere() {
  while (true) {
    const float x = Signed(NextBits());
    const float y = Signed(NextBits());
    const float z = Signed(NextBits());
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector3 Random::onUnitSphere() {
  while (true) {
    const float x = Signed(NextBits());
    const float y = Signed(NextBits());
    const float z = Signed(NextBits());
    const float lengthSquared = x * x + y * y + z * z;
    // Points very near the centre have no reliable direction.
    if (lengthSquared <= 1.0f && lengthSquared > 1e-6f) {
      const float length = std::sqrt(lengthSquared);
      return {x / length, y / length, z / length};
    }
  }
}

RandomState Random::State() { return globalState; }

// The words must not all be zero: Next would leave them zero and return 0 forever.
void Random::SetState(const RandomState& state) { globalState = state; }

RandomGenerator::RandomGenerator() : _state(RandomAlgorithm::Seeded(Random::NextBits())) {}

RandomGenerator::RandomGenerator(int seed) : _state(RandomAlgorithm::Seeded(static_cast<std::uint32_t>(seed))) {}

// The largest result is 2147483646, so the cast to int cannot overflow.
int RandomGenerator::Next() { return static_cast<int>(RandomAlgorithm::Below(_state, 2147483647u)); }

int RandomGenerator::Next(int maxExclusive) { return Next(0, maxExclusive); }

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(RandomAlgorithm::Below(_state, span)));
}

double RandomGenerator::NextDouble() {
  const std::uint64_t high = RandomAlgorithm::Next(_state) >> 5;  // 27 bits
  const std::uint64_t low = RandomAlgorithm::Next(_state) >> 6;   // 26 bits
  // The first output supplies the upper 27 bits and the second the lower 26, together 53, as many
  // as a double holds exactly. The largest value is (2^53 - 1) / 2^53, still below 1.
  return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

float RandomGenerator::NextFloat() {
  // Divides by 2^24, not by 2^24 - 1 as UnitInclusive does, so the top value 16777215 / 16777216
  // stays below 1.
  return static_cast<float>(RandomAlgorithm::Next(_state) >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
