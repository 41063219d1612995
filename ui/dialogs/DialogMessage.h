// DialogMessage: the message dialog: a text with one button (OK, or a label of the caller's) or two (yes and no);
// each button closes every dialog, runs its action and plays the click sound.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace tovan {

class ButtonWithText;

class DialogMessage : public BaseDialog {
 public:
  TOVAN_TYPE(DialogMessage, BaseDialog)

  engine::Ref<engine::ui::Text> txtMessage;
  engine::Ref<ButtonWithText> btnMessageOk;
  engine::Ref<engine::ui::Button> btnMessageYes;
  engine::Ref<engine::ui::Button> btnMessageNo;
  /// Played by every button after its action.
  int sound = 1;

  using BaseDialog::Show;
  /// The one-button form; `buttonText` labels the button when it has a label.
  void Show(std::string text, std::function<void()> onClickOk, const std::string& buttonText);
  /// The two-button form.
  void Show(std::string text, std::function<void()> yes, std::function<void()> no);
  const std::string& Text() const { return _text; }
  /// What the buttons do: each closes every dialog, then runs the action given at the last show.
  void Ok() { Answer(_ok); }
  void Yes() { Answer(_yes); }
  void No() { Answer(_no); }

 protected:
  void Register() override;

 private:
  /// The base show, the text, every button hidden.
  void ShowText(std::string text);
  void Answer(std::function<void()>& action);

  std::string _text;
  std::function<void()> _ok;
  std::function<void()> _yes;
  std::function<void()> _no;
};

}  // namespace tovan
