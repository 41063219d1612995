// PopupUpdateProfile: the popup where the player edits the display name under length and character rules and picks
// an avatar.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/popups/BasePopup.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace tovan {

class IndexPropertyChangeScriptBase;

class PopupUpdateProfile : public BasePopup {
 public:
  TOVAN_TYPE(PopupUpdateProfile, BasePopup)

  engine::Ref<engine::ui::InputField> inputName;
  engine::Ref<engine::ui::Button> btnUpdate;
  /// Entry i picks avatar i.
  std::vector<engine::Ref<IndexPropertyChangeScriptBase>> avatarSelects;
  /// Bounds of a name's length in UTF-16 units.
  int minLengthName = 2;
  int maxLengthName = 20;

  /// Shows the popup with the name `message` and avatar `avatar`; a valid update runs `nameUpdate`, then
  /// `avatarUpdate`.
  PopupUpdateProfile* ShowPopup(const std::string& message, int avatar, std::function<void(std::string)> nameUpdate,
                                std::function<void(int)> avatarUpdate);
  /// The update button: a valid name is handed on and the profile popup shows again; otherwise a dialog says why.
  void OnClickUpdate();
  /// Why `name` cannot be a display name, or empty when it can.
  std::string NameProblem(std::string_view name) const;
  static std::string RemoveSpecialCharacters(std::string_view text);
  int PickedAvatar() const { return _avt.Value(); }

 protected:
  void Register() override;

 private:
  std::function<void(std::string)> _updateActionName;
  std::function<void(int)> _updateActionAvatar;
  rx::IntReactiveProperty _avt{0};
};

}  // namespace tovan
