// PlayLevelButton: the level a click starts.
#include "economy/meta/PlayLevelButton.h"

#include <algorithm>
#include <limits>
#include <string>

#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

// Turns a click on the object's button into a level start. Register adds the click listener,
// OnClick asks TargetLevel for the level, and TargetLevel uses either the input field, read
// through ReadLevel, or the current level plus add. An absent result stops the click with a log
// line.
void PlayLevelButton::Register() {
  BaseFrameworkView::Register();
  auto* button = GetComponent<engine::ui::Button>();
  if (!button) return;
  button->onClick().AddListener([self = engine::Ref<PlayLevelButton>(this)] {
    if (self) self->OnClick();
  });
}

std::optional<int> PlayLevelButton::ReadLevel(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  // The first non-blank character exists here, so find_last_not_of finds one too and the length is
  // at least 1.
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // A plus before a minus stays, so "+-3" is not turned into "-3"; "+5" becomes "5".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return engine::ParseWholeNumber<int>(text);
}

std::optional<int> PlayLevelButton::TargetLevel() const {
  if (const engine::ui::InputField* field = inputField.Get()) {
    const std::optional<int> typed = ReadLevel(field->text());
    if (!typed) return std::nullopt;
    // Typed "-3" starts level 0.
    return std::max(*typed, 0);
  }
  // Wide enough that no current level and add can overflow.
  const long long level = static_cast<long long>(PlayerData().CurrentLevel()) + add;
  // With current level 5 and add -7 the sum -2 becomes 0.
  return static_cast<int>(std::clamp<long long>(level, 0, std::numeric_limits<int>::max()));
}

void PlayLevelButton::OnClick() {
  const std::optional<int> level = TargetLevel();
  if (!level) {
    engine::Debug::Log("tovan : PlayLevelButton: \"" + (inputField ? inputField->text() : std::string()) +
                       "\" is not a level number");
    return;
  }
  if (IGameFlow* game = IGameFlow::Current()) game->StartLevel(*level);
}

}  // namespace tovan
