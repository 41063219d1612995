// BaseBoardArranger: lays a grid of child items out around the board centre, scaled to fit between two markers.
#pragma once

#include <algorithm>
#include <vector>

#include "common/extensions/SceneObjectExtensions.h"
#include "common/grid/Point.h"
#include "common/grid/PointGetPosition.h"
#include "common/grid/PointParameter.h"
#include "common/grid/PointSetting.h"
#include "kernel/view/ISetPos.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// T is a component that places itself (ISetPos).
template <class T>
class BaseBoardArranger : public engine::Behaviour {
 public:
  TOVAN_TYPE(BaseBoardArranger, engine::Behaviour)

  /// The board-centred position of the last arrangement.
  engine::Vector3 CenteredPoint;
  PointSetting data;
  std::vector<T*> items;
  /// Whose first-born children are the items; this object when empty.
  engine::Ref<engine::Transform> container;
  /// When both are set, the board is scaled to fit between their world positions.
  engine::Ref<engine::Transform> minPosScale;
  engine::Ref<engine::Transform> maxPosScale;
  /// An inspector test value.
  int testFunction = 0;

  void Setup(const PointSetting& setting) { data = setting; }
  void Arrange1(int unit) { Arrange(engine::Vector2Int(unit, unit)); }

  /// The T of every first-born child of the container, inactive ones included.
  void LoadChildren() {
    engine::Transform* parent = container ? container.Get() : transform();
    items.clear();
    for (T* item : TovanExtensions::GetComponentsInFirstBornChildren<T>(parent, false)) items.push_back(item);
  }

  /// Places size.x columns by size.y rows of items, column by column; the items beyond them stay hidden.
  void Arrange(engine::Vector2Int size) {
    LoadChildren();
    for (T* item : items) item->gameObject()->SetActive(false);
    CenteredPoint = PointGetPosition::GetBoardCenteredPosition(data, size);
    float scale = FitScale(Point(size.x + 1, size.y + 1).GetPos(data));
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    std::size_t i = 0;
    for (int col = 0; col < size.x; ++col) {
      for (int row = 0; row < size.y; ++row, ++i) {
        if (i >= items.size()) continue;
        items[i]->gameObject()->SetActive(true);
        PointParameter cell(col, row);
        cell.SetEnum(-1, 0);
        static_cast<ISetPos*>(items[i])->SetPos(cell, CenteredPoint);
      }
    }
  }

 private:
  /// The uniform scale that fits a board reaching `extent` between the markers; 1 without both markers, or for a
  /// board of no extent (a zero cell distance), which no scale could fit.
  float FitScale(engine::Vector3 extent) const {
    if (!minPosScale || !maxPosScale || extent.x == 0.0f || extent.y == 0.0f) return 1.0f;
    engine::Vector3 min = minPosScale->position();
    engine::Vector3 max = maxPosScale->position();
    return std::min((max.x - min.x) / extent.x, (max.y - min.y) / extent.y);
  }
};

}  // namespace tovan
