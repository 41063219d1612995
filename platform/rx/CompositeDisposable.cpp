// CompositeDisposable: re-entrant disposal of the members.
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace rx {
namespace {

template <class Items>
void DisposeEach(Items& items) {
  // One failing member must not leave the others running.
  for (auto& item : items) {
    try {
      item.Dispose();
    } catch (const std::exception& error) {
      engine::Debug::LogException(error);
    } catch (...) {
      engine::Debug::LogError("RX: a disposal threw an unknown exception");
    }
  }
}

}  // namespace

CompositeDisposable::~CompositeDisposable() { Dispose(); }

void CompositeDisposable::Add(Disposable item) {
  if (_disposed) {
    item.Dispose();
    return;
  }
  // A long-lived group (a game's, a screen's) gets a member for every timer or routine started under it: the ended
  // ones make room, so the list stops growing once it holds as many live members as it has had at once.
  if (_items.size() == _items.capacity()) DropEnded();
  _items.push_back(std::move(item));
}

void CompositeDisposable::DropEnded() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i].IsDisposed()) std::swap(_items[kept++], _items[i]);
  }
  // One at a time, each freed once the list is whole again: freeing a handle may run code that adds to this group,
  // which appends behind the ended ones still to go.
  for (std::size_t ended = _items.size() - kept; ended > 0; --ended) {
    Disposable gone = std::move(_items[kept]);
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(kept));
  }
}

bool CompositeDisposable::Remove(const Disposable& item) {
  auto found = std::find(_items.begin(), _items.end(), item);
  if (found == _items.end()) return false;
  Disposable removed = std::move(*found);
  _items.erase(found);
  removed.Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  // The members leave the list before any of them is disposed: a disposal that adds, removes or clears
  // works on the fresh list, and the group may even be gone once the loop over this local copy ends.
  Items items = std::exchange(_items, {});
  DisposeEach(items);
}

void CompositeDisposable::Dispose() {
  if (_disposed) return;
  _disposed = true;
  Clear();
}

}  // namespace rx
