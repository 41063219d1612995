// The animation members of the int binding: the value fires animator triggers, switches animators off below a
// level, or hands its index to animators; IndexBindingRectChange applies a recorded rectangle.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/RectCopy.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

using RxAnimatorList = std::vector<engine::Ref<BaseRxAnimator>>;

struct TriggerAnimationItem {
  std::string name;
  int value = 0;
};

/// Every item whose value is v fires its trigger.
class IndexBindingTriggerAnimation : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingTriggerAnimation, IndexBindingScript)
  engine::Ref<engine::Animator> animator;
  std::vector<TriggerAnimationItem> items;
  void OnValueChanged(int computedValue) override;
};

/// Each condition's animators are switched off while v is below its condition.
class IndexBindingTurnOffAnimator : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingTurnOffAnimator, IndexBindingScript)
  struct TurnOnAnimationCondition {
    int condition = 0;
    RxAnimatorList animators;
  };
  std::vector<TurnOnAnimationCondition> conditions;
  void OnValueChanged(int computedValue) override;
};

/// SetIndex(v) on every animator.
class IndexBindingSetIndex : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSetIndex, IndexBindingScript)
  RxAnimatorList animators;
  void OnValueChanged(int computedValue) override;
};

/// The same as IndexBindingSetIndex under its other scene name.
class IndexBindingSetAnimatorIndex : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSetAnimatorIndex, IndexBindingScript)
  RxAnimatorList anims;
  void OnValueChanged(int computedValue) override;
};

/// rectCopies[v] applied to the rectangle.
class IndexBindingRectChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingRectChange, IndexBindingScript)
  engine::Ref<engine::ui::RectTransform> rectTransform;
  std::vector<RectCopy> rectCopies;
  int testCopy = 0;
  int testApply = 0;
  /// A value outside the list is an out-of-range error that changes nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(rectCopies.size()); }
  /// Set-up: stores the current rectangle at `index`, appending past the end.
  void Copy(int index);
};

}  // namespace tovan
