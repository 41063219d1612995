// DialogMessage: the forms and the answers.
#include "ui/dialogs/DialogMessage.h"

#include <utility>

#include "kernel/audio/ShortHand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/dialogs/ButtonWithText.h"
#include "ui/dialogs/DialogParent.h"

namespace tovan {
namespace {

// Shows a text with one button or two and runs the caller's action for the answer. The listeners
// are attached in Register and call member functions instead of holding an action, so a new show
// only has to replace the stored _ok, _yes and _no. Both Show forms start from ShowText and then
// turn on what they need.
engine::ui::Button* OkButton(const engine::Ref<ButtonWithText>& ok) { return ok ? ok->button.Get() : nullptr; }

void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void DialogMessage::Register() {
  BaseDialog::Register();
  // Each button runs the action of the show in force when it is clicked, so a second show replaces the first's.
  engine::Ref<DialogMessage> self(this);
  auto wire = [&self](engine::ui::Button* button, void (DialogMessage::*answer)()) {
    if (!button) return;
    // Clears listeners already on the button, including the one BaseDialog::Register adds when the
    // same button is also closeButton, so a click is not handled twice.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self, answer] {
      if (self) (self.Get()->*answer)();
    });
  };
  wire(OkButton(btnMessageOk), &DialogMessage::Ok);
  wire(btnMessageYes.Get(), &DialogMessage::Yes);
  wire(btnMessageNo.Get(), &DialogMessage::No);
}

// Brings the dialog to a blank state with no actions and all answer buttons hidden. It must run
// before a form stores its actions and shows its buttons, since it would wipe both.
void DialogMessage::ShowText(std::string text) {
  _text = std::move(text);
  _ok = nullptr;
  _yes = nullptr;
  _no = nullptr;
  BaseDialog::Show();
  if (txtMessage) txtMessage->SetText(_text);
  SetShown(btnMessageOk.Get(), false);
  SetShown(btnMessageYes.Get(), false);
  SetShown(btnMessageNo.Get(), false);
}

void DialogMessage::Show(std::string text, std::function<void()> onClickOk, const std::string& buttonText) {
  ShowText(std::move(text));
  _ok = std::move(onClickOk);
  SetShown(btnMessageOk.Get(), true);
  if (btnMessageOk && btnMessageOk->text) btnMessageOk->text->SetText(buttonText);
}

void DialogMessage::Show(std::string text, std::function<void()> yes, std::function<void()> no) {
  ShowText(std::move(text));
  _yes = std::move(yes);
  _no = std::move(no);
  SetShown(btnMessageYes.Get(), true);
  SetShown(btnMessageNo.Get(), true);
}

void DialogMessage::Answer(std::function<void()>& action) {
  // The reference may point at one of the three members cleared just below, so the action is moved
  // to a local to keep it callable.
  std::function<void()> run = std::move(action);
  _ok = nullptr;
  _yes = nullptr;
  _no = nullptr;
  // Closes before the action runs, so an action that opens another message, even in this same
  // dialog, does not have it closed by this answer. The stored actions are already empty by then,
  // so the ones it sets remain.
  if (parent) parent->CloseAll();
  if (run) run();
  ShortHand::PlaySound(sound);
}

}  // namespace tovan
