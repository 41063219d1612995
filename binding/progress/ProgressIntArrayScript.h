// ProgressIntArrayScript: a value tracked across ascending milestones: the milestone in play (the first not yet
// passed or not yet claimed), the value within it and texts of the whole, the fragment and the milestone.
#pragma once

#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan {

class ProgressIntArrayScript : public ProgressScriptInt {
 public:
  TOVAN_TYPE(ProgressIntArrayScript, ProgressScriptInt)

  /// One flag per milestone; a milestone without one counts as not claimed.
  std::vector<bool> claimed;
  /// "value/last milestone".
  engine::Ref<engine::ui::TextGraphic> txtProgress;
  /// "fragment/span" of the milestone in play.
  engine::Ref<engine::ui::TextGraphic> txtFragmentProgress;
  /// "value/milestone in play".
  engine::Ref<engine::ui::TextGraphic> txtProgressByCurrentTarget;
  /// Receive fragment / span (0 for a span of 0).
  ProgressList fragmentProgresses;

  /// The milestone in play.
  int CurrentIndex() const { return _currentIndex; }
  const std::vector<int>& Targets() const { return _targets; }

  /// The last milestone, or -1 without one.
  int Target() const override;
  /// The single milestone `target`.
  void SetTarget(int target) override;
  /// Ascending milestones, none of them claimed.
  virtual void SetTargets(std::vector<int> targets);
  virtual void SetClaimed(std::vector<bool> flags);
  /// Nothing while the last milestone is 0 or less.
  void Trigger(int value) override;

 private:
  bool IsClaimed(std::size_t index) const { return index < claimed.size() && claimed[index]; }

  std::vector<int> _targets;
  int _currentIndex = 0;
};

}  // namespace tovan
