// Paginator: a strip of pages that slides sideways to one page at a time, through buttons, swipes or its reactive
// page index; PageScript is one page.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Ease.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace tovan {

class BaseIndexPropertySource;
class CustomScrollRect_Swift;

class PageScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PageScript, BaseFrameworkView)

  engine::ui::RectTransform& Rt();

 private:
  engine::Ref<engine::ui::RectTransform> _rt;
};

class Paginator : public BaseFrameworkView {
 public:
  TOVAN_TYPE(Paginator, BaseFrameworkView)

  /// Moved sideways to show a page.
  engine::Ref<engine::ui::RectTransform> container;
  /// Supplies the page index when set.
  engine::Ref<BaseIndexPropertySource> propertyRetriever;
  std::vector<engine::Ref<PageScript>> pages;
  /// Button i goes to page i.
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  /// Shown the page index.
  IndexBindingList pageBindings;
  int startIndex = 0;
  /// The longest slide, in seconds.
  float timeMove = 1.0f;
  engine::Ease ease = engine::Ease::OutSine;
  bool setStartIndexOnEnable = false;
  /// Its swipes turn the pages when set.
  engine::Ref<CustomScrollRect_Swift> scrollRectEventHandler;
  float snap = 0.3f;
  int test = 0;

  int Current() const { return _property->Value(); }
  void SetCurrent(int page) { _property->SetValue(page); }
  /// Jumps to page `index`.
  void Set(int index);
  /// Slides `add` pages on (clamped to the pages there are); jumps while inactive in the hierarchy.
  void Tween(int add);
  void TweenTo(int to) { Tween(to - Current()); }
  void NextPage() { Tween(1); }
  void PreviousPage() { Tween(-1); }
  /// A swipe of `add` pages; a short drag (0) slides back to the current page.
  void ScrollRectEnd(int add);
  void LogCustom() override;

 protected:
  void OnKernelLoaded() override;

 private:
  float PageX(int index) const;

  rx::IntReactiveProperty _ownProperty;
  rx::IntReactiveProperty* _property = &_ownProperty;
};

}  // namespace tovan
