// BaseActionScript: self-start at creation or enable, and the delayed start by index.
#include "animation/base/BaseActionScript.h"

#include "common/extensions/TimingExtensions.h"

namespace tovan {

void BaseActionScript::StartAction(int index) {
  setIndex = index;
  if (delayAction > 0.0f) {
    StartDelayed();
    return;
  }
  StartAction();
}

void BaseActionScript::StartWithDelay(int index) {
  setIndex = index;
  StartDelayed();
}

void BaseActionScript::StartDelayed() {
  // Not cancelled by a later call or a disable, but tied to the script so it never fires after it is gone.
  TovanExtensions::Timer(
      delayAction, [this] { StartAction(); }, *this);
}

void BaseActionScript::Awake() {
  BaseFrameworkView::Awake();
  if (applyWhen == AutoApplyWhen::Awake) StartAction();
}

void BaseActionScript::OnEnable() {
  // The registration step again: it registers and reports kernel-loaded at most once per view.
  BaseFrameworkView::Awake();
  if (applyWhen == AutoApplyWhen::Enable) StartAction();
}

void BaseBooleanActionScript::StartAction(bool value) {
  for (const auto& other : others) {
    if (other) other->StartAction(value);
  }
}

}  // namespace tovan
