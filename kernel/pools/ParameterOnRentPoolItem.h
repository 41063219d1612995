// ParameterOnRentPoolItem: a pooled item that takes three floats after it is rented and switches a set of objects
// off at every rent.
#pragma once

#include <vector>

#include "kernel/pools/PoolItem.h"
#include "model/ValueRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ParameterOnRentPoolItem : public PoolItem {
 public:
  TOVAN_TYPE(ParameterOnRentPoolItem, PoolItem)

  /// Switched off (not on, whatever the name says) at every rent, in order.
  std::vector<engine::Ref<engine::GameObject>> enableOnRent;

  void OnRent() override {
    PoolItem::OnRent();
    for (const engine::Ref<engine::GameObject>& object : enableOnRent) {
      if (object) object->SetActive(false);
    }
  }
  virtual void SetParams(const Point3Float& params) = 0;
};

}  // namespace tovan
