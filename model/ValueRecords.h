// ValueRecords: the small editor-set records of two to four values that settings and components carry (int pairs,
// on/off pairs, ranges, three-float parameters), each copied explicitly.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/VectorJson.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct IntInt {
  int value = 0;
  int value2 = 0;

  IntInt() = default;
  IntInt(int value, int value2) : value(value), value2(value2) {}

  /// value2 + mod × value: the pair as one number.
  int ToSingleInt(int mod) const { return value2 + mod * value; }
  bool Equals(const IntInt& other) const { return value == other.value && value2 == other.value2; }
  bool operator==(const IntInt& other) const { return Equals(other); }
  /// "value_value2".
  std::string GetString() const;
  IntInt Clone() const { return IntInt(value, value2); }
  /// value ≤ x < value2.
  bool InRange(int x) const { return value <= x && x < value2; }
  bool IsZero() const { return value == 0 && value2 == 0; }

  TOVAN_RECORD(IntInt, value, value2)
};

/// The equality and hash for keying maps by IntInt value (the hash of the text "value|value2").
struct EItemKeyEqualityComparer {
  bool operator()(const IntInt& a, const IntInt& b) const { return a.Equals(b); }
  std::size_t operator()(const IntInt& key) const;
};

struct IntIntPos : IntInt {
  engine::Vector2 pos;

  IntIntPos() = default;
  IntIntPos(int value, int value2, engine::Vector2 pos) : IntInt(value, value2), pos(pos) {}
  IntIntPos Clone2() const { return IntIntPos(value, value2, pos); }

  TOVAN_RECORD_DERIVED(IntIntPos, IntInt, pos)
};

struct IntIntInt : IntInt {
  int value3 = 0;

  IntIntInt() = default;
  IntIntInt(int value, int value2, int value3) : IntInt(value, value2), value3(value3) {}
  IntIntInt CloneCurrent() const { return IntIntInt(value, value2, value3); }

  TOVAN_RECORD_DERIVED(IntIntInt, IntInt, value3)
};

struct Int4 : IntIntInt {
  int value4 = 0;

  Int4() = default;
  Int4(int value, int value2, int value3, int value4) : IntIntInt(value, value2, value3), value4(value4) {}
  Int4 CloneCurrent() const { return Int4(value, value2, value3, value4); }

  TOVAN_RECORD_DERIVED(Int4, IntIntInt, value4)
};

struct IntIntFloat : IntInt {
  float value3 = 0.0f;

  IntIntFloat() = default;
  IntIntFloat(int value, int value2, float value3) : IntInt(value, value2), value3(value3) {}
  /// value = x and value2 = y, each rounded half to even; value3 = z.
  explicit IntIntFloat(engine::Vector3 vector);
  IntIntFloat Clone2() const { return IntIntFloat(value, value2, value3); }

  TOVAN_RECORD_DERIVED(IntIntFloat, IntInt, value3)
};

/// A sound key and a delay in seconds.
struct IntFloat {
  int value = 0;
  float value2 = 0.0f;

  IntFloat() = default;
  IntFloat(int value, float value2) : value(value), value2(value2) {}
  /// Plays sound `value` after `value2` seconds; nothing without an audio manager in the scene.
  void PlaySound() const;

  TOVAN_RECORD(IntFloat, value, value2)
};

struct IntFloatFloat {
  int value = 0;
  float value2 = 0.0f;
  float value3 = 0.0f;

  IntFloatFloat() = default;
  IntFloatFloat(int value, float value2, float value3) : value(value), value2(value2), value3(value3) {}
  IntFloatFloat Clone() const { return IntFloatFloat(value, value2, value3); }

  TOVAN_RECORD(IntFloatFloat, value, value2, value3)
};

struct StringIntFloatFloat {
  std::string valueStr;
  int valueInt = 0;
  float value1 = 0.0f;
  float value2 = 0.0f;

  StringIntFloatFloat() = default;
  StringIntFloatFloat(std::string valueStr, int valueInt, float value1, float value2)
      : valueStr(std::move(valueStr)), valueInt(valueInt), value1(value1), value2(value2) {}
  /// A uniform float between value1 and value2, both ends included.
  float GetRandom() const;
  StringIntFloatFloat CloneCurrent() const { return *this; }

  TOVAN_RECORD(StringIntFloatFloat, valueStr, valueInt, value1, value2)
};

struct BoolBool {
  bool value = false;
  bool value2 = false;

  BoolBool() = default;
  BoolBool(bool value, bool value2) : value(value), value2(value2) {}

  TOVAN_RECORD(BoolBool, value, value2)
};

struct Bool3 {
  bool value1 = false;
  bool value2 = false;
  bool value3 = false;

  Bool3() = default;
  Bool3(bool value1, bool value2, bool value3) : value1(value1), value2(value2), value3(value3) {}

  TOVAN_RECORD(Bool3, value1, value2, value3)
};

struct IntBool {
  int value = 0;
  bool value2 = false;

  IntBool() = default;
  IntBool(int value, bool value2) : value(value), value2(value2) {}

  TOVAN_RECORD(IntBool, value, value2)
};

/// A list that goes on past its end with the step of its last two values.
struct IntArrayInfinitive {
  std::vector<int> values;

  /// values[key] inside the list; past it last + (key - count) × (last - the one before), so the key equal to the
  /// count gives the last value again. Past the end of a list of fewer than two values is a std::out_of_range.
  int operator[](int key) const;
  /// The sum of items 0 to level - 1 (64-bit, clamped to the int range).
  int AmountToLevel(int level) const;

  TOVAN_RECORD(IntArrayInfinitive, values)
};

struct StringOnOff {
  std::string on;
  std::string off;

  TOVAN_RECORD(StringOnOff, on, off)
};

struct IntOnOff {
  int on = 0;
  int off = 0;

  TOVAN_RECORD(IntOnOff, on, off)
};

struct FloatOnOff {
  float on = 0.0f;
  float off = 0.0f;

  TOVAN_RECORD(FloatOnOff, on, off)
};

struct Point2Float {
  float x = 0.0f;
  float y = 0.0f;

  Point2Float() = default;
  Point2Float(float a, float b) : x(a), y(b) {}
  /// A uniform float between x and y, both ends included.
  float GetRandom() const;
  Point2Float Clone() const { return Point2Float(x, y); }

  TOVAN_RECORD(Point2Float, x, y)
};

/// The three parameters of a parameter script.
struct Point3Float {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Point3Float() = default;
  Point3Float(float x, float y, float z) : x(x), y(y), z(z) {}
  float Value1() const { return x; }
  float Value2() const { return y; }
  float Value3() const { return z; }
  Point3Float Clone() const { return Point3Float(x, y, z); }

  TOVAN_RECORD(Point3Float, x, y, z)
};

}  // namespace tovan
