// ToggleGroup: the one-on rule over the registered toggles.
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ui/Toggle.h"

namespace engine::ui {

// Keeps a list of registered toggles, which it does not own, and turns off the ones that break the
// rule. Toggle::Set calls NotifyToggleOn when a toggle goes on, and the group answers by calling
// the companions' setters, which pass through Set again.
bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on), [](Toggle* t) { return t->isOn(); });
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto found = std::find_if(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->isOn(); });
  return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allowed = allowSwitchOff;
  // Lifted for the duration, as Toggle::Set would otherwise refuse to turn off the last toggle
  // still on.
  allowSwitchOff = true;
  TurnOffAllBut(nullptr, sendCallback);
  allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) { TurnOffAllBut(&toggle, sendCallback); }

void ToggleGroup::TurnOffAllBut(const Toggle* keep, bool sendCallback) {
  auto turnOff = sendCallback ? &Toggle::SetIsOn : &Toggle::SetIsOnWithoutNotify;
  // A copy: listeners may leave or join the group.
  for (Toggle* toggle : std::vector<Toggle*>(_toggles)) {
    // Toggles already off return early from Set, so their listeners hear nothing.
    if (toggle != keep) (toggle->*turnOff)(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || _toggles.empty()) return;
  Toggle* first = GetFirstActiveToggle();
  if (!first) {
    _toggles.front()->SetIsOn(true);
  } else {
    // With A, B and C registered in that order and B and C on, B stays on and C goes off.
    NotifyToggleOn(*first);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

// Checks again for toggles that registered after OnEnable ran.
void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine::ui
