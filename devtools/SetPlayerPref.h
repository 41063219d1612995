// SetPlayerPref: a text field and a button that store a text preference, by default the ad test-device id.
// Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

namespace tovan {

class SetPlayerPref : public engine::Behaviour {
 public:
  TOVAN_TYPE(SetPlayerPref, engine::Behaviour)

  std::string playerPrefKey = "test_device_id";
  engine::Ref<engine::ui::InputField> input;
  engine::Ref<engine::ui::Button> button;

 protected:
  /// Shows the stored text (empty when absent); the button stores the field's text.
  void Start() override;
};

/// Marks the object that ShowTestPopupButton shows and hides.
class TestPopup : public engine::Behaviour {
 public:
  TOVAN_TYPE(TestPopup, engine::Behaviour)
};

/// A button beside it flips the active flag of the test popup's object.
class ShowTestPopupButton : public engine::Behaviour {
 public:
  TOVAN_TYPE(ShowTestPopupButton, engine::Behaviour)

  /// Found on first use when not set: the scene's first TestPopup, inactive ones included.
  engine::Ref<TestPopup> testPopup;

  void OnClick();

 protected:
  void Start() override;
};

}  // namespace tovan

#endif
