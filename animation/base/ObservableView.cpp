// ObservableView: the observable form of the view's routine.
#include "animation/base/ObservableView.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/FrameSources.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Activation, the animators' In and the first value happen during this call; only Ie is left to
// the returned observable.
rx::Observable<rx::Unit> ObservableView::Observable(const std::optional<std::vector<int>>& values) {
  gameObject()->SetActive(true);
  AnimIn();
  // A missing list and an empty one end up the same. Given {7, 8}, the bindings get 7 and Ie gets
  // both values.
  std::vector<int> list = values.value_or(std::vector<int>{});
  if (!list.empty()) TovanExtensions::OnChanged(paramBinds, list.front());
  engine::Ref<ObservableView> self(this);
  return rx::FromCoroutine([self, list]() -> engine::Routine {
    // If the view has gone before the routine starts, the routine ends without calling Ie.
    if (self) co_await self->Ie(list);
  });
}

void ObservableView::ResetView() { gameObject()->SetActive(false); }

void ObservableView::AnimIn() {
  for (const engine::Ref<BaseRxAnimator>& animator : anims)
    if (animator) animator->Animator_In();
}

void ObservableView::AnimOut() {
  for (const engine::Ref<BaseRxAnimator>& animator : anims)
    if (animator) animator->Animator_Out();
}

void ObservableView::LogCustomInt(int value) {
  BaseFrameworkView::LogCustomInt(value);
  // Stops the previous trial run, so two runs of Ie started from here do not overlap.
  _testPlay.Dispose();
  _testPlay = Observable(std::vector<int>{value}).TakeUntilDestroy(this).Subscribe([](const rx::Unit&) {});
}

}  // namespace tovan
