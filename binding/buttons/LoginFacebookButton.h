// LoginFacebookButton: the social login button's scene settings; the login itself is not offered, so it acts on
// nothing.
#pragma once

#include <vector>

#include "kernel/view/BaseView.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class ToggleScript;

class LoginFacebookButton : public BaseView {
 public:
  TOVAN_TYPE(LoginFacebookButton, BaseView)

  engine::Ref<engine::ui::Button> btn;
  bool logInOut = false;
  std::vector<engine::Ref<ToggleScript>> loggedToggles;
};

}  // namespace tovan
