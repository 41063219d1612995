// DependencyPopupProfile: the profile popup's add-on: it shows the name, avatar, best score and rank and opens the
// edit popup.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace engine::ui {
class Button;
class TextGraphic;
}  // namespace engine::ui

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class DependencyPopupProfile : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyPopupProfile, BasePopupDependency)

  int soundClick = 0;
  engine::Ref<IndexBindingScript> avatarBinding;
  engine::Ref<IndexBindingScript> bestScore;
  engine::Ref<IndexBindingScript> rank;
  std::vector<engine::Ref<engine::ui::Button>> btnEdit;
  engine::Ref<engine::ui::TextGraphic> playerName;
  /// Told whether the player is logged in to the online board.
  std::vector<engine::Ref<ToggleScript>> onNotLogin;

  void OnShow() override;
  void Refresh();
  /// Opens the edit popup on the shown name and the avatar in use.
  void OnClickEdit();

 protected:
  void Register() override;
  void OnKernelLoaded() override;
};

}  // namespace tovan
