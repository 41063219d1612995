// ObservableView: a view that plays a routine of its own as an observable: shown, its first value pushed to its
// parameter bindings, done when the routine ends; the win and lose finishes of a game are such views.
#pragma once

#include <optional>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace tovan {

class BaseRxAnimator;
class IndexBindingScript;

class ObservableView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ObservableView, BaseFrameworkView)

  std::vector<engine::Ref<BaseRxAnimator>> inAnimators;
  std::vector<engine::Ref<IndexBindingScript>> parameterBindings;

  /// The view's own routine.
  virtual engine::Routine Ie(std::vector<int> values) = 0;
  /// Activates the view, plays its in-animators, pushes the first value (when given) to the parameter bindings and
  /// completes when Ie(values) ends.
  rx::Observable<rx::Unit> Observable(const std::optional<std::vector<int>>& values);
  /// Deactivates the view.
  void ResetView();
};

}  // namespace tovan
