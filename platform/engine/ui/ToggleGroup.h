// ToggleGroup: keeps at most one of its toggles on, and exactly one unless it may be switched off.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {

class Toggle;

/// Toggles join through Toggle::SetGroup and take part while they are active and enabled; the rule holds while the
/// group itself is active and enabled.
class ToggleGroup : public Behaviour {
 public:
  TOVAN_TYPE(ToggleGroup, Behaviour)

  /// The toggle that is on may be turned off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  /// The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  /// Turns every toggle off (also when switching off is not allowed), telling their listeners when `sendCallback`.
  void SetAllTogglesOff(bool sendCallback = true);
  /// Turns `toggle`'s companions off; a toggle calls it when it is turned on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  /// Without switching off allowed: turns the first toggle on when none is, and leaves only the first on when
  /// several are. Runs when the group is enabled and starts.
  void EnsureValidState();

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void TurnOffAllBut(const Toggle* keep, bool sendCallback);

  std::vector<Toggle*> _toggles;
};

}  // namespace engine::ui
