// BaseScreen: the base of screens: a scene object the screen root switches to, with the parts attached to it. The
// checkers, animations and the new-day check of a show come with the screen work.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreenDependency.h"

namespace tovan {

class BaseScreen : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseScreen, BaseFrameworkView)

  std::vector<engine::Ref<BaseScreenDependency>> dependencies;

  /// The attached part of type T (or a kind of it); none when absent.
  template <class T>
  T* ResolveDependency() const {
    for (const engine::Ref<BaseScreenDependency>& dependency : dependencies) {
      if (T* part = dynamic_cast<T*>(dependency.Get())) return part;
    }
    return nullptr;
  }
  /// Shown by the screen root: the object becomes active and every attached part runs.
  virtual void OnShowHandler();
  /// Switched away from.
  virtual void OnCloseHandler();
};

}  // namespace tovan
