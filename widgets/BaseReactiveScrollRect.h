// BaseReactiveScrollRect: a scroll list of any length shown with a few item views: as the content scrolls, the views
// that left the wanted window take the indexes that entered it and move to their places.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kernel/view/BaseView.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

namespace tovan {

class RxScrollItem;
class UILineBetweenScript;

class BaseReactiveScrollRect : public BaseView {
 public:
  TOVAN_TYPE(BaseReactiveScrollRect, BaseView)

  bool isHorizontal = false;
  bool reverse = false;
  /// The entry count the list is built for at registration.
  int nInit = 50;
  /// Item views kept.
  int nActive = 5;
  engine::Prefab itemTemplate;
  std::vector<engine::Ref<RxScrollItem>> activeItems;
  /// The owner fills an item with its entry.
  std::function<void(RxScrollItem&, int)> whenItemRent;
  engine::Ref<engine::ui::RectTransform> content;
  /// Optional connector lines from each item to the one before it.
  engine::Ref<engine::Transform> lineParent;
  engine::Prefab lineTemplate;
  /// Entries in the list.
  int total = 0;

  /// Builds the list for `size` entries: the content's pivot, its size, the item views and lines, and (once) the
  /// scroll listener.
  virtual void InitItems(int size);
  virtual void SetSize(int total) = 0;
  /// Jumps the content to entry `index`.
  virtual void IndicateIndex(int index);
  /// Tells the owner (of entries that exist), and draws the item's connector line.
  virtual void WhenItemRent(RxScrollItem& item, int index, int indexInList);
  /// The anchored position of the item showing `item`'s index minus one, else `item`'s own.
  virtual engine::Vector2 GetPosOfPreviousItem(RxScrollItem& item);
  /// The item for `index`: the one already showing it, else the first whose index lies outside [from, to); none
  /// when every item is inside.
  virtual RxScrollItem* GetAnItem(int index, int from, int to);
  virtual void WhenValueChanged(bool force) = 0;
  virtual engine::Vector2 GetItemAnchorPos(int index) = 0;
  /// The content position that shows entry `index`.
  virtual engine::Vector2 GetIndicatePos(int index) = 0;
  /// Whether an entry `index` exists; items of other indexes are hidden.
  virtual bool HasItem(int index) const { return index >= 0 && index < total; }

  /// Tweens the content to entry `index` after `delayTween` seconds, `tweenSpeed` seconds per 1000 units.
  void TweenTo(int index);
  void InvokeItemRentAll();
  void InvokeOnChangedAll();
  void TestSize(int n) { SetSize(n); }

  float tweenSpeed = 1.0f;
  float delayTween = 1.0f;

 protected:
  void Register() override;
  /// 0 for x, 1 for y.
  int Axis() const { return isHorizontal ? 0 : 1; }

 private:
  RxScrollItem* TakeItem(int index);
  void MakeLines();
  void ListenToScroll();

  std::vector<engine::Ref<UILineBetweenScript>> _activeLines;
  bool _listening = false;
};

}  // namespace tovan
