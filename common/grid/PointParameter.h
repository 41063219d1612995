// PointParameter: a cell with an enum family and value and four int slots; the payload of the animators' after-in
// callback, the rent parameter of pooled views and the element of the editor's point lists.
#pragma once

#include "common/grid/Point.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"

namespace tovan {

/// The float views are fixed point with three decimals: a write stores value * 1000 truncated toward zero
/// (saturating, NaN stores 0), a read gives slot / 1000. Stored data under the former name "z" is read into `value`.
class PointParameter : public Point {
 public:
  /// The enum family (a built-in enum type number) that `enumValue` belongs to; 0 is none.
  int enumType = 0;
  int enumValue = 0;
  int value = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;

  /// All zero; for the serializer and containers (the game builds records with a cell or an enum pair).
  PointParameter() = default;
  PointParameter(int col, int row) : Point(col, row) {}
  PointParameter(int col, int row, int value, int value2 = 0, int value3 = 0, int value4 = 0)
      : Point(col, row), value(value), value2(value2), value3(value3), value4(value4) {}
  /// One, two or four flags (there is no form with three).
  PointParameter(int col, int row, bool value) : PointParameter(col, row, Flag(value)) {}
  PointParameter(int col, int row, bool value, bool value2) : PointParameter(col, row, Flag(value), Flag(value2)) {}
  PointParameter(int col, int row, bool value, bool value2, bool value3, bool value4)
      : PointParameter(col, row, Flag(value), Flag(value2), Flag(value3), Flag(value4)) {}
  PointParameter(int col, int row, float value) : PointParameter(col, row, Fixed(value)) {}
  PointParameter(int col, int row, float value, float value2) : PointParameter(col, row, Fixed(value), Fixed(value2)) {}
  PointParameter(int col, int row, float value, float value2, float value3)
      : PointParameter(col, row, Fixed(value), Fixed(value2), Fixed(value3)) {}
  PointParameter(int col, int row, float value, float value2, float value3, float value4)
      : PointParameter(col, row, Fixed(value), Fixed(value2), Fixed(value3), Fixed(value4)) {}
  /// The cell of `point` (a payload record contributes only its cell).
  explicit PointParameter(const Point& point) : Point(point.col, point.row) {}
  PointParameter(const Point& point, int value, int value2 = 0, int value3 = 0, int value4 = 0)
      : PointParameter(point.col, point.row, value, value2, value3, value4) {}
  PointParameter(const Point& point, bool value) : PointParameter(point.col, point.row, value) {}
  PointParameter(const Point& point, bool value, bool value2) : PointParameter(point.col, point.row, value, value2) {}
  PointParameter(const Point& point, bool value, bool value2, bool value3, bool value4)
      : PointParameter(point.col, point.row, value, value2, value3, value4) {}
  PointParameter(const Point& point, float value) : PointParameter(point.col, point.row, value) {}
  PointParameter(const Point& point, float value, float value2) : PointParameter(point.col, point.row, value, value2) {}
  PointParameter(const Point& point, float value, float value2, float value3)
      : PointParameter(point.col, point.row, value, value2, value3) {}
  PointParameter(const Point& point, float value, float value2, float value3, float value4)
      : PointParameter(point.col, point.row, value, value2, value3, value4) {}

  /// The (type, val) form: the enum pair at cell (0,0), every slot 0.
  static PointParameter FromEnum(int type, int val);
  void SetEnum(int type, int val) {
    enumType = type;
    enumValue = val;
  }
  /// A new record with the cell and the four slots; its enum pair is 0, not copied.
  PointParameter CloneCurrent() const;

  /// The first slot under its former name.
  int z() const { return value; }

  /// A slot is true only when it holds 1; setting stores 1 or 0.
  bool BoolValue() const { return value == 1; }
  bool BoolValue2() const { return value2 == 1; }
  bool BoolValue3() const { return value3 == 1; }
  bool BoolValue4() const { return value4 == 1; }
  void SetBoolValue(bool flag) { value = Flag(flag); }
  void SetBoolValue2(bool flag) { value2 = Flag(flag); }
  void SetBoolValue3(bool flag) { value3 = Flag(flag); }
  void SetBoolValue4(bool flag) { value4 = Flag(flag); }

  float FloatValue() const { return Float(value); }
  float FloatValue2() const { return Float(value2); }
  float FloatValue3() const { return Float(value3); }
  float FloatValue4() const { return Float(value4); }
  void SetFloatValue(float number) { value = Fixed(number); }
  void SetFloatValue2(float number) { value2 = Fixed(number); }
  void SetFloatValue3(float number) { value3 = Fixed(number); }
  void SetFloatValue4(float number) { value4 = Fixed(number); }

  /// (value, value2, value3) and (value, value2).
  engine::Vector3Int Vec3() const { return {value, value2, value3}; }
  void SetVec3(engine::Vector3Int v);
  engine::Vector2Int Vec2() const { return {value, value2}; }
  void SetVec2(engine::Vector2Int v);
  /// The same slots as fixed-point floats.
  engine::Vector3 Vec3Float() const { return {Float(value), Float(value2), Float(value3)}; }
  void SetVec3Float(engine::Vector3 v);
  engine::Vector2 Vec2Float() const { return {Float(value), Float(value2)}; }
  void SetVec2Float(engine::Vector2 v);

  /// Key 0-3 reads `value` ... `value4`; any other key logs "out of range" and reads -2147483648.
  int operator[](int key) const;
  /// Key 0-3 stores into `value` ... `value4`; any other key logs "out of range" and stores nothing.
  void SetAt(int key, int slotValue);

  /// Fixed point with three decimals: value * 1000 toward zero, saturating, NaN as 0.
  static int Fixed(float number);
  static float Float(int slot) { return static_cast<float>(slot) / 1000.0f; }

  using StoredSelf = PointParameter;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("enumType", self.enumType);
    visit("enumValue", self.enumValue);
    visit("value", self.value, "z");
    visit("value2", self.value2);
    visit("value3", self.value3);
    visit("value4", self.value4);
  }

 private:
  static int Flag(bool flag) { return flag ? 1 : 0; }
  /// The slot of a key 0-3, or null (after the log) for any other key.
  static int PointParameter::*SlotOf(int key);
};

}  // namespace tovan
