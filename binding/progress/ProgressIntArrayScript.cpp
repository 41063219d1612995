// ProgressIntArrayScript: the milestone in play.
#include "binding/progress/ProgressIntArrayScript.h"

#include <utility>

#include "platform/core/Format.h"

namespace tovan {

namespace {

// Keeps the milestones and their claimed flags, and on each value picks the milestone in play,
// from which the texts and the fragment bars are filled. Targets must be set before flags, because
// setting targets clears the flags.
void Show(const engine::Ref<engine::ui::TextGraphic>& text, int part, int whole) {
  if (text) text->SetText(engine::Format("{0}/{1}", part, whole));
}

}  // namespace

int ProgressIntArrayScript::Target() const { return _targets.empty() ? -1 : _targets.back(); }

void ProgressIntArrayScript::SetTarget(int target) {
  ProgressScriptInt::SetTarget(target);
  SetTargets({target});
}

void ProgressIntArrayScript::SetTargets(std::vector<int> targets) {
  claimed.assign(targets.size(), false);
  _targets = std::move(targets);
}

void ProgressIntArrayScript::SetClaimed(std::vector<bool> flags) { claimed = std::move(flags); }

void ProgressIntArrayScript::Trigger(int value) {
  // This also covers an empty list, whose Target() is -1, so the size minus one below cannot wrap.
  if (Target() <= 0) return;
  Show(txtProgress, value, Target());
  std::size_t index = _targets.size() - 1;
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    // With milestones 10, 30, 60, the first two claimed and a value of 35, the third is in play
    // and shows 5/30. When all are passed and claimed, the last one stays in play.
    if (value < _targets[i] || !IsClaimed(i)) {
      index = i;
      break;
    }
  }
  _currentIndex = static_cast<int>(index);
  const int previous = index > 0 ? _targets[index - 1] : 0;
  const int fragment = value - previous;
  const int span = _targets[index] - previous;
  Show(txtFragmentProgress, fragment, span);
  Show(txtProgressByCurrentTarget, value, _targets[index]);
  const float fraction = ProgressFraction(fragment, span);
  for (const auto& progress : fragmentProgresses) {
    if (progress) progress->OnChanged(fraction);
  }
}

}  // namespace tovan
