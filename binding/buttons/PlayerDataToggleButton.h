// PlayerDataToggleButton: the music, sound and vibration switches: a click flips the player's setting, and the on
// and off objects and toggles follow it.
#pragma once

#include <string>
#include <vector>

#include "binding/buttons/BaseButton.h"
#include "kernel/data/BaseReactiveData.h"
#include "platform/core/EnumTable.h"

namespace tovan {

class ToggleScript;

TOVAN_ENUM(PlayerToggleEnum, int, Music = 0, Sound = 1, Vibration = 2)

class PlayerDataToggleButton : public BaseButton {
 public:
  TOVAN_TYPE(PlayerDataToggleButton, BaseButton)

  PlayerToggleEnum playerToggle = PlayerToggleEnum::Music;
  std::vector<engine::Ref<ToggleScript>> toggles;
  std::vector<engine::Ref<engine::GameObject>> on;
  std::vector<engine::Ref<engine::GameObject>> off;

  /// The player's setting; another value is a std::out_of_range.
  IntReactiveProperty& Property() const;
  /// Flips the setting's bool view: above 0 becomes 0, anything else 1.
  void Flip();
  std::string GetName() const override;

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
