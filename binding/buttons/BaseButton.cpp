// BaseButton: the hook-up and the preamble.
#include "binding/buttons/BaseButton.h"

#include "kernel/audio/ShortHand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

void BaseButton::Register() {
  BaseFrameworkView::Register();
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
    // The UI button lives on the same object, but a Ref keeps a late click harmless.
    engine::Ref<BaseButton> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void BaseButton::OnClick() {
  ShortHand::LightFeedBack();
  for (const auto& action : actionBefore) {
    if (action) action->Invoke();
  }
  ShortHand::PlaySound(sound);
}

}  // namespace tovan
