/*
 * Copies grid layout settings both ways: from a record to the grid on the same object, and from
 * that grid into a new or existing record.
 */
#include "widgets/GridLayoutSizeByResolution.h"

#include "platform/engine/ui/GridLayoutGroup.h"

namespace tovan {

void GridLayoutSizeByResolution::DoApply(const GridLayoutSizeApply& record) {
  engine::ui::GridLayoutGroup* grid = GetComponent<engine::ui::GridLayoutGroup>();
  if (!grid) return;
  grid->cellSize = record.cellSize;
  grid->padding = record.padding;
}

void GridLayoutSizeByResolution::AddCurrentAdjust() {
  // The record is appended even when the object has no grid, and then keeps its default sizes. The
  // reference holds only until the vector grows again.
  GridLayoutSizeApply& record = conditions.emplace_back();
  record.aspect = MainCameraAspect();
  ModifyCondition(record);
}

void GridLayoutSizeByResolution::ModifyCondition(GridLayoutSizeApply& record) {
  const engine::ui::GridLayoutGroup* grid = GetComponent<engine::ui::GridLayoutGroup>();
  if (!grid) return;
  record.cellSize = grid->cellSize;
  record.padding = grid->padding;
  record.spacing = grid->spacing;
}

}  // namespace tovan
