// ActionScriptClosePopup: closes one popup.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class ActionScriptClosePopup : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionScriptClosePopup, BaseActionScript)

  engine::Ref<BasePopup> popup;

  using BaseActionScript::StartAction;
  void StartAction() override {
    // Close() has the manager close its current popup, so the popup referenced here must be on top
    // to be the one that closes.
    if (popup) popup->Close();
  }
  void Prepare() override {}
};

}  // namespace tovan
