// RxSequenceAnimator2: an animator whose In walks a list of nodes, each one action: place, move, scale or rotate
// the object, switch toggles, feed progress displays, start other animators, or move toward a scene object or an
// injected point. The list may loop while the object is active; nodes may run in the first pass only; a caller may
// pick one of the alternative lists for a run. Everything runs on game time.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseActionScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "animation/base/RxAnimator.h"
#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "animation/sequence/RxSetPosAnimator.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"

namespace tovan {

TOVAN_ENUM(RxSequenceAction2, int, SetPosition = 0, Move = 1, ScaleTo = 2, RotateTo = 3, TriggerActionTrue = 4,
           TriggerActionFalse = 5, MoveToTarget = 6, MoveToInject = 7, TriggerInjectScript = 8, RunProgressScript = 9,
           SetProgressScript = 10, StartAnimation = 11)

/// One node.
struct RxSequenceNode2 {
  RxSequenceAction2 action = RxSequenceAction2::SetPosition;
  /// Game seconds waited before and after the action, when positive.
  float delayBefore = 0.0f;
  float delayAfter = 0.0f;
  /// Game seconds of a timed action; 0 or less takes effect at once.
  float time = 0.0f;
  /// A timed action first jumps to `startValue`.
  bool setStartValue = false;
  engine::Vector3 startValue;
  /// The end value, the offset added to a target, or (x) a progress value.
  engine::Vector3 value3;
  /// x: the index into the array the action uses; y: the injected value of TriggerInjectScript.
  engine::Vector3Int indexes;
  /// Runs in the first pass of a run only.
  bool once = false;
  /// RunProgressScript: the index into `curves`; negative for a straight ramp.
  int curve = -1;
};

struct RxSequenceNode2Collection {
  /// An editor label.
  std::string key;
  std::vector<RxSequenceNode2> nodes;
};

class RxSequenceAnimator2 : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxSequenceAnimator2, BaseRxAnimator)

  /// Repeats the list while the object is active in the scene.
  bool loop = true;
  /// Kept with the data; not read.
  std::vector<RxSequenceNode2> nodes;
  /// The main list (choice 0); choice k plays otherActions[k - 1].
  RxSequenceNode2Collection action;
  std::vector<RxSequenceNode2Collection> otherActions;
  std::vector<engine::AnimationCurve> curves;
  /// MoveToTarget's targets when the object moves itself, and when `rt` moves.
  std::vector<engine::Ref<engine::Transform>> targets;
  std::vector<engine::Ref<engine::ui::RectTransform>> rtTargets;
  ToggleList triggers;
  std::vector<engine::Ref<RxSetPosAnimator>> triggersPos;
  ProgressList progressScripts;
  /// Kept with the data; not read.
  std::vector<engine::Ref<BaseBooleanActionScript>> actionScripts;
  /// Deactivated by TurnOff.
  std::vector<engine::Ref<engine::GameObject>> turnOffs;
  std::vector<engine::Ref<RxAnimator>> anims;
  /// When set, MoveToTarget and MoveToInject move this rectangle's anchored position.
  engine::Ref<engine::ui::RectTransform> rt;
  /// SetPosition, Move and MoveToInject on the object use the local position, else the world position.
  bool isLocalPos = false;
  int testsequence = 0;

  /// The chosen list; none for a choice past the alternatives.
  const RxSequenceNode2Collection* Node() const;
  const std::vector<engine::Ref<engine::Transform>>& Targets() const { return targets; }
  /// Stores the values the inject actions read; returns this animator for a play call.
  RxSequenceAnimator2* Inject(std::vector<engine::Vector3> values);
  const std::vector<engine::Vector3>& InjectValues() const { return _injectValues; }
  /// Plays the main list.
  void Animator_In() override;
  /// Plays list `overrideNode`; the choice stays until the next Animator_In.
  void Animator_In2(int overrideNode);
  /// Hides the object, then every object of `turnOffs`.
  void TurnOff();

  bool HasIn() const override { return true; }
  bool HasOut() const override { return true; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

 private:
  /// Whether every index and array the node's action reads is there.
  bool Valid(const RxSequenceNode2& node) const;
  engine::Routine Perform(const RxSequenceNode2& node);
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 position);

  int _overrideNode = 0;
  std::vector<engine::Vector3> _injectValues;
};

}  // namespace tovan
