// BaseCustomActionScript: a view that does one thing when invoked; the base runs its before-actions, each writing
// a fixed value into an integer property.
#pragma once

#include <vector>

#include "binding/sources/IndexPropertyChangeActionScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseCustomActionScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseCustomActionScript, BaseFrameworkView)

  std::vector<engine::Ref<IndexPropertyChangeActionScript>> others;

  /// Invokes every entry of `others`, in order.
  virtual void Invoke() {
    for (const auto& other : others) {
      if (other) other->Invoke();
    }
  }
};

}  // namespace tovan
