// PoolItem: the base of every view that lives in a pool: it remembers its pool, key, rent parameter and when it
// was last returned, and gives the pool the hooks of renting and returning.
#pragma once

#include "common/grid/PointParameter.h"
#include "common/pools/IPool.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"

namespace tovan {

class PoolItem : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PoolItem, BaseFrameworkView)

  /// The owning pool, set at every rent; none for a copy placed directly in the scene. The pool clears it when it
  /// goes first.
  IPool* pool = nullptr;
  /// The item's key, set on the template; keyed collections register a template's pool under it.
  int index = 0;
  /// Rents with a position use `overridePositionAdjust` instead of the given one.
  bool overridePosition = false;
  engine::Vector3 overridePositionAdjust;

  virtual int Index() const { return index; }
  /// The last step of every rent: clears the parameter and marks the item active.
  virtual void OnRent();
  virtual void SetParameter(const PointParameter& parameter) { _parameter = parameter; }
  virtual void AfterRent() {}
  /// Back to the pool (hidden, reusable from now on); without a pool the object is destroyed. Work scheduled for
  /// this rental ends here.
  virtual void Return();
  /// Hides the object and clears Active.
  virtual void Deactivate();
  /// Out of the pool and destroyed; without a pool, just destroyed.
  virtual void Destroy();
  /// Return.
  virtual void DestroyView() { Return(); }
  /// DestroyViewBy(action) when `action` is not 0, else Return.
  virtual void DestroyView(int action);
  /// A hook for views with special exits; the base does nothing, so the item stays rented.
  virtual void DestroyViewBy(int /*action*/) {}

  const PointParameter& Parameter() const { return _parameter; }
  bool Active() const { return _active; }
  bool IsUnused() const { return !_active; }
  /// Level time of the last return (0 before the first).
  float TimeReturn() const { return _timeReturn; }
  /// A reuse delay of 0 or less always passes; else more than `minTime` seconds of level time since the return.
  bool CheckRent(float minTime) const;

  /// Work tied to the current rental (delayed returns, switch-ons, actions): disposed when the item is returned,
  /// rented anew while still listed as active, or destroyed, so an old timer never acts on a later rental.
  rx::CompositeDisposable& RentalDisposer() { return _rental; }
  /// Ends the rental's scheduled work without returning the item.
  void EndRental() { _rental.Clear(); }

 protected:
  void OnDestroy() override;

  PointParameter _parameter;

 private:
  float _timeReturn = 0.0f;
  bool _active = false;
  rx::CompositeDisposable _rental;
};

}  // namespace tovan
