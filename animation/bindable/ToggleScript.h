// ToggleScript: the receiving end of an on/off state the interface shows: the value may be reversed, plays sounds
// when on, goes to the virtual Trigger that each member turns into one visible change, and is forwarded raw to
// other toggle scripts.
#pragma once

#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;
class ToggleScript;

using ToggleList = std::vector<engine::Ref<ToggleScript>>;

class ToggleScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ToggleScript, engine::Behaviour)

  /// Trigger is not called; everything else still happens.
  bool disable = false;
  /// Sound keys with delays in seconds, played when the effective value is on.
  std::vector<IntFloat> sounds;
  /// Played in whenever the raw value is on (whatever `reverse` makes of it).
  std::vector<engine::Ref<BaseRxAnimator>> whenStartInAnimations;
  /// Developer buttons of the scene editor.
  int test2 = 0;
  bool testToggle = false;
  bool testToggle2 = false;
  /// Receive the raw value.
  ToggleList others;
  /// The effective value is the raw value inverted.
  bool reverse = false;
  /// Set with the value by OnChanged(value, custom); members with a reduced variant read it.
  bool custom = false;
  int testOnOff = 0;
  int testLoadComponent = 0;

  /// Stores the raw value, plays the start-in animations when it is on and the sounds when the effective value is
  /// on, triggers it (unless disabled) and forwards the raw value.
  void OnChanged(bool val);
  /// The same with any non-zero value as on; the raw int is forwarded.
  void OnChanged(int val);
  void OnChanged(bool value, bool customValue);
  void ToggleOn() { OnChanged(true); }
  void ToggleOff() { OnChanged(false); }
  void TestOn() { OnChanged(true); }
  void TestOff() { OnChanged(false); }

  /// The last raw value received.
  bool CurrentValue() const { return _currentValue; }
  void SetCurrentValue(bool value) { _currentValue = value; }

  /// Set-up: forwards to every sibling toggle and empties their own forward lists.
  void LoadOther();
  /// The editor's reset of the component: fetches the targets.
  void Reset() { LoadComponent(); }

  /// Fetches the member's target components.
  virtual void LoadComponent() = 0;
  /// Applies the effective value.
  virtual void Trigger(bool val) = 0;
  /// Set-up: stores the current look as the on look; nothing in the base.
  virtual void LoadOn() {}
  /// Set-up: stores the current look as the off look; nothing in the base.
  virtual void LoadOff() {}

 private:
  /// False, with an error log, when a forward cycle has come back to this toggle.
  bool Enter();
  /// Everything but the forwarding.
  void Apply(bool val);

  bool _currentValue = false;
  /// Set while this toggle forwards: a call coming back then can only come from a cycle of the forward lists (a
  /// member's own Trigger may change the toggle again).
  bool _busy = false;
};

}  // namespace tovan

namespace tovan::TovanExtensions {

/// Gives `value` to every toggle script in order; a missing entry logs "toggle is null" and is skipped.
void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value);
/// The same, logging "toggle is null on <callFrom>" against `callFrom` for a missing entry.
void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value, const engine::GameObject* callFrom);
/// Gives `value` to every toggle script as an int (non-zero is on); a missing entry logs "toggle is null".
void OnChangedInt(const std::vector<engine::Ref<ToggleScript>>& scripts, int value);

}  // namespace tovan::TovanExtensions
