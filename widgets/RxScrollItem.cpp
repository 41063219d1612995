/*
 * Binds a view to its list once, then refreshes its content and place from the index, either
 * through the subscription or directly in SetIndex.
 */
#include "widgets/RxScrollItem.h"

#include <tuple>

#include "platform/engine/ui/RectTransform.h"
#include "widgets/BaseReactiveScrollRect.h"

namespace tovan {

engine::ui::RectTransform& RxScrollItem::Rt() {
  if (!_rt) _rt = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(this));
  return *_rt;
}

void RxScrollItem::Setup(BaseReactiveScrollRect& list) {
  // A second call would subscribe again and refresh the view twice per change.
  if (_parent) return;
  _parent = engine::Ref<BaseReactiveScrollRect>(&list);
  std::ignore = DisposeWith(index.Subscribe([this](const int&) {
    OnValueChanged();
    UpdatePos();
  }),
                            *this);
}

void RxScrollItem::SetIndex(int i) {
  index.SetValue(i);
  // Repeated here so that the view is refreshed even when no change notification comes, as before
  // Setup; an override of OnValueChanged must therefore bear two calls for one index.
  OnValueChanged();
  UpdatePos();
  BaseReactiveScrollRect* list = _parent.Get();
  // An owner is never asked for an entry past the end of its list.
  if (list && list->whenItemRent && list->HasItem(i)) list->whenItemRent(*this, i);
}

void RxScrollItem::UpdatePos() {
  BaseReactiveScrollRect* list = _parent.Get();
  if (list && list->HasItem(Index())) Rt().SetAnchoredPosition(list->GetItemAnchorPos(Index()));
}

}  // namespace tovan
