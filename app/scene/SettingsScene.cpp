// SettingsScene: one switch per player setting; a click flips the setting and the badges follow it.
#include "app/scene/SettingsScene.h"

#include <string>

#include "app/scene/SceneParts.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "ui/popups/PlainPopups.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::SettingsScene {
namespace {

// Builds one switch under the popup: a button whose toggle component holds the setting and two
// child rectangles, one listed as its on badge, one as its off badge. Both are bare rectangles,
// with no image or text added here.
void AddSwitch(tovan::PlayerToggleEnum setting, engine::Transform* popup) {
  auto* button = SceneParts::AddView<engine::ui::Button>(engine::EnumName(setting) + "Toggle", popup);
  auto* toggle = button->gameObject()->AddComponent<tovan::PlayerDataToggleButton>();
  toggle->playerToggle = setting;
  toggle->on.emplace_back(engine::ui::RectTransform::Create("On", button->transform())->gameObject());
  toggle->off.emplace_back(engine::ui::RectTransform::Create("Off", button->transform())->gameObject());
}

}  // namespace

void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  // The popup's object is deactivated before its component is added, so the switches below are
  // built under an inactive parent.
  auto* popup = SceneParts::AddPopup<tovan::PopupSetting>("PopupSetting", popupsUnder);
  // A setting gets a switch only if listed here; list order is also the order the children are
  // created in, after the close button.
  for (tovan::PlayerToggleEnum setting :
       {tovan::PlayerToggleEnum::Music, tovan::PlayerToggleEnum::Sound, tovan::PlayerToggleEnum::Vibration})
    AddSwitch(setting, popup->transform());
  // The button is given only the enum value, not the popup built above.
  SceneParts::AddPopupButton("SettingsButton", tovan::InScreenPopupEnum::Setting, home.transform());
}

}  // namespace Mobrix::SettingsScene
