// CompositeDisposable: re-entrant disposal of the members.
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace rx {
namespace {

void DisposeEach(std::vector<Disposable>& items) {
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
  _items.push_back(std::move(item));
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
  std::vector<Disposable> items = std::exchange(_items, {});
  DisposeEach(items);
}

void CompositeDisposable::Dispose() {
  if (_disposed) return;
  _disposed = true;
  Clear();
}

}  // namespace rx
