// RxScrollItem: one recycled view of a scroll list: its reactive index says which entry it shows and where it sits.
#pragma once

#include "kernel/view/BaseView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class BaseReactiveScrollRect;

class RxScrollItem : public BaseView {
 public:
  TOVAN_TYPE(RxScrollItem, BaseView)

  rx::IntReactiveProperty index;

  /// Joins `list` (the first call only): every index change then shows the entry and moves the view.
  void Setup(BaseReactiveScrollRect& list);
  /// Shows entry `i` at its place, then tells the list's owner when the entry exists.
  void SetIndex(int i);
  /// Moves the view to its entry's place in the list.
  void UpdatePos();
  int Index() const { return index.Value(); }
  engine::ui::RectTransform& Rt();

  /// Shows the entry of the current index; nothing in the base.
  virtual void OnValueChanged() {}

 private:
  engine::Ref<BaseReactiveScrollRect> _parent;
  engine::Ref<engine::ui::RectTransform> _rt;
};

/// Marks an item a list shows apart.
class RxScrollItemIndicate : public BaseView {
 public:
  TOVAN_TYPE(RxScrollItemIndicate, BaseView)
};

}  // namespace tovan
