// TovanExtensions, value helpers: vector components, angles and curves, layout positions, ranges, numbers and flag
// bits, colours and text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid/Point.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan::TovanExtensions {

// ---- vectors and components ----

/// (x, y, newY): the z is replaced, whatever the parameter's name says.
engine::Vector3 RemoveZ(engine::Vector3 input, float newY);
/// (x, newY, z).
engine::Vector3 RemoveY(engine::Vector3 input, float newY);
/// (newX, y, newZ).
engine::Vector3 RemoveXZ(engine::Vector3 input, float newX, float newZ);
engine::Vector3 ChangeX(engine::Vector3 vec, float x);
engine::Vector3 ChangeY(engine::Vector3 vec, float y);
engine::Vector3 ChangeZ(engine::Vector3 vec, float z);
engine::Vector3 CreateVec3(float value);
engine::Vector2 CreateVec2(float value);
/// (x, z).
engine::Vector2 CopyXZ(engine::Vector3 vec);
/// (x, -y).
engine::Vector2 FlipY(engine::Vector2 vec);
/// A component truncated toward zero (saturating; NaN gives 0).
int Int0(engine::Vector3 vec);
int Int1(engine::Vector3 vec);
int Int2(engine::Vector3 vec);
float Value0(engine::Vector3 vec);
float Value1(engine::Vector3 vec);
float Value2(engine::Vector3 vec);
/// The mean of the vectors; (0, 0, 0) for none.
engine::Vector3 CenterOfVectors(std::span<const engine::Vector3> vectors);
/// The centre of the box spanned by the vectors and the origin; (0, 0, 0) for none.
engine::Vector3 CenterOfVectorsMaxSize(std::span<const engine::Vector3> vectors);
/// The distance divided by the speed (infinite for a speed of 0).
float CalculateTime(engine::Vector3 from, engine::Vector3 to, float speed);

// ---- angles and curves (degrees) ----

/// A turn about z by the x-y angle from `current` to `target`, plus `addDegree`.
engine::Quaternion GetRotateQuaternion(engine::Vector2 current, engine::Vector2 target, float addDegree);
/// A turn about y by the heading from `current` toward `target` on the ground plane, plus `addDegree`.
engine::Quaternion GetRotateQuaternionY(engine::Vector3 current, engine::Vector3 target, float addDegree);
/// (0, 0, the x-y angle of the vector + `addDegree`).
engine::Vector3 ToEuler(engine::Vector2 vector, float addDegree);
engine::Vector3 ToEuler(engine::Vector3 vector, float addDegree);
/// The quadratic Bezier point (t is not clamped).
engine::Vector3 Bezier2(engine::Vector3 s, engine::Vector3 p, engine::Vector3 e, float t);
/// The cubic Bezier point (t is not clamped).
engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                          engine::Vector3 p3);

// ---- layout positions ----

/// Item i of `total` items `gap` apart, centred on 0.
float GetArrangePos(int total, int i, float gap);
/// (index - (total - 1) / 2) * size.
float GetPosFromCenter(int index, int total, float size);
/// The offset of the first of n items `size` apart and centred.
float GetCentered(int n, float size);
/// Point i of `total` on a circle of `radius` in the ground plane, starting on +x.
engine::Vector3 GetAroundPos(float radius, int i, int total);

// ---- ranges, numbers and flags ----

/// range.x <= value <= range.y.
bool InRange(engine::Vector2Int range, int value);
bool InRange(int value, engine::Vector2Int range);
/// `number` multiplied by itself `power` times in 32-bit ints (wrapping silently); 1 for a power of 0 or less.
int Pow(int number, int power);
/// The decimal digit of `value` at `place` (negative for a negative value); 0 past the digits an int has.
int GetNumberAtPlace(int value, int place);
/// The numbers of the set bits of `flag`, lowest first; none for 0 or a negative flag.
std::vector<int> GetListFromFlag(int flag);
/// Every set bit k of a positive flag moved to k + 1, or to (k + 1) mod clamp when clamp is not 0.
int TranslationRotate(int flag, int clamp);
/// `flag` with bit `position` flipped.
int TogglePosition(int flag, int position);

// ---- colours and text ----

engine::Color Fade(engine::Color color, float alpha);
/// (r, g, b) scaled by `graylevel`, opaque.
engine::Color GrayLevel(engine::Color color, float graylevel);
/// The value of the first run of decimal digits; none when there is no digit or the run does not fit in an int.
std::optional<int> GetNumberFromString(std::string_view input);
/// `source` without its white space (spaces, tabs, line breaks, vertical tabs and form feeds).
std::string RemoveWhiteSpace(std::string_view source);
/// The last `tailLength` characters; empty when `source` is shorter. A negative length throws std::out_of_range.
std::string GetLast(std::string_view source, int tailLength);

}  // namespace tovan::TovanExtensions
