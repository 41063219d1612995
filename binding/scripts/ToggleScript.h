// ToggleScript: the receiving end of an on/off state the interface shows: the value may be reversed, plays sounds
// when on, goes to the virtual Trigger that each member turns into one visible change, and is forwarded raw to
// other toggle scripts.
//
// So far: the value path; the start-in animations (which need the animator base) and the members come with the
// binding work.
#pragma once

#include <vector>

#include "economy/model/ValueRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ToggleScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ToggleScript, engine::Behaviour)

  /// Trigger is not called; everything else still happens.
  bool disable = false;
  /// Sound keys with delays in seconds, played when the effective value is on.
  std::vector<IntFloat> sounds;
  /// Receive the raw value.
  std::vector<engine::Ref<ToggleScript>> others;
  /// The effective value is the raw value inverted.
  bool reverse = false;
  /// Set with the value by OnChanged(value, custom); members with a reduced variant read it.
  bool custom = false;

  /// Stores the raw value, plays the sounds when the effective value is on, triggers it (unless disabled) and
  /// forwards the raw value.
  void OnChanged(bool val);
  /// The same with any non-zero value as on; the raw int is forwarded.
  void OnChanged(int val);
  void OnChanged(bool value, bool customValue);
  void ToggleOn() { OnChanged(true); }
  void ToggleOff() { OnChanged(false); }

  /// The last raw value received.
  bool CurrentValue() const { return _currentValue; }
  void SetCurrentValue(bool value) { _currentValue = value; }

  /// Fetches the member's target components.
  virtual void LoadComponent() = 0;
  /// Applies the effective value.
  virtual void Trigger(bool val) = 0;

 private:
  void Apply(bool val);

  bool _currentValue = false;
};

}  // namespace tovan
