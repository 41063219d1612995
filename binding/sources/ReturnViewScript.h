// ReturnViewScript: a pooled view that plays its animators in each time it shows and goes back to its pool (or is
// destroyed) a while later.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class BaseRxAnimator;

class ReturnViewScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ReturnViewScript, engine::Behaviour)

  /// Scaled seconds from the show to the return.
  float timeReturn = 1.0f;
  /// Destroy the view through its pool instead of returning it.
  bool destroy = false;
  std::vector<engine::Ref<BaseRxAnimator>> animators;
  /// Still busy at the return: an error log, and the view goes back all the same.
  std::vector<engine::Ref<BaseRxAnimator>> checkAnimator;

  bool IsReturnPending() const { return !_return.IsDisposed(); }

 protected:
  /// The animators in, and the return after timeReturn.
  void OnEnable() override;
  /// A pending return is dropped: a view taken back or hidden by others is not returned again later.
  void OnDisable() override;

 private:
  void ReturnView();

  rx::Disposable _return;
};

}  // namespace tovan
