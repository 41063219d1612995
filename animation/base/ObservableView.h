// ObservableView: a view that plays a routine of its own as an observable: shown, its first value pushed to its
// parameter bindings, done when the routine ends; the win and lose finishes of a game are such views.
#pragma once

#include <optional>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace tovan {

class BaseRxAnimator;
class IndexBindingScript;

class ObservableView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ObservableView, BaseFrameworkView)

  /// Played in when the view is shown.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Given the first value.
  std::vector<engine::Ref<IndexBindingScript>> paramBinds;

  /// The view's own routine.
  virtual engine::Routine Ie(std::vector<int> values) = 0;
  /// Deactivates the view.
  virtual void ResetView();
  /// Activates the view, plays its animators in, pushes the first value (when given; an empty list counts as
  /// none) to the parameter bindings and completes when Ie(values) ends.
  virtual rx::Observable<rx::Unit> Observable(const std::optional<std::vector<int>>& values);
  void AnimIn();
  /// Plays the animators out.
  void AnimOut();
  /// Developer hook: plays the view with [value].
  void LogCustomInt(int value) override;

 private:
  rx::Disposable _testPlay;
};

}  // namespace tovan
