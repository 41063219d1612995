// NotchAdjustByResolution: the notch bars: a top and a bottom band, each a recorded fraction of the screen height
// per aspect, with the screens' rectangles kept between them.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/BaseAdjustByResolution.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

struct NotchAnchorApply : ResolutionAdjustApply {
  /// The fraction of the screen height each bar takes.
  float NotchRate = 0.075f;
};

class NotchAdjustByResolution : public BaseAdjustByResolution<NotchAnchorApply> {
 public:
  TOVAN_TYPE(NotchAdjustByResolution, BaseAdjustByResolution<NotchAnchorApply>)

  engine::Ref<engine::ui::RectTransform> NotchTop;
  engine::Ref<engine::ui::RectTransform> NotchBottom;
  /// Kept between the bars.
  std::vector<engine::Ref<engine::ui::RectTransform>> Screens;
  std::vector<NotchAnchorApply> Conditions;

  std::vector<NotchAnchorApply>& Records() override { return Conditions; }
  void DoApply(const NotchAnchorApply& record) override;
  void AddCurrentAdjust() override;
  void ModifyCondition(NotchAnchorApply& record) override;

 private:
  /// 1 - the top bar's lower edge, to 3 decimals (halves to even).
  float CurrentRate() const;
};

}  // namespace tovan
