// TutorialHand: the pointing hand of the button-focus tutorial.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class TutorialButton;

class TutorialHand : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TutorialHand, BaseFrameworkView)

  engine::Ref<engine::ui::RectTransform> rectTransform;

  /// Hides without a button; else shows on the button's world position, at local depth 0, moved by its offset.
  void FocusOn(TutorialButton* button);
  void Action() {}
  TutorialButton* Button() const { return _button.Get(); }

 private:
  engine::Ref<TutorialButton> _button;
};

}  // namespace tovan
