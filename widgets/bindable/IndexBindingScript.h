// IndexBindingScript: the receiving end of an integer the interface turns into something visible. A value arrives
// through OnChanged, is mapped (divide, then mod, then add) and handed to the virtual OnValueChanged, which each
// member turns into one kind of visible change; raw and computed values can be forwarded to other scripts.
#pragma once

#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "widgets/bindable/BaseBindingAction.h"

namespace tovan {

class IndexBindingScript;

using IndexBindingList = std::vector<engine::Ref<IndexBindingScript>>;

/// The mapping and forwarding settings of one int binding script.
struct IndexScriptSharedSetting {
  /// The last raw value received.
  int lastValue = 0;
  /// The second index members read to choose an alternative list.
  int index2 = 0;
  /// Sound keys with delays in seconds, played on every change.
  std::vector<IntFloat> sounds;
  int add = 0;
  /// Off at 0 or less.
  int divide = -1;
  /// Off at 0 or less.
  int mod = -1;
  /// Receive the raw value.
  IndexBindingList others;
  /// Receive the computed value.
  IndexBindingList othersComputed;
  /// Receive the raw value as their index 2.
  IndexBindingList othersIndex2;
  /// Receive the computed value as their index 2.
  IndexBindingList othersComputedIndex2;
  /// Receive this script's index 2 as their value whenever it is set.
  IndexBindingList index2ToOther1;

  /// value / divide (toward zero), % mod (sign of the dividend), + add; divide and mod only when above 0.
  int Compute(int value) const;
};

/// A list of binding scripts as a record of its own.
struct ListIndexBindingScript {
  IndexBindingList scripts;
};

class IndexBindingScript : public BaseBindingAction {
 public:
  TOVAN_TYPE(IndexBindingScript, BaseBindingAction)

  /// Push a random value each time the component is enabled (after the replay).
  bool onChangedRandomOnEnable = false;

  /// The older flat copy of the settings; only CopySetting reads it (`sound` is a single sound key).
  int lastValue = 0;
  int index2 = 0;
  int sound = 0;
  int add = 0;
  int divide = -1;
  int mod = -1;
  IndexBindingList others;
  IndexBindingList othersComputed;
  IndexBindingList othersIndex2;
  IndexBindingList othersComputedIndex2;
  IndexBindingList index2ToOther1;

  IndexScriptSharedSetting sharedSetting;

  /// While set, OnChanged does nothing at all.
  bool Ignore() const { return _ignore; }
  void SetIgnore(bool ignore) { _ignore = ignore; }

  /// The entry point: keeps, forwards, maps and shows `value` (nothing while Ignore is set).
  void OnChanged(int value);
  /// OnChanged(1) for true, OnChanged(0) for false.
  void OnChangedBoolean(bool value);
  /// OnChanged with a value drawn from 0 to Count - 1 (0 when Count is 0).
  void OnChangedRandom();
  /// Re-applies the last computed value, without sounds or raw forwarding.
  void OnChangedLastValue();
  /// Stores index 2, re-applies the last computed value under it, and pushes it to index2ToOther1.
  void SetIndex2(int value);
  /// Replays the kept value through OnChanged.
  void OnShow(bool overwritten) override;

  /// The number of recorded entries; 0 in the base.
  virtual int Count() const { return 0; }
  /// The member's target components are missing; false in the base.
  virtual bool IsNoComponent() const { return false; }
  /// Set-up: moves the flat settings into sharedSetting (lastValue and index2 stay).
  virtual void CopySetting();
  /// Set-up: records the current state at `index`; nothing in the base.
  virtual void LoadIndex(int /*index*/) {}
  /// The length of the member's main list; 0 in the base.
  virtual int Size() const { return 0; }
  /// Set-up: fetches the member's target components; nothing in the base.
  virtual void LoadComponent() {}
  /// Set-up: forwards raw values to every sibling binding, and takes this script out of theirs.
  virtual void LoadOther();
  /// Set-up: the same for computed values.
  virtual void LoadOtherCompute();
  /// Plays every sound of the settings after its delay.
  virtual void PlaySoundOnChanged();
  /// Keeps the computed value and forwards it; members call this first, then apply the value.
  virtual void OnValueChanged(int computedValue);

  int LastComputed() const { return _lastComputed; }

 protected:
  /// The replay (reloadOnEnable), then a random value (onChangedRandomOnEnable).
  void OnEnable() override;

 private:
  /// Fills this script's list `member` of sharedSetting with its siblings and removes it from theirs.
  void LinkSiblings(IndexBindingList IndexScriptSharedSetting::*member);
  /// False, with an error log, when a forward cycle has come back to this script.
  bool Enter();

  bool _ignore = false;
  bool _overwritten = false;
  int _index = 0;
  int _lastComputed = 0;
  /// Set while this script forwards; a nested call can only come from a cycle in the forward lists.
  bool _busy = false;
};

}  // namespace tovan

namespace tovan::TovanExtensions {

/// Gives `value` to every binding script in order; a missing entry logs "IndexBindingScript is null".
void OnChanged(const std::vector<engine::Ref<IndexBindingScript>>& scripts, int value);
/// Gives `value` to every binding script as a bool; a missing entry logs "toggle is null".
void OnChangedBoolean(const std::vector<engine::Ref<IndexBindingScript>>& scripts, bool value);

}  // namespace tovan::TovanExtensions
