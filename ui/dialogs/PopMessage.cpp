// PopMessage: slots, their hide timers and the parent's visibility.
#include "ui/dialogs/PopMessage.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan {

void PopMessage::Show(const std::string& message) {
  // The parent switches itself off in Register, Clear and CheckDeactive, so each show has to
  // switch it on again.
  if (PopMessageParent* parent = Parent()) parent->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  if (text) text->SetText(message);
  for (const auto& animator : anims) {
    if (animator) animator->Animator_InThenOut();
  }
  // Drops the hide of the message being replaced: with 2 s, shows at 0 s and 1.5 s hide the slot
  // at 3.5 s, not at 2 s.
  _checkDisable.Dispose();
  engine::Ref<PopMessage> self(this);
  _checkDisable = TovanExtensions::Timer(timeDisable, [self] {
    if (!self) return;
    // The slot goes off before CheckDeactive, which would otherwise find it active and keep the
    // parent up.
    self->gameObject()->SetActive(false);
    if (PopMessageParent* parent = self->Parent()) parent->CheckDeactive();
  });
}

void PopMessage::OnDestroy() { _checkDisable.Dispose(); }

void PopMessageParent::Register() {
  gameObject()->SetActive(false);
  for (const auto& slot : popMessages) {
    if (!slot) continue;
    slot->gameObject()->SetActive(false);
    slot->SetParent(this);
  }
}

void PopMessageParent::Show(int index, const std::string& message) {
  // An empty slot is treated like an index out of range.
  if (index < 0 || index >= static_cast<int>(popMessages.size()) || !popMessages[index]) {
    engine::Debug::LogError("tovan : no pop message slot " + std::to_string(index) + " for \"" + message + "\"",
                            gameObject());
    return;
  }
  popMessages[index]->Show(message);
}

// Pending hides are not cancelled here; each still switches its own slot off at its time.
void PopMessageParent::Clear() { gameObject()->SetActive(false); }

void PopMessageParent::CheckDeactive() {
  for (const auto& slot : popMessages) {
    // activeSelf is the slot's own flag, so the answer does not depend on whether the parent is
    // active.
    if (slot && slot->gameObject()->activeSelf()) return;
  }
  gameObject()->SetActive(false);
}

}  // namespace tovan
