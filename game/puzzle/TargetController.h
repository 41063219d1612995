// TargetController: the level's collection goals, one picture with a remaining count per target; the board counts
// them down as objects are collected.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/BindingReactiveProperty.h"
#include "binding/animators/TweenDisplayScript.h"
#include "game/puzzle/ObjectKey.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/SerialDisposable.h"

namespace Mobrix {

class TargetItem : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(TargetItem, tovan::BaseFrameworkView)

  /// Seconds before a finished item shrinks, and how long the shrink takes.
  static constexpr float kFinishDelay = 0.5f;
  static constexpr float kShrinkTime = 0.2f;

  rx::BoolReactiveProperty active;
  engine::Ref<tovan::TweenDisplayText> tweenText;
  tovan::BoolBindingReactiveProperty finish;
  engine::Ref<engine::ui::Image> avatar;
  engine::Ref<engine::GameObject> flipGo;
  engine::Ref<tovan::BaseRxAnimator> flip;
  std::vector<engine::Ref<engine::GameObject>> onFocus;

  bool Active() const { return active.Value(); }
  /// Shows or hides the item with the flag.
  void SetActive(bool on);
  bool IsFinish() const { return !Active() || _current <= 0; }
  int Current() const { return _current; }
  const ObjectDescriptor& Key() const { return _key; }

  /// Counts `count` of `descriptor`: a fresh, unfocused, uncovered item at full size.
  void SetKey(const ObjectDescriptor& descriptor, int count);
  /// Counts `minus` of `key` off, never below 0; running out finishes the item once and hides it.
  void Minus(const ObjectKey& key, int minus);
  /// Shows or hides the focus marks; focusing a covered item turns its cover up.
  void SetFocus(bool on);
  void SetFlip();
  void UpdateDisplay();

 protected:
  void Register() override;

 private:
  int _current = 0;
  ObjectDescriptor _key;
  rx::SerialDisposable _hide;
};

/// One goal of a level: the object to collect and how many.
struct TargetCondition {
  ObjectDescriptor key;
  int count = 0;
};

class TargetController : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(TargetController, tovan::BaseFrameworkView)

  std::vector<engine::Ref<TargetItem>> targets;

  /// Target i counts condition i; targets past the conditions go inactive.
  void SetData(const std::vector<TargetCondition>& conditions);
  /// The first active target with a count left; none otherwise.
  TargetItem* FirstUnfinished() const;
  bool IsFinish() const;
  int CountActive() const;
  /// The keys of the active targets with a count left, in order.
  std::vector<ObjectDescriptor> FindUnfinishedTarget() const;
  void Minus(const ObjectKey& key, int minus);
  void SetFlipAll();
  void FocusOn(const ObjectKey& key);
};

}  // namespace Mobrix
