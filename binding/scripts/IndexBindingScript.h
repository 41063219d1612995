// IndexBindingScript: the receiving end of an integer the interface turns into something visible. A value arrives
// through OnChanged, is mapped (divide, then mod, then add) and handed to the virtual OnValueChanged, which each
// member turns into one kind of visible change; raw and computed values can be forwarded to other scripts.
//
// So far: the value path (OnChanged, the mapping, forwarding, sounds, index 2 and the replay of the kept value);
// the editor set-up operations, the random value and the members come with the binding work.
#pragma once

#include <vector>

#include "binding/scripts/BaseBindingAction.h"
#include "economy/model/ValueRecords.h"
#include "platform/engine/Ref.h"

namespace tovan {

class IndexBindingScript;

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
  std::vector<engine::Ref<IndexBindingScript>> others;
  /// Receive the computed value.
  std::vector<engine::Ref<IndexBindingScript>> othersComputed;
  /// Receive the raw value as their index 2.
  std::vector<engine::Ref<IndexBindingScript>> othersIndex2;
  /// Receive the computed value as their index 2.
  std::vector<engine::Ref<IndexBindingScript>> othersComputedIndex2;
  /// Receive this script's index 2 as their value whenever it is set.
  std::vector<engine::Ref<IndexBindingScript>> index2ToOther1;

  /// value / divide (toward zero), % mod (sign of the dividend), + add; divide and mod only when above 0.
  int Compute(int value) const;
};

class IndexBindingScript : public BaseBindingAction {
 public:
  TOVAN_TYPE(IndexBindingScript, BaseBindingAction)

  IndexScriptSharedSetting sharedSetting;

  /// While set, OnChanged does nothing at all.
  bool Ignore() const { return _ignore; }
  void SetIgnore(bool ignore) { _ignore = ignore; }

  /// The entry point: keeps, forwards, maps and shows `value` (nothing while Ignore is set).
  void OnChanged(int value);
  /// OnChanged(1) for true, OnChanged(0) for false.
  void OnChangedBoolean(bool value);
  /// Re-applies the last computed value, without sounds or raw forwarding.
  void OnChangedLastValue();
  /// Stores index 2, re-applies the last computed value under it, and pushes it to index2ToOther1.
  void SetIndex2(int value);
  /// Replays the kept value through OnChanged.
  void OnShow(bool overwritten) override;

  /// The number of recorded entries; 0 in the base.
  virtual int Count() const { return 0; }
  /// The length of the member's main list; 0 in the base.
  virtual int Size() const { return 0; }
  /// Plays every sound of the settings after its delay.
  virtual void PlaySoundOnChanged();
  /// Keeps the computed value and forwards it; members call this first, then apply the value.
  virtual void OnValueChanged(int computedValue);

  int LastComputed() const { return _lastComputed; }

 private:
  bool _ignore = false;
  bool _overwritten = false;
  int _index = 0;
  int _lastComputed = 0;
};

}  // namespace tovan
