// PointBindingScript: a grid cell pushed as its column and its row to two lists of int bindings; the combine-text
// kind also names the cell from a text per column and per row.
#pragma once

#include <string>
#include <vector>

#include "common/grid/Point.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextGraphic.h"
#include "platform/math/Vector2Int.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class PointBindingScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PointBindingScript, BaseFrameworkView)

  IndexBindingList bindCols;
  IndexBindingList bindRows;

  /// The last cell.
  const tovan::Point& Point() const { return _point; }

  /// Keeps the cell, its column to bindCols and its row to bindRows.
  virtual void OnChanged(const tovan::Point& point);

 private:
  tovan::Point _point;
};

class PointBindingScriptCombineText : public PointBindingScript {
 public:
  TOVAN_TYPE(PointBindingScriptCombineText, PointBindingScript)

  engine::Ref<engine::ui::TextGraphic> textMesh;
  std::string separated;
  std::vector<std::string> textBindCols;
  std::vector<std::string> textBindRows;
  /// The last cell shown.
  engine::Vector2Int test;

  /// The base, then the text: the column's text, `separated`, the row's text. Each index is held within its list
  /// (below 0 the first entry, past the end the last); an empty list gives no text for its part.
  void OnChanged(const tovan::Point& point) override;
  /// Developer aid: OnChanged with the cell (vec.x, vec.y).
  void Test(engine::Vector2Int vec) { OnChanged(tovan::Point(vec.x, vec.y)); }
};

}  // namespace tovan
