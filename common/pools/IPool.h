// IPool: what a pooled item knows of the pool that rents it out.
#pragma once

namespace tovan {

class PoolItem;

class IPool {
 public:
  virtual ~IPool() = default;
  /// Hides the item and takes it off the active list; it stays in the pool for a later rent.
  virtual void Return(PoolItem* item) = 0;
  /// Takes the item out of the pool and destroys its object.
  virtual void Destroy(PoolItem* item) = 0;
};

}  // namespace tovan
