// PoolDescriptor: a keyed template of the pool manager's collections, set in the scene.
#pragma once

#include "common/pools/PoolTemplate.h"

namespace tovan {

template <class T>
struct PoolDescriptor {
  /// The pool key: the effect or item number callers rent by.
  int key = 0;
  PoolTemplate<T> itemTemplate;
  /// Copies to make in advance; the pool manager does not use it.
  int prePool = 0;
};

class EffectView;
class From3DToCanvas;
class MiscItemView;

using EffectPoolDescriptor = PoolDescriptor<EffectView>;
using From3DToCanvasPoolDescriptor = PoolDescriptor<From3DToCanvas>;
using MiscItemPoolDescriptor = PoolDescriptor<MiscItemView>;

}  // namespace tovan
