// PlayLevelButton: a shortcut button that starts a level: the one typed in its input field, else the current level
// moved by `add`.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class InputField;
}

namespace tovan {

class PlayLevelButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PlayLevelButton, BaseFrameworkView)

  /// The level typed by the player; may be empty.
  engine::Ref<engine::ui::InputField> inputField;
  /// Added to the current level when there is no input field.
  int add = 0;

  /// The level a click starts, raised to at least 0; none when the typed text is not a whole number that fits an int.
  std::optional<int> TargetLevel() const;
  /// Starts TargetLevel through the game controller; nothing when there is none.
  void OnClick();

  /// The typed level: the whole text (spaces around it aside) as a whole number that fits an int, else none.
  static std::optional<int> ReadLevel(std::string_view text);

 protected:
  void Register() override;
};

}  // namespace tovan
