// GridLayoutSizeByResolution: the cell size and padding of the grid layout on the same object, by aspect.
#pragma once

#include <vector>

#include "platform/engine/ui/LayoutGroup.h"
#include "platform/math/Vector2.h"
#include "widgets/BaseAdjustByResolution.h"

namespace tovan {

struct GridLayoutSizeApply : ResolutionAdjustApply {
  engine::Vector2 cellSize{100.0f, 100.0f};
  engine::ui::RectOffset padding;
  /// Recorded, not applied.
  engine::Vector2 spacing;
};

class GridLayoutSizeByResolution : public BaseAdjustByResolution<GridLayoutSizeApply> {
 public:
  TOVAN_TYPE(GridLayoutSizeByResolution, BaseAdjustByResolution<GridLayoutSizeApply>)

  std::vector<GridLayoutSizeApply> conditions;

  std::vector<GridLayoutSizeApply>& Records() override { return conditions; }
  void DoApply(const GridLayoutSizeApply& record) override;
  void AddCurrentAdjust() override;
  void ModifyCondition(GridLayoutSizeApply& record) override;
};

}  // namespace tovan
