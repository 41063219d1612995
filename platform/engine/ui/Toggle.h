// Toggle: an on/off control that tells its listeners about each change, alone or as one of a group.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  TOVAN_TYPE(Toggle, Selectable)

  ~Toggle() override;

  /// The check mark: its state tint's alpha shows whether the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return _isOn; }
  /// Turns the toggle on or off and tells the listeners when that changed it. In an active group that does not
  /// allow switching off, the toggle that is on stays on; turning one on turns the others off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// The new value of each change.
  Event<bool>& onValueChanged() { return _onValueChanged; }

  ToggleGroup* group() const { return _group.Get(); }
  /// Joins `group` (nullptr: none); the toggle takes part while it is active and enabled.
  void SetGroup(ToggleGroup* group);

  /// Flips the toggle when it is active, enabled and interactable.
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool sendCallback);
  void ShowCheck();

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Event<bool> _onValueChanged{this};
};

}  // namespace engine::ui
