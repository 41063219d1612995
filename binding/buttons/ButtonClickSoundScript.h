// ButtonClickSoundScript and ButtonLogEvent: plain components that give any UI button on their object a click sound
// or an analytics event, for buttons that are no BaseButton.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tovan {

class ButtonClickSoundScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ButtonClickSoundScript, engine::Behaviour)

  int sound = 1;

 protected:
  /// Each click of the button beside it: a light haptic tap, then `sound`.
  void Start() override;
};

class ButtonLogEvent : public engine::Behaviour {
 public:
  TOVAN_TYPE(ButtonLogEvent, engine::Behaviour)

  /// Empty logs nothing.
  std::string eventName;
  std::string paramName;
  std::string paramValue;

 protected:
  /// Each click of the button beside it logs `eventName` with `paramName` = `paramValue`.
  void Start() override;
};

}  // namespace tovan
