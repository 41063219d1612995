// ListActionScriptInvoker: the list and the sequence routine.
#include "animation/base/ListActionScriptInvoker.h"

#include <tuple>

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

namespace {

/// Holds only what it was given, so it can outlive the invoker; animators that went meanwhile are skipped.
engine::Routine PlayInTurn(std::vector<engine::Ref<BaseRxAnimator>> animators, float delay, float gap) {
  // Hiding the whole list before the first wait keeps a later animator from being seen ahead of
  // its turn.
  for (const auto& animator : animators) {
    if (animator) animator->gameObject()->SetActive(false);
  }
  co_await engine::WaitForSeconds{delay};
  for (const auto& animator : animators) {
    if (animator) {
      animator->gameObject()->SetActive(true);
      animator->Animator_In();
    }
    // The gap lies outside the check, so an animator that has gone still takes up its turn. With a
    // delay of 1, a gap of 0.5 and three animators, the third starts at 2 seconds even if the
    // second has gone.
    co_await engine::WaitForSeconds{gap};
  }
}

}  // namespace

std::vector<engine::Ref<BaseRxAnimator>> ListActionScriptInvoker::Animators() const {
  std::vector<engine::Ref<BaseRxAnimator>> animators = InitAnimator;
  engine::Transform* parent = AddedAnimatorParent.Get();
  // Only the parent's own active flag counts here; an inactive ancestor does not drop the
  // children.
  if (parent && parent->gameObject()->activeSelf()) {
    for (BaseRxAnimator* animator : TovanExtensions::GetComponentsInFirstBornChildren<BaseRxAnimator>(parent, true)) {
      animators.emplace_back(animator);
    }
  }
  return animators;
}

void ListActionScriptInvoker::StartAction() {
  // The routine gets copies rather than this object, so later changes to the list, Delay or Gap do
  // not reach a sequence already started.
  std::vector<engine::Ref<BaseRxAnimator>> animators = Animators();
  float delay = Delay;
  float gap = Gap;
  std::ignore = rx::FromCoroutine([animators, delay, gap] {
                  return PlayInTurn(animators, delay, gap);
                }).Subscribe([](const rx::Unit&) {});
}

void ListActionScriptInvoker::Prepare() {
  for (const auto& animator : Animators()) {
    if (animator) animator->ResetAnimation(false);
  }
}

}  // namespace tovan
