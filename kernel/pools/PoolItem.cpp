// PoolItem: renting, returning and the reuse test.
#include "kernel/pools/PoolItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace tovan {

// Moves a pooled view between rented and idle: OnRent resets the parameter and sets _active, while
// Return clears the flag and stamps the level time from which CheckRent measures the reuse delay.
void PoolItem::OnRent() {
  _parameter = PointParameter();
  _active = true;
}

void PoolItem::Return() {
  _rental.Clear();
  if (!pool) {
    engine::Object::Destroy(gameObject());
    return;
  }
  pool->Return(this);
  Deactivate();
  _timeReturn = engine::Time::timeSinceLevelLoad();
}

void PoolItem::Deactivate() {
  gameObject()->SetActive(false);
  _active = false;
}

void PoolItem::Destroy() {
  _rental.Clear();
  if (pool) {
    pool->Destroy(this);
  } else {
    engine::Object::Destroy(gameObject());
  }
}

void PoolItem::DestroyView(int action) {
  if (action != 0) {
    DestroyViewBy(action);
  } else {
    Return();
  }
}

bool PoolItem::CheckRent(float minTime) const {
  // With minTime 2 and a return at 10, level time 12 still fails and 12.5 passes; an item never
  // returned counts from 0.
  return minTime <= 0.0f || engine::Time::timeSinceLevelLoad() - _timeReturn > minTime;
}

void PoolItem::OnDestroy() {
  _rental.Dispose();
  BaseFrameworkView::OnDestroy();
}

}  // namespace tovan
