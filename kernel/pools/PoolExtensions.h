// PoolExtensions: TovanExtensions' returns of many pooled items at once, from a grid map or a list.
#pragma once

#include <vector>

#include "common/maps/Array2D.h"
#include "kernel/pools/PoolItem.h"

namespace tovan::TovanExtensions {

/// Returns every present item of the map to its pool and clears its cell.
template <class T>
void ReturnAll(Array2D<T*>& map) {
  for (T*& item : map.items()) {
    if (!item) continue;
    T* returned = item;
    item = nullptr;
    returned->Return();
  }
}

/// Returns every present item of the list to its pool; empties the list when `clear`.
template <class T>
void ReturnAll(std::vector<T*>& items, bool clear) {
  // A copy: a Return may change the caller's list.
  const std::vector<T*> returning = items;
  if (clear) items.clear();
  for (T* item : returning) {
    if (item) item->Return();
  }
}

}  // namespace tovan::TovanExtensions
