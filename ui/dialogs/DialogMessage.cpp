// DialogMessage: the answers.
#include "ui/dialogs/DialogMessage.h"

#include <utility>

#include "ui/dialogs/DialogParent.h"

namespace tovan {

void DialogMessage::Show(std::string text, std::function<void()> yes, std::function<void()> no) {
  _text = std::move(text);
  _yes = std::move(yes);
  _no = std::move(no);
  BaseDialog::Show();
}

void DialogMessage::Answer(std::function<void()>& action) {
  std::function<void()> run = std::move(action);
  _yes = nullptr;
  _no = nullptr;
  Close();
  if (run) run();
}

}  // namespace tovan
