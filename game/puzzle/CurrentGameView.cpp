/*
 * Holds the one board host that all board views share. The host is a plain pointer, so a tracked
 * owner is stored beside it and tells whether it may still be used.
 */
#include "game/puzzle/CurrentGameView.h"

#include "platform/engine/Statics.h"

namespace Mobrix {

namespace {

struct HostSlot {
  IBoardHost* host = nullptr;
  engine::Ref<engine::Trackable> owner;
};

HostSlot& Slot() {
  static HostSlot slot;
  static engine::StaticReset reset([] { slot = HostSlot(); });
  return slot;
}

}  // namespace

IBoardHost* CurrentGameView::Host() { return Slot().owner ? Slot().host : nullptr; }

// `owner` must not outlive `host`, since Host hands out the pointer for as long as the owner
// exists. A second call replaces the first.
void CurrentGameView::SetHost(IBoardHost* host, engine::Trackable& owner) {
  Slot().host = host;
  Slot().owner = engine::Ref<engine::Trackable>(&owner);
}

}  // namespace Mobrix
