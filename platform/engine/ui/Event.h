// Event: a widget's listeners of one happening (a click, a value change, a drag), called in the order added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"

namespace engine::ui {

/// Each listener runs through the engine guard, so one that throws is logged against the owner and the next one
/// still runs. Listeners may add and remove listeners, themselves included, while being called: one added meanwhile
/// is first called at the next Invoke, and one removed before its turn is not called.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  /// `owner` names the log line of a listener that throws.
  explicit Event(const Object* owner = nullptr) : _owner(owner) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Returns the id that RemoveListener takes.
  ListenerId AddListener(Listener listener) {
    ListenerId id = ++_lastId;
    (_invoking > 0 ? _added : _slots).push_back({id, std::move(listener), false});
    return id;
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(_added, [id](const Slot& slot) { return slot.id == id; });
    for (Slot& slot : _slots) {
      if (slot.id == id) slot.removed = true;
    }
    Compact();
  }

  void RemoveAllListeners() {
    _added.clear();
    for (Slot& slot : _slots) slot.removed = true;
    Compact();
  }

  std::size_t listenerCount() const {
    auto live = std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return !slot.removed; });
    return static_cast<std::size_t>(live) + _added.size();
  }

  void Invoke(Args... args) {
    // While invoking, _slots never grows or shrinks (additions wait in _added, removals only mark), so the
    // listener being called is never moved or destroyed under itself.
    ++_invoking;
    for (std::size_t i = 0, count = _slots.size(); i < count; ++i) {
      Slot& slot = _slots[i];
      if (slot.removed) continue;
      Guard::Run(_owner, [&] { slot.call(args...); });
    }
    --_invoking;
    Compact();
  }

 private:
  struct Slot {
    ListenerId id;
    Listener call;
    bool removed;
  };

  void Compact() {
    if (_invoking > 0) return;
    std::erase_if(_slots, [](const Slot& slot) { return slot.removed; });
    for (Slot& slot : _added) _slots.push_back(std::move(slot));
    _added.clear();
  }

  const Object* _owner;
  std::vector<Slot> _slots;
  std::vector<Slot> _added;
  ListenerId _lastId = 0;
  int _invoking = 0;
};

}  // namespace engine::ui
