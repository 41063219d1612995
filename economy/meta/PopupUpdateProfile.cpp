// PopupUpdateProfile: the name rules and the hand-over of the edit.
#include "economy/meta/PopupUpdateProfile.h"

#include <algorithm>
#include <utility>

#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "economy/meta/NameText.h"
#include "economy/meta/PopupProfile.h"
#include "platform/core/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "services/ads/AdsManager.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Lets the player edit a name and pick an avatar, and passes the result to the two callbacks given
// to ShowPopup. Register ties the avatar entries to the shared _avt value and cleans the text on
// each change. OnClickUpdate checks the name through NameProblem, and only a valid one reaches the
// callbacks and leads on to the profile popup.
std::string PopupUpdateProfile::RemoveSpecialCharacters(std::string_view text) {
  return NameText::RemoveSpecialCharacters(text);
}

void PopupUpdateProfile::Register() {
  BasePopup::Register();
  for (std::size_t i = 0; i < avatarSelects.size(); ++i) {
    if (IndexPropertyChangeScriptBase* select = avatarSelects[i].Get()) {
      // The entry's position is the avatar number it stands for, so the order of avatarSelects
      // matters; an empty entry still uses up its number.
      select->SetValue(static_cast<int>(i));
      select->SetProperty(&_avt);
    }
  }
  engine::Ref<PopupUpdateProfile> self(this);
  if (inputName) {
    // The cleaned text is already clean, so the second change this makes ends here.
    inputName->onValueChanged().AddListener([self](const std::string& text) {
      if (self && self->inputName) self->inputName->SetText(RemoveSpecialCharacters(text));
    });
  }
  if (btnUpdate) {
    btnUpdate->onClick().AddListener([self] {
      if (self) self->OnClickUpdate();
    });
  }
}

PopupUpdateProfile* PopupUpdateProfile::ShowPopup(const std::string& message, int avatar,
                                                  std::function<void(std::string)> nameUpdate,
                                                  std::function<void(int)> avatarUpdate) {
  Show();
  CheckRegister();
  // The entries share this property, so setting it replaces a pick left from an earlier showing.
  _avt.SetValue(avatar);
  _updateActionName = std::move(nameUpdate);
  _updateActionAvatar = std::move(avatarUpdate);
  if (inputName) inputName->SetText(message);
  // The on-screen keyboard takes the focus; coming back from it is no return to the app.
  AdsManager::SetAppLeaving(true);
  // Passes this popup, so the report lasts until this one closes, not until PopupProfile does.
  PopupProfile::ReportNameTakenWhileShown(*this);
  return this;
}

std::string PopupUpdateProfile::NameProblem(std::string_view name) const {
  // Counts UTF-16 units, not bytes: "é" counts as 1 although UTF-8 needs two bytes for it.
  const std::size_t length = NameText::Utf16Length(name);
  if (length == 0) return "Cannot input empty name";
  // A negative bound is raised to 0 first, since the cast to size_t would make it huge. Both
  // bounds are inclusive: with 2 and 20, lengths 2 and 20 pass.
  if (length < static_cast<std::size_t>(std::max(minLengthName, 0)))
    return engine::Format("Name must be more than {0} character", minLengthName);
  if (length > static_cast<std::size_t>(std::max(maxLengthName, 0)))
    return engine::Format("Name must be less than {0} character", maxLengthName);
  return "";
}

void PopupUpdateProfile::OnClickUpdate() {
  // Without an input field the name is empty, so the click ends in the empty-name message.
  const std::string name = inputName ? inputName->text() : std::string();
  tovan::ScreenRoot* root = ScreenRoot();
  if (const std::string problem = NameProblem(name); !problem.empty()) {
    if (root && root->dialogController) root->dialogController->ShowMessage(problem, nullptr, nullptr);
    // Leaves before either callback runs, so a refused name also holds back the avatar change.
    return;
  }
  // The callbacks are kept after the call, so another click on the same showing runs them again.
  if (_updateActionName) _updateActionName(name);
  if (_updateActionAvatar) _updateActionAvatar(_avt.Value());
  if (root && root->popupManager) root->popupManager->ShowPopup(InScreenPopupEnum::Profile, 0, WhenPopupClose::Close);
}

}  // namespace tovan
