// PlayerDataToggleButton: the setting, its flip and its display.
#include "binding/buttons/PlayerDataToggleButton.h"

#include <cctype>
#include <stdexcept>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Picks one of the player's int settings by the chosen switch and treats that property as the only
// state. A click writes the property and nothing else; the subscription made when the kernel has
// loaded repaints the objects and toggles from it. A change to the same setting from elsewhere
// therefore shows up here too.
IntReactiveProperty& PlayerDataToggleButton::Property() const {
  ReactivePlayerData& player = PlayerData();
  switch (playerToggle) {
    case PlayerToggleEnum::Music:
      return player.isMusicEnable;
    case PlayerToggleEnum::Sound:
      return player.isSoundEnable;
    case PlayerToggleEnum::Vibration:
      return player.isVibrationEnable;
  }
  throw std::out_of_range("PlayerToggleEnum " + std::to_string(static_cast<int>(playerToggle)));
}

void PlayerDataToggleButton::Flip() {
  IntReactiveProperty& property = Property();
  // Values other than 0 and 1 are folded in: 5 becomes 0 and -1 becomes 1.
  property.SetValue(property.Value() > 0 ? 0 : 1);
}

void PlayerDataToggleButton::OnKernelLoaded() {
  BaseButton::OnKernelLoaded();
  IntReactiveProperty& property = Property();
  if (auto* button = GetComponent<engine::ui::Button>()) {
    engine::Ref<PlayerDataToggleButton> self(this);
    button->onClick().AddListener([self] {
      if (self) self->Flip();
    });
  }
  // The callback holds a bare this, so the subscription is tied to the view; without that, a later
  // change of the setting would call into a destroyed view.
  std::ignore = DisposeWith(property.Subscribe([this](int value) {
    for (const auto& object : on) {
      if (object) object->SetActive(value > 0);
    }
    for (const auto& object : off) {
      if (object) object->SetActive(value <= 0);
    }
    TovanExtensions::OnChanged(toggles, value > 0);
  }),
                            *this);
}

std::string PlayerDataToggleButton::GetName() const {
  std::string name = engine::EnumName(playerToggle);
  // The cast to unsigned char is needed because tolower is undefined for a negative char. Music
  // gives "toggle_music".
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "toggle_" + name;
}

}  // namespace tovan
