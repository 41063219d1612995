// ListActionScriptInvoker: plays a list of animators one after another: all hidden first, then each shown and
// played in after the one before, with a wait before the first and a gap after each.
#pragma once

#include <vector>

#include "animation/base/BaseActionScript.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;

class ListActionScriptInvoker : public BaseActionScript {
 public:
  TOVAN_TYPE(ListActionScriptInvoker, BaseActionScript)

  /// Played first, in order.
  std::vector<engine::Ref<BaseRxAnimator>> InitAnimator;
  /// Its direct children's animators follow, in child order (none while it is inactive).
  engine::Ref<engine::Transform> AddedAnimatorParent;
  /// Seconds of game time before the first animator.
  float Delay = 0.0f;
  /// Seconds of game time after each animator is started.
  float Gap = 0.0f;

  using BaseActionScript::StartAction;
  /// Starts the sequence; it runs to its end whatever happens to the invoker.
  void StartAction() override;
  /// Resets every animator of the list.
  void Prepare() override;

  /// The animators to play, built anew on each call.
  std::vector<engine::Ref<BaseRxAnimator>> Animators() const;
};

}  // namespace tovan
