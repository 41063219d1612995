// CustomParameter: three ints and two flags; the parameter a popup receives when shown and the shared parameter of
// an editor point list.
#pragma once

#include "common/grid/StoredRecord.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3Int.h"

namespace tovan {

struct CustomParameter {
  int intValue = 0;
  int intValue2 = 0;
  int intValue3 = 0;
  bool boolValue = false;
  bool boolValue2 = false;

  /// (intValue, intValue2, intValue3) and (intValue, intValue2).
  engine::Vector3Int vector3() const { return {intValue, intValue2, intValue3}; }
  void SetVector3(engine::Vector3Int v) {
    intValue = v.x;
    intValue2 = v.y;
    intValue3 = v.z;
  }
  engine::Vector2Int vector2() const { return {intValue, intValue2}; }
  void SetVector2(engine::Vector2Int v) {
    intValue = v.x;
    intValue2 = v.y;
  }

  /// A new record with all five fields.
  CustomParameter Clone() const { return *this; }

  using StoredSelf = CustomParameter;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("intValue", self.intValue);
    visit("intValue2", self.intValue2);
    visit("intValue3", self.intValue3);
    visit("boolValue", self.boolValue);
    visit("boolValue2", self.boolValue2);
  }
};

}  // namespace tovan
