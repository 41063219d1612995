#include "game/puzzle/LevelGenerator.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>

#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/ObjectView.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/GameObject.h"

namespace Mobrix {

std::vector<ObjectDescriptor> LevelGenerator::Capture(const std::vector<ObjectView*>& views, bool randomColor) {
  std::vector<ObjectDescriptor> items;
  for (const ObjectView* view : views) {
    items.push_back(view->GetDescriptor());
    if (randomColor) items.back().color = 0;
  }
  return items;
}

void LevelGenerator::LoadFromScene(engine::Transform& root) {
  std::vector<ObjectView*> views;
  for (ObjectView* view : root.gameObject()->GetComponentsInChildren<ObjectView>(false))
    if (!view->Ignore()) views.push_back(view);
  tempLevel.items = Capture(views, randomColor);
}

void LevelGenerator::InitTempLevel() {
  BoardSetup& board = Host()->Board();
  board.ReturnAll();
  _vehicleViews.clear();
  for (const ObjectDescriptor& item : tempLevel.items) {
    ObjectView* view = board.Rent(item);
    if (view == nullptr) continue;
    view->SetData(item);
    if (auto* vehicle = dynamic_cast<VehicleView*>(view)) {
      view->gameObject()->SetName("Car" + std::to_string(_vehicleViews.size()));
      view->transform()->SetAsFirstSibling();
      _vehicleViews.emplace_back(vehicle);
    }
  }
}

void LevelGenerator::ChangeColor(int c) {
  int vehicle = 0;
  for (ObjectDescriptor& item : tempLevel.items) {
    if (item.type != ObjectType::Car) continue;
    if (vehicle++ != carIndex) continue;
    item.color = c + 1;
    const auto built = static_cast<std::size_t>(carIndex);
    if (built < _vehicleViews.size() && _vehicleViews[built]) {
      // The descriptor too, so a later capture reads the new colour back.
      _vehicleViews[built]->descriptor.color = item.color;
      _vehicleViews[built]->ChangeColor(item.color);
    }
    return;
  }
}

}  // namespace Mobrix

#endif
