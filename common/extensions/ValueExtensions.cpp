/*
 * Implements small helpers that take their input by value or read-only view and return a new
 * result, keeping no state between calls. The flag functions share one bit walker and rebuild
 * their result bit by bit, while the digit lookup leans on the integer power. The angle helpers
 * work in degrees and partly delegate to the rotation helpers. Out-of-range input is mostly
 * answered with a neutral value; a negative tail length is the case that throws.
 */
#include "common/extensions/ValueExtensions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "common/grid/PointExtension.h"
#include "common/math/ClampToInt.h"
#include "common/math/MyVectorExtensions.h"
#include "common/math/RotateExtensions.h"
#include "common/math/Truncate.h"
#include "platform/math/IntMath.h"
#include "platform/math/Mathf.h"

namespace tovan::TovanExtensions {

namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// A fixed ASCII set that does not depend on the locale, so bytes of multi-byte characters are
// kept.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Calls visit(k) for every set bit k of a positive flag, lowest first.
template <class Visit>
void ForEachSetBit(int flag, Visit&& visit) {
  // The bound stops once 2^k exceeds the flag: for 5 it tries k = 0, 1 and 2, then ends because 7
  // < 5 is false. The shift is done in 64 bits so that k = 31 can still be evaluated for the
  // largest int. Zero and negative flags fail at k = 0 and visit nothing.
  for (int k = 0; (std::int64_t{1} << k) - 1 < flag; ++k) {
    if (PointExtension::GetBit(flag, k)) visit(k);
  }
}

}  // namespace

Vector3 RemoveZ(Vector3 input, float newY) { return {input.x, input.y, newY}; }
Vector3 RemoveY(Vector3 input, float newY) { return {input.x, newY, input.z}; }
Vector3 RemoveXZ(Vector3 input, float newX, float newZ) { return {newX, input.y, newZ}; }
Vector3 ChangeX(Vector3 vec, float x) { return {x, vec.y, vec.z}; }
Vector3 ChangeY(Vector3 vec, float y) { return {vec.x, y, vec.z}; }
Vector3 ChangeZ(Vector3 vec, float z) { return {vec.x, vec.y, z}; }
Vector3 CreateVec3(float value) { return {value, value, value}; }
Vector2 CreateVec2(float value) { return {value, value}; }
Vector2 CopyXZ(Vector3 vec) { return {vec.x, vec.z}; }
Vector2 FlipY(Vector2 vec) { return {vec.x, -vec.y}; }
int Int0(Vector3 vec) { return TruncateToInt(vec.x); }
int Int1(Vector3 vec) { return TruncateToInt(vec.y); }
int Int2(Vector3 vec) { return TruncateToInt(vec.z); }
float Value0(Vector3 vec) { return vec.x; }
float Value1(Vector3 vec) { return vec.y; }
float Value2(Vector3 vec) { return vec.z; }

Vector3 CenterOfVectors(std::span<const Vector3> vectors) { return MyVectorExtensions::CenterOfVectors(vectors); }

// Both corners start at the origin and only grow outward, so a lone vector (4, 2, 0) gives (2, 1,
// 0), not itself.
Vector3 CenterOfVectorsMaxSize(std::span<const Vector3> vectors) {
  Vector3 min;
  Vector3 max;
  for (const Vector3& v : vectors) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  return (min + max) * 0.5f;
}

float CalculateTime(Vector3 from, Vector3 to, float speed) { return Vector3::Distance(from, to) / speed; }

engine::Quaternion GetRotateQuaternion(Vector2 current, Vector2 target, float addDegree) {
  return RotateExtensions::GetRotateQuaternion(current, target, addDegree);
}

engine::Quaternion GetRotateQuaternionY(Vector3 current, Vector3 target, float addDegree) {
  // With x passed first and z second, heading 0 points along +z and a target straight along +x
  // gives 90 degrees. The height difference is ignored.
  const float heading = Mathf::Atan2(target.x - current.x, target.z - current.z) * Mathf::Rad2Deg;
  return engine::Quaternion::Euler(0.0f, heading + addDegree, 0.0f);
}

Vector3 ToEuler(Vector2 vector, float addDegree) {
  return {0.0f, 0.0f, RotateExtensions::GetRotateEulerZ(vector, addDegree)};
}

// Drops z and uses the Vector2 overload.
Vector3 ToEuler(Vector3 vector, float addDegree) { return ToEuler(Vector2(vector.x, vector.y), addDegree); }

// The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes through s and
// e but is only pulled toward p.
Vector3 Bezier2(Vector3 s, Vector3 p, Vector3 e, float t) {
  const float u = 1.0f - t;
  return u * u * s + 2.0f * u * t * p + t * t * e;
}

Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// Subtracting half the total span centres the row: four items with gap 2 land at -3, -1, 1 and 3.
float GetArrangePos(int total, int i, float gap) {
  return static_cast<float>(i) * gap - static_cast<float>(total - 1) * gap / 2.0f;
}

float GetPosFromCenter(int index, int total, float size) {
  return (static_cast<float>(index) - static_cast<float>(total - 1) / 2.0f) * size;
}

// The clamp makes zero or negative counts give no offset, as for a single item. Three items of
// size 10 start at -10.
float GetCentered(int n, float size) { return -static_cast<float>(std::max(n - 1, 0)) * size / 2.0f; }

// Splits a full turn in radians into `total` equal steps, so `total` must not be 0. Point `total`
// falls on point 0 again, apart from rounding.
Vector3 GetAroundPos(float radius, int i, int total) {
  const float a = static_cast<float>(i) * 6.2831855f / static_cast<float>(total);
  return {Mathf::Cos(a) * radius, 0.0f, Mathf::Sin(a) * radius};
}

bool InRange(engine::Vector2Int range, int value) { return range.x <= value && value <= range.y; }
bool InRange(int value, engine::Vector2Int range) { return InRange(range, value); }

int Pow(int number, int power) {
  int result = 1;
  for (int i = 0; i < power; ++i) result = engine::detail::WrapMul(result, number);
  return result;
}

int GetNumberAtPlace(int value, int place) {
  // 10^10 is beyond any int: there is no digit that far up.
  if (place >= 10) return 0;
  // Division drops the lower digits and the remainder drops the higher ones: 5273 at place 2 gives
  // 52, then 2. Place 9 is the highest that divides by a power an int can hold. A negative place
  // divides by 1 and so reads the last digit.
  return (value / Pow(10, place)) % 10;
}

std::vector<int> GetListFromFlag(int flag) {
  std::vector<int> bits;
  ForEachSetBit(flag, [&](int k) { bits.push_back(k); });
  return bits;
}

int TranslationRotate(int flag, int clamp) {
  int result = 0;
  // With flag 9 and clamp 4, bit 0 moves to 1 and bit 3 wraps to 0, giving 3. Bits that land on
  // the same position merge, so the result can have fewer set bits than the flag.
  ForEachSetBit(flag, [&](int k) { result = PointExtension::Union(result, clamp != 0 ? (k + 1) % clamp : k + 1); });
  return result;
}

int TogglePosition(int flag, int position) {
  return PointExtension::GetBit(flag, position) ? PointExtension::Remove(flag, position)
                                                : PointExtension::Union(flag, position);
}

engine::Color Fade(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The input alpha is discarded, and the scaled channels are not clamped here.
engine::Color GrayLevel(engine::Color color, float graylevel) {
  return {color.r * graylevel, color.g * graylevel, color.b * graylevel, 1.0f};
}

// Signs are not part of the run, so "a-12b7" gives 12.
std::optional<int> GetNumberFromString(std::string_view input) {
  std::size_t begin = 0;
  while (begin < input.size() && !IsDigit(input[begin])) ++begin;
  std::size_t end = begin;
  while (end < input.size() && IsDigit(input[end])) ++end;
  if (begin == end) return std::nullopt;
  int number = 0;
  const auto [stop, error] = std::from_chars(input.data() + begin, input.data() + end, number);
  // A run too large for an int reports an error here, which keeps it distinct from a real 0.
  if (error != std::errc() || stop != input.data() + end) return std::nullopt;
  return number;
}

std::string RemoveWhiteSpace(std::string_view source) {
  std::string kept;
  for (char c : source) {
    if (!IsWhiteSpace(c)) kept.push_back(c);
  }
  return kept;
}

std::string GetLast(std::string_view source, int tailLength) {
  if (tailLength < 0) throw std::out_of_range("tailLength");
  const auto length = static_cast<std::size_t>(tailLength);
  // Must come before the subtraction below, which is unsigned and would wrap for a source shorter
  // than the tail.
  if (source.size() < length) return {};
  return std::string(source.substr(source.size() - length));
}

}  // namespace tovan::TovanExtensions
