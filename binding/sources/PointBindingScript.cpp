// PointBindingScript and its combine-text kind.
#include "binding/sources/PointBindingScript.h"

#include <algorithm>

#include "common/extensions/TimingExtensions.h"

namespace tovan {

namespace {

/// The entry at `index` held within the list; none for an empty list.
std::string Held(const std::vector<std::string>& texts, int index) {
  if (texts.empty()) return {};
  return texts[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(texts.size()) - 1))];
}

}  // namespace

void PointBindingScript::OnChanged(const tovan::Point& point) {
  _point = point;
  TovanExtensions::OnChanged(bindCols, point.col);
  TovanExtensions::OnChanged(bindRows, point.row);
}

void PointBindingScriptCombineText::OnChanged(const tovan::Point& point) {
  PointBindingScript::OnChanged(point);
  if (textMesh) textMesh->SetText(Held(textBindCols, point.col) + separated + Held(textBindRows, point.row));
  test = engine::Vector2Int(point.col, point.row);
}

}  // namespace tovan
