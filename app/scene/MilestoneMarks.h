// MilestoneMarks: the marks of the achievements' milestone bar, one per milestone of the settings in use, made as the
// bar first wakes, so that a remote settings text in use from this start, whatever milestones it brings, is drawn.
#pragma once

#include "economy/quests/AchievementProgressBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace Mobrix {

class MilestoneMarks : public engine::Behaviour {
 public:
  TOVAN_TYPE(MilestoneMarks, engine::Behaviour)

  /// The bar the marks serve: on the same object, attached after this, so that its registration finds them.
  engine::Ref<tovan::AchievementProgressBar> bar;
  /// Where the marks go, one column each, over a track from the first mark's centre to the last's.
  engine::Ref<engine::ui::RectTransform> row;

 protected:
  void Awake() override;
};

}  // namespace Mobrix
