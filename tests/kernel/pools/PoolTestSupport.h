// PoolTestSupport: a pooled item that records what it sees at each hook, and prefabs of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/pools/PoolTemplate.h"
#include "kernel/pools/Pool.h"
#include "kernel/pools/PoolItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace pooltest {

/// What the item saw when OnRent ran: the rent steps before it are observable from here.
struct RentSnapshot {
  bool activeSelf = false;
  bool hasPool = false;
  engine::Transform* parent = nullptr;
  engine::Vector3 localPosition;
  bool listedActive = false;
};

class RecordingItem : public tovan::PoolItem {
 public:
  TOVAN_TYPE(RecordingItem, tovan::PoolItem)

  /// Shared by every copy of one test, in call order.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  std::vector<RentSnapshot> rents;
  /// Asked at OnRent whether this item is listed as active.
  std::function<bool(const RecordingItem*)> isListed;

  void OnRent() override {
    RentSnapshot seen;
    seen.activeSelf = gameObject()->activeSelf();
    seen.hasPool = pool != nullptr;
    seen.parent = transform()->parent();
    seen.localPosition = transform()->localPosition();
    seen.listedActive = isListed && isListed(this);
    rents.push_back(seen);
    PoolItem::OnRent();
    if (journal) journal->push_back("rent " + label);
  }
  void Return() override {
    if (journal) journal->push_back("return " + label);
    PoolItem::Return();
  }
};

/// A prefab of one RecordingItem with key `index`.
inline tovan::PoolTemplate<RecordingItem> RecordingTemplate(int index = 0,
                                                            std::vector<std::string>* journal = nullptr) {
  return engine::Prefab("Item", [index, journal](engine::GameObject& object) {
    auto* item = object.AddComponent<RecordingItem>();
    item->index = index;
    item->journal = journal;
  });
}

}  // namespace pooltest
