/*
 * Hands out the board's pooled objects and lanes and takes them back. Rent finds a pool by
 * comparing the requested key with the one on each pool's template, while lanes need no key.
 * ResetBoard only hides the magnet; rented views go back through ReturnAll.
 */
#include "game/puzzle/BoardSetup.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Mobrix {

void BoardSetup::Init() {
  objects.Init(0.0f, false);
  moveViews.Init(0.0f, false);
}

void BoardSetup::ResetBoard() {
  if (magnetize) magnetize->gameObject()->SetActive(false);
}

void BoardSetup::ReturnAll() {
  objects.ReturnAll();
  moveViews.ReturnAll();
}

ObjectView* BoardSetup::Rent(const ObjectKey& key, const std::vector<ObjectKey>* excepts) {
  const auto& pools = objects.pools();
  for (std::size_t i = 0; i < pools.size(); ++i) {
    // Empty pool slots and pools without a template item are passed over, not treated as errors.
    const ObjectView* item = pools[i] ? pools[i]->Template().Item() : nullptr;
    if (item != nullptr && item->key == key) return pools[i]->Rent();
  }
  // `excepts` filters nothing here: its presence only turns the error into a plain log line. Both
  // cases return null, which the caller has to handle.
  if (excepts != nullptr) {
    engine::Debug::Log("item not found");
  } else {
    engine::Debug::LogError("item not found" + key.GetString());
  }
  return nullptr;
}

MoveView* BoardSetup::RentMoveView() { return moveViews.PoolAt(0).RentLocalZero(); }

}  // namespace Mobrix
