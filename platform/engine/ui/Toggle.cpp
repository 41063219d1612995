// Toggle: values, the group rule and the check mark.
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/ToggleGroup.h"

namespace engine::ui {

// Funnels clicks and setters into Set, which applies the group's rule, stores the value, updates
// the check mark and then tells the listeners. The group holds plain pointers, so the toggle
// unregisters when it is disabled, destroyed or moved to another group.
Toggle::~Toggle() {
  if (_group) _group->UnregisterToggle(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool sendCallback) {
  ToggleGroup* ruling = _group && _group->isActiveAndEnabled() && isActiveAndEnabled() ? _group.Get() : nullptr;
  // The last toggle on in a group that may not be switched off stays on.
  if (ruling && !on && _isOn && !ruling->allowSwitchOff && ruling->ActiveToggles().size() == 1) return;
  if (on == _isOn) return;
  // Stored before the group is told: the companion being turned off then counts two toggles on,
  // itself and this one, so the last-one-on check above lets it go.
  _isOn = on;
  if (ruling && on) ruling->NotifyToggleOn(*this, sendCallback);
  ShowCheck();
  if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (_group == group) return;
  if (_group) _group->UnregisterToggle(*this);
  _group = group;
  if (_group && isActiveAndEnabled()) _group->RegisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (_group) _group->RegisterToggle(*this);
  ShowCheck();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (_group) _group->UnregisterToggle(*this);
}

void Toggle::ShowCheck() {
  if (!graphic) return;
  Color tint = graphic->stateTint();
  // Only the alpha changes; the tint's colour is kept.
  tint.a = _isOn ? 1.0f : 0.0f;
  graphic->SetStateTint(tint);
}

}  // namespace engine::ui
