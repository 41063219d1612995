// PopupAction: a confirmation popup: "yes" closes and runs the caller's action after its delay, "no" forgets it.
#pragma once

#include <functional>
#include <string>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

/// A confirmation: "yes" closes and runs the action after its delay, "no" forgets it and closes.
class PopupAction : public BasePopup {
 public:
  TOVAN_TYPE(PopupAction, BasePopup)

  /// The message text.
  engine::Ref<engine::ui::Text> _textChange;
  IndexBindingList indexScrips;
  ToggleList toggleScripts;
  engine::Ref<engine::ui::Button> btnNo;
  engine::Ref<engine::ui::Button> btnYes;

  PopupAction& SetText(const std::string& text);
  PopupAction& SetIndex(int index);
  PopupAction& SetToggle(bool toggle);
  /// What "yes" runs, `delay` seconds (scaled) after the popup closes.
  PopupAction& SetAction(std::function<void()> action, float delay);
  PopupAction& EnableNoButton(bool yes);

 protected:
  void OnKernelLoaded() override;

 private:
  void No();
  void Yes();

  std::function<void()> _action;
  float _delayAction = 0.0f;
};

}  // namespace tovan
