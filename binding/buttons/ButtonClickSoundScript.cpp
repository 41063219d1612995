// ButtonClickSoundScript and ButtonLogEvent: their click listeners.
#include "binding/buttons/ButtonClickSoundScript.h"

#include "common/extensions/OwnButton.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "services/analytics/FireBaseController.h"

namespace tovan {

// Both components attach their listener in Start and read their fields at each click, so a field
// changed later still takes effect.
void ButtonClickSoundScript::Start() {
  OnOwnButton(this, [](ButtonClickSoundScript& self) {
    ShortHand::LightFeedBack();
    ShortHand::PlaySound(self.sound);
  });
}

void ButtonLogEvent::Start() {
  OnOwnButton(this, [](ButtonLogEvent& self) {
    if (self.eventName.empty()) return;
    // Resolved at each click, not kept; without a controller the click logs nothing.
    if (auto* analytics = Kernel::ResolveDirty<FireBaseController>()) {
      analytics->LogEvent(self.eventName, self.paramName, std::string_view(self.paramValue));
    }
  });
}

}  // namespace tovan
