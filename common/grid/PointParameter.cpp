/*
 * Packs vectors and floats into a record's int slots and reaches those slots by index. The float
 * setters scale each component through Fixed and pass the ints to the int setters; both indexed
 * accessors share the range check in SlotOf.
 */
#include "common/grid/PointParameter.h"

#include <limits>

#include "common/math/Truncate.h"
#include "platform/core/Log.h"

namespace tovan {

PointParameter PointParameter::FromEnum(int type, int val) {
  PointParameter record(0, 0);
  record.SetEnum(type, val);
  return record;
}

PointParameter PointParameter::CloneCurrent() const { return PointParameter(col, row, value, value2, value3, value4); }

void PointParameter::SetVec3(engine::Vector3Int v) {
  value = v.x;
  value2 = v.y;
  value3 = v.z;
}

// Leaves value3 and value4 as they were.
void PointParameter::SetVec2(engine::Vector2Int v) {
  value = v.x;
  value2 = v.y;
}

void PointParameter::SetVec3Float(engine::Vector3 v) { SetVec3({Fixed(v.x), Fixed(v.y), Fixed(v.z)}); }

void PointParameter::SetVec2Float(engine::Vector2 v) { SetVec2({Fixed(v.x), Fixed(v.y)}); }

// 1.2345 is stored as 1234 and -1.2345 as -1234, so digits past the third decimal are lost.
int PointParameter::Fixed(float number) { return TruncateToInt(number * 1000.0f); }

int PointParameter::*PointParameter::SlotOf(int key) {
  static constexpr int PointParameter::*slots[] = {&PointParameter::value, &PointParameter::value2,
                                                   &PointParameter::value3, &PointParameter::value4};
  if (key < 0 || key > 3) {
    engine::Debug::LogError("out of range");
    return nullptr;
  }
  return slots[key];
}

int PointParameter::operator[](int key) const {
  int PointParameter::*slot = SlotOf(key);
  // A slot may legitimately hold this minimum too, so the result alone does not prove a bad key.
  return slot ? this->*slot : std::numeric_limits<int>::min();
}

void PointParameter::SetAt(int key, int slotValue) {
  if (int PointParameter::*slot = SlotOf(key)) this->*slot = slotValue;
}

}  // namespace tovan
