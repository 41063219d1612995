/*
 * Keeps the page index in a reactive property and moves the container by the negated x of the
 * chosen page. Loading picks the property, writes the start index, jumps there and only then wires
 * buttons, bindings and swipes. Button clicks and swipes both end in Tween, which clamps the
 * index, stores it and starts the slide. Set moves the container but does not store the index, so
 * callers store it first.
 */
#include "widgets/Paginator.h"

#include <cstddef>
#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"
#include "widgets/CustomScrollRect_Swift.h"
#include "widgets/bindable/BaseIndexPropertySource.h"

namespace tovan {

engine::ui::RectTransform& PageScript::Rt() {
  if (!_rt) _rt = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(this));
  return *_rt;
}

void Paginator::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (BaseIndexPropertySource* source = propertyRetriever.Get()) {
    // The property must be swapped before the start index is written and the bindings subscribe,
    // or both would use the paginator's own property instead of the shared one.
    if (rx::IntReactiveProperty* property = source->GetProperty()) _property = property;
  }
  SetCurrent(startIndex);
  Set(Current());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    const int page = static_cast<int>(i);
    buttons[i]->onClick().AddListener([self = engine::Ref<Paginator>(this), page] {
      // The step is worked out at click time, so the button leads to its page from wherever the
      // strip stands then.
      if (self) self->Tween(page - self->Current());
    });
  }
  std::ignore = DisposeWith(
      _property->Subscribe([this](const int& page) { TovanExtensions::OnChanged(pageBindings, page); }), *this);
  if (CustomScrollRect_Swift* swipes = scrollRectEventHandler.Get()) {
    swipes->onScrollRectEndDrag = [self = engine::Ref<Paginator>(this)](int add) {
      if (self) self->ScrollRectEnd(add);
    };
  }
}

void Paginator::Set(int index) {
  if (pages.empty() || !container) return;
  // An index outside the list throws here; Tween clamps before it calls this.
  PageScript* page = pages.at(static_cast<std::size_t>(index)).Get();
  if (!page) return;
  container->SetAnchoredPosition({-page->Rt().anchoredPosition().x, 0.0f});
  const engine::Vector3 local = container->localPosition();
  engine::Debug::Log(engine::Format("container ({0}, {1}, {2})", local.x, local.y, local.z), this);
}

void Paginator::Tween(int add) {
  if (pages.empty() || !container) return;
  const int old = Current();
  SetCurrent(engine::Mathf::Clamp(old + add, 0, static_cast<int>(pages.size()) - 1));
  // The same page means no slide, for instance a step past either end; ScrollRectEnd has to work
  // around this test.
  if (Current() == old) return;
  if (!gameObject()->activeInHierarchy()) {
    Set(Current());
    return;
  }
  // A slide still running on the container is stopped first, so that two do not move it at once.
  tween::Kill(container.Get());
  PageScript* page = pages.at(static_cast<std::size_t>(Current())).Get();
  if (!page) return;
  const float x = page->transform()->localPosition().x;
  // The time grows with the distance and stops at timeMove: with timeMove 1, 540 units take 0.5 s
  // and 2160 units take 1 s.
  const float distance = engine::Mathf::Abs(-x - container->anchoredPosition().x);
  tween::DOAnchorPos(container.Get(), {-x, 0.0f}, engine::Mathf::Min(distance / 1080.0f * timeMove, timeMove))
      .SetEase(ease);
}

void Paginator::LogCustom() {
  if (CustomScrollRect_Swift* scroll = scrollRectEventHandler.Get())
    engine::Debug::Log(engine::ToString(scroll->horizontalNormalizedPosition()), this);
}

void Paginator::ScrollRectEnd(int add) {
  if (pages.empty()) return;
  const int page = Current();
  // Index -1 differs from every clamped page, so Tween slides even when the page stays the same.
  // The extra 1 below makes up for it: from page 2 a drag of 0 calls Tween(3), and -1 + 3 is page
  // 2 again.
  SetCurrent(-1);
  Tween(add + page + 1);
}

}  // namespace tovan
