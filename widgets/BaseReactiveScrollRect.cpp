/*
 * Shows a long list through a fixed set of item views that are given new indexes as the content
 * moves. InitItems sizes the content, gathers or makes the views and starts listening to the
 * scroll; from then on the subclass's WhenValueChanged decides which indexes are wanted. GetAnItem
 * finds a view for an index, and WhenItemRent lets the owner fill it and joins it to its
 * predecessor with a line.
 */
#include "widgets/BaseReactiveScrollRect.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Shortcuts.h"
#include "widgets/RxScrollItem.h"
#include "widgets/UILineBetweenScript.h"

namespace tovan {

void BaseReactiveScrollRect::Register() {
  BaseView::Register();
  InitItems(nInit);
}

void BaseReactiveScrollRect::InitItems(int size) {
  total = size;
  if (!content) return;
  // The pivot lies at one end of the scroll axis and in the middle of the other: a reversed
  // vertical list gets (0.5, 1).
  content->SetPivot(isHorizontal ? engine::Vector2(reverse ? 1.0f : 0.0f, 0.5f)
                                 : engine::Vector2(0.5f, reverse ? 1.0f : 0.0f));
  SetSize(size);
  // Inactive children are included, so a rebuild finds the views hidden by an earlier, shorter
  // list and reuses them before making new ones.
  const std::vector<RxScrollItem*> existing = content->gameObject()->GetComponentsInChildren<RxScrollItem>(true);
  // A negative `nActive` is raised to 0, as the cast would otherwise turn it into a huge size.
  // Slots start empty and can stay so, which is why the loops over the items test each reference.
  activeItems.assign(static_cast<std::size_t>(engine::Mathf::Max(nActive, 0)), {});
  for (std::size_t i = 0; i < activeItems.size(); ++i) {
    RxScrollItem* item = i < existing.size() ? existing[i] : nullptr;
    if (!item && itemTemplate) {
      engine::GameObject* made = itemTemplate.Instantiate(content.Get());
      item = made->GetComponent<RxScrollItem>();
    }
    if (!item) continue;
    activeItems[i] = engine::Ref<RxScrollItem>(item);
    item->Setup(*this);
    const int index = static_cast<int>(i);
    // View i starts on entry i; with 5 views and 3 entries, views 3 and 4 are hidden but keep
    // their indexes for later reuse.
    item->gameObject()->SetActive(HasItem(index));
    item->SetIndex(index);
  }
  MakeLines();
  ListenToScroll();
}

void BaseReactiveScrollRect::MakeLines() {
  if (!lineTemplate) return;
  const std::vector<UILineBetweenScript*> existing =
      content->gameObject()->GetComponentsInChildren<UILineBetweenScript>(true);
  _activeLines.assign(activeItems.size(), {});
  for (std::size_t i = 0; i < _activeLines.size(); ++i) {
    UILineBetweenScript* line = i < existing.size() ? existing[i] : nullptr;
    if (!line) line = lineTemplate.Instantiate(lineParent.Get())->GetComponent<UILineBetweenScript>();
    _activeLines[i] = engine::Ref<UILineBetweenScript>(line);
  }
}

void BaseReactiveScrollRect::ListenToScroll() {
  // An owner may build the list again with a new size; one listener serves every build.
  if (_listening) return;
  engine::ui::ScrollRect* scroll = GetComponent<engine::ui::ScrollRect>();
  // The flag is set only once a scroll rect is found, so a later build can still attach the
  // listener.
  if (!scroll) return;
  _listening = true;
  scroll->onValueChanged().AddListener([self = engine::Ref<BaseReactiveScrollRect>(this)](engine::Vector2) {
    if (self) self->WhenValueChanged(false);
  });
}

void BaseReactiveScrollRect::WhenItemRent(RxScrollItem& item, int index, int indexInList) {
  if (whenItemRent && HasItem(index)) whenItemRent(item, index);
  if (!lineTemplate || indexInList < 0 || static_cast<std::size_t>(indexInList) >= _activeLines.size()) return;
  UILineBetweenScript* line = _activeLines[static_cast<std::size_t>(indexInList)].Get();
  if (!line) return;
  // Entry 0 has no predecessor, so its line is hidden.
  line->gameObject()->SetActive(index > 0);
  if (index > 0) line->Set(GetPosOfPreviousItem(item), item.Rt().anchoredPosition());
}

engine::Vector2 BaseReactiveScrollRect::GetPosOfPreviousItem(RxScrollItem& item) {
  for (const engine::Ref<RxScrollItem>& other : activeItems) {
    if (other && other->Index() == item.Index() - 1) return other->Rt().anchoredPosition();
  }
  // When no view shows the previous entry, both ends of the line coincide and it has no length.
  return item.Rt().anchoredPosition();
}

RxScrollItem* BaseReactiveScrollRect::TakeItem(int index) {
  for (const engine::Ref<RxScrollItem>& item : activeItems) {
    if (item && item->Index() == index) return item.Get();
  }
  return nullptr;
}

// Example: views show 0 to 4 and the wanted range is [1, 6). Index 5 has no view, and the view on
// 0 lies outside the range, so it becomes 5. A view already on the index is returned without being
// given a new one, but the owner is still told.
RxScrollItem* BaseReactiveScrollRect::GetAnItem(int index, int from, int to) {
  RxScrollItem* item = TakeItem(index);
  if (!item) {
    for (const engine::Ref<RxScrollItem>& candidate : activeItems) {
      if (candidate && (candidate->Index() < from || candidate->Index() >= to)) {
        item = candidate.Get();
        item->SetIndex(index);
        break;
      }
    }
  }
  if (!item) return nullptr;
  // Rows past the end (a partial last row) are rented too; they must not show another entry's data.
  item->gameObject()->SetActive(HasItem(index));
  item->gameObject()->SetName("item " + std::to_string(index));
  // The slot pairs the item with its line. The search ends because the item was taken from
  // `activeItems` itself.
  int slot = 0;
  while (activeItems[static_cast<std::size_t>(slot)].Get() != item) ++slot;
  WhenItemRent(*item, index, slot);
  return item;
}

void BaseReactiveScrollRect::IndicateIndex(int index) {
  if (!content) return;
  content->SetAnchoredPosition(GetIndicatePos(index));
  // Forced, unlike the calls from the scroll listener, which pass false.
  WhenValueChanged(true);
}

void BaseReactiveScrollRect::TweenTo(int index) {
  if (!content) return;
  const engine::Vector2 target = GetIndicatePos(index);
  // Only the scroll axis counts, so the duration follows the distance: 500 units at `tweenSpeed` 1
  // take 0.5 seconds. It is measured now, before the delay runs.
  const float distance = engine::Mathf::Abs(target[Axis()] - content->anchoredPosition()[Axis()]);
  tween::DOAnchorPos(content.Get(), target, distance / 1000.0f * tweenSpeed).SetDelay(delayTween);
}

void BaseReactiveScrollRect::InvokeItemRentAll() {
  // Refills the views at their present indexes without moving them, for an owner whose data
  // changed but whose entry count did not.
  for (std::size_t slot = 0; slot < activeItems.size(); ++slot) {
    if (RxScrollItem* item = activeItems[slot].Get()) WhenItemRent(*item, item->Index(), static_cast<int>(slot));
  }
}

void BaseReactiveScrollRect::InvokeOnChangedAll() {
  for (const engine::Ref<RxScrollItem>& item : activeItems) {
    if (item) item->OnValueChanged();
  }
}

}  // namespace tovan
