// TweenDisplayScript: an integer display that counts toward its true value in small steps on a real-time timer,
// with an optional ticking sound, pushing every step to progress bars and bindings; it also knows a list of targets
// (milestones) and counts which are claimed. TweenDisplayText draws the value as text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/sources/IntValueRetriever.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "widgets/bindable/BaseIndexPropertySource.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

TOVAN_ENUM(SetTargetType, int, InjectByOther = 0, ByRetriever = 1, ByRetrieverArray = 2, ByRetrieverMultiTarget = 3,
           Manual = 4)

/// Where a display's targets come from.
struct SetTargetData {
  SetTargetType setTarget = SetTargetType::InjectByOther;
  engine::Ref<IntValueRetriever> retriever;
  std::vector<int> manualTargets{10};
  int retrieverIndex = 0;

  /// The targets by setTarget; InjectByOther (or another kind) is a std::out_of_range, as is a missing retriever.
  std::vector<int> GetTargets() const;
};

/// An add-on told of every set and add of its display.
class TweenDisplayScriptComponent : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TweenDisplayScriptComponent, BaseFrameworkView)

  virtual void Set(int value) = 0;
  virtual void Add(int delta) = 0;
};

class TweenDisplayScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TweenDisplayScript, BaseFrameworkView)

  /// The shortest counting step and sound period: 0 or less would divide by zero or spin.
  static constexpr int kMinIntervalTime = 1;
  static constexpr float kMinScoreSoundTime = 0.01f;

  int testValueTween3 = 0;
  int testValueTween = 0;
  int testValueTween2 = 0;
  /// The value counted toward, and the value shown now.
  int trueValue = 0;
  int displayValue = 0;
  /// Milestones; the last is the target value.
  std::vector<int> targets;
  /// The last claimed target; -1 is none.
  int claimedTarget = -1;
  /// Milliseconds between counting steps.
  int intervalTime = 10;
  /// Seconds a large count takes; small ones step by 1.
  float maxTimeTween = 0.3f;
  /// Ticks while counting; 0 is none.
  int scoreSound = 0;
  SetTargetData setTargetData;
  /// When set, each enable counts from 0 to this property's value.
  engine::Ref<BaseIndexPropertySource> tweenOnEnable;
  /// Seconds between ticks.
  float scoreSoundTime = 0.2f;
  /// Decreases show at once.
  bool instantSub = true;
  ProgressList targetProgressScript;
  IndexBindingList targetIndexScript;
  ToggleList claimedToggles;
  engine::Ref<IndexBindingScript> triggerClaimTarget;
  std::vector<engine::Ref<TweenDisplayScriptComponent>> components;
  IndexBindingList displayValueBindings;
  ProgressIntList intProgresses;
  ToggleList onFinishAllTargets;
  /// Called with true when the last target is claimed.
  std::function<void(bool)> onFinish;

  /// The last target; 0 without targets.
  int TargetValue() const { return targets.empty() ? 0 : targets.back(); }
  int TrueValue() const { return trueValue; }

  /// Adds `val` and counts toward it; the seconds the count takes, 0 when shown at once.
  virtual float DoAdd(int val);
  /// Counts to `val` (the value callback is cleared).
  virtual float TweenTo(int val);
  /// Counts to `val`, giving every shown value to `onUpdate`.
  virtual float TweenToWithAction(int val, std::function<void(int)> onUpdate);
  /// Stops counting and shows `value` at once.
  virtual void SetTo(int value);
  /// Set, Add or TweenTo; another kind is a std::out_of_range.
  virtual float Handler(TweenCommand command);
  /// Raises the shown value (not the true one) to `data`.
  void SetMax(int data);
  void SetIntervalTime(int milliseconds) { intervalTime = milliseconds; }
  virtual void ResetValue(int value);
  virtual void ResetValue2(int value);
  virtual void ResetValue3(int value);
  /// The value callback, the drawing, then ProgressInt.
  void SetValue();
  /// The int progresses and the display bindings get `i`.
  virtual void ProgressInt(int i);
  virtual void SetDisplayValue(int value) = 0;

  void SetTarget(int data);
  void SetTargets(const std::vector<int>& data);
  void Inject(const std::vector<int>& data) { Inject(data, trueValue); }
  void Inject(const std::vector<int>& data, int initValue);
  void SetAll(const std::vector<int>& data, int initValue, int claimed, bool checkFinishTarget);
  virtual void SetClaimed(int claimed);
  /// Claims at most one more reached target.
  void CheckFinishTarget();

  /// The first time, the view's kernel-loaded step; every time, the targets again from setTargetData.
  void CheckKernelLoaded() override;

 protected:
  void OnEnable() override;
  /// Ends the timers; the display stays where it stopped.
  void OnDisable() override;

  void DisposeTimers();
  void UpdateClaimed();
  /// trueValue + val in 64 bits, clamped to the int range.
  int AddClamped(int val) const;

  std::function<void(int)> _onValueUpdate;

 private:
  rx::Disposable _soundDisposable;
  rx::Disposable _scoreTweenDisposable;
};

/// What TweenDisplayText shows for one value instead of the number.
struct ExcludeCase {
  int value = -100;
  std::string text = ".";
};

class TweenDisplayText : public TweenDisplayScript {
 public:
  TOVAN_TYPE(TweenDisplayText, TweenDisplayScript)

  ExcludeCase excludeCase;
  engine::Ref<engine::ui::Text> text;
  std::string displayFormat = "{0}";
  std::string toStringFormat = "D4";

  /// The exclusion text, else displayFormat with the value written by toStringFormat.
  void SetDisplayValue(int value) override;
  std::string DisplayText(int value) const;
};

}  // namespace tovan
