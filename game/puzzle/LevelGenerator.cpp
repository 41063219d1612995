/*
 * Edits one level around a shared working copy, tempLevel. LoadLevel fills it from the list,
 * InitTempLevel builds it on the board, the captures read the board back into it, and SaveLevel or
 * PlayTempLevel hands it on. Loading and saving do not touch the board, so InitTempLevel has to
 * follow LoadLevel for the level to be seen. Routes take a similar detour through currentPath,
 * which reaches the level only with SavePath.
 */
#include "game/puzzle/LevelGenerator.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "animation/base/BaseRxAnimator.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelListEdits.h"
#include "game/puzzle/ObjectView.h"
#include "game/puzzle/RouteGizmos.h"
#include "game/puzzle/VehicleView.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Mobrix {

namespace {

// The sign is checked before the cast because -1 would turn into a huge unsigned index, which
// SavePath would take as a request to append.
std::size_t Slot(int index, const char* what) {
  if (index < 0) throw std::out_of_range(what);
  return static_cast<std::size_t>(index);
}

}  // namespace

int LevelGenerator::Count() const { return database ? static_cast<int>(database->levels.size()) : 0; }

void LevelGenerator::LoadLevel(int index) {
  if (!database) throw std::out_of_range("LoadLevel: no level list");
  tempLevel = database->levels.at(Slot(index, "LoadLevel")).Clone2();
}

bool LevelGenerator::SaveLevel(int index) {
  if (!database) {
    engine::Debug::LogError("SaveLevel: no level list", this);
    return false;
  }
  // The namespace is spelled out because the plain name would find this member function, not the
  // free one.
  return Mobrix::SaveLevel(*database, tempLevel, index);
}

std::vector<ObjectDescriptor> LevelGenerator::Capture(const std::vector<ObjectView*>& views, bool randomColor) {
  std::vector<ObjectDescriptor> items;
  for (const ObjectView* view : views) {
    items.push_back(view->GetDescriptor());
    // Only the captured copy is reset; the view on the board keeps its own descriptor.
    if (randomColor) items.back().color = 0;
  }
  return items;
}

void LevelGenerator::Capture(const std::vector<ObjectView*>& views) {
  // The descriptors must be read before InitTempLevel runs, since that returns the captured views
  // to their pools.
  tempLevel.items = Capture(views, randomColor);
  // The scene always plays here, so the captured level is built at once: the board then stands exactly on its cells.
  InitTempLevel();
}

void LevelGenerator::LoadFromPool() { Capture(Host()->Board().objects.GetActives()); }

void LevelGenerator::LoadFromScene(engine::Transform& root) {
  std::vector<ObjectView*> views;
  // Views flagged to be ignored are left out here, whereas LoadFromPool takes every active view.
  for (ObjectView* view : root.gameObject()->GetComponentsInChildren<ObjectView>(false))
    if (!view->Ignore()) views.push_back(view);
  Capture(views);
}

void LevelGenerator::InitTempLevel() {
  BoardSetup& board = Host()->Board();
  // Lanes stay: only the board's objects go back.
  board.objects.ReturnAll();
  // The returned vehicles may be rented again for other items, so the old references are dropped
  // before the list is refilled.
  _vehicleViews.clear();
  for (const ObjectDescriptor& item : tempLevel.items) {
    ObjectView* view = board.Rent(item);
    // An item that gets no view is skipped on the board but stays in tempLevel.
    if (view == nullptr) continue;
    view->SetData(item);
    // An editing board shows every object as it stands after its entry, not mid-way through it.
    if (auto* animator = view->GetComponent<tovan::BaseRxAnimator>()) animator->SetAtIn(false);
    if (auto* vehicle = dynamic_cast<VehicleView*>(view)) {
      view->gameObject()->SetName("Car" + std::to_string(_vehicleViews.size()));
      // Each vehicle goes in front of the ones before it, so under one parent three of them end up
      // as Car2, Car1, Car0.
      view->transform()->SetAsFirstSibling();
      _vehicleViews.emplace_back(vehicle);
    }
  }
}

void LevelGenerator::PlayTempLevel() {
  Mobrix::GameController* controller = CurrentGameView::GameController();
  if (controller == nullptr) {
    engine::Debug::LogError("PlayTempLevel: no game controller", this);
    return;
  }
  controller->StartLevel(tempLevel);
}

ObjectView* LevelGenerator::Rent(int /*index*/) {
  ObjectView* view = Host()->Board().Rent(key);
  if (view == nullptr) return nullptr;
  view->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  // Without a controller the view is still returned, just not registered with one.
  if (Mobrix::GameController* controller = CurrentGameView::GameController()) controller->AddObject(*view);
  return view;
}

void LevelGenerator::ChangeColor(int c) {
  int vehicle = 0;
  for (ObjectDescriptor& item : tempLevel.items) {
    if (item.type != ObjectType::Car) continue;
    // The counter advances for every vehicle, matched or not. With an obstacle followed by two
    // cars, carIndex 1 picks the third item.
    if (vehicle++ != carIndex) continue;
    // Stored colours are one higher than the argument because 0 means a random pick: c = 2 stores
    // 3.
    item.color = c + 1;
    const auto built = static_cast<std::size_t>(carIndex);
    // Before the first InitTempLevel the list is empty, and then only the level data changes.
    if (built < _vehicleViews.size() && _vehicleViews[built]) {
      // The descriptor too, so a later capture reads the new colour back.
      _vehicleViews[built]->descriptor.color = item.color;
      _vehicleViews[built]->ChangeColor(item.color);
    }
    return;
  }
}

void LevelGenerator::AddPoint(int i) {
  Slot(i, "AddPoint");
  const engine::Transform* board = Host()->Board().objects.container.Get();
  const engine::Vector3 position = transform()->position();
  // The tool's position is turned into the board's local space first, so a moved or rotated board
  // still gives the right cell.
  currentPath.SetPoint(i, Host()->GetPoint(board != nullptr ? board->InverseTransformPoint(position) : position));
}

void LevelGenerator::LoadPath() { currentPath = tempLevel.paths.at(Slot(pathIndex, "LoadPath")).Clone(); }

void LevelGenerator::SavePath() {
  const std::size_t index = Slot(pathIndex, "SavePath");
  if (index < tempLevel.paths.size()) {
    tempLevel.paths[index] = currentPath.Clone();
  } else {
    // An index past the end does not leave a gap: with two routes, pathIndex 5 stores the route as
    // number 2, and pathIndex stays 5.
    tempLevel.paths.push_back(currentPath.Clone());
  }
}

void LevelGenerator::LogCustomInt(int value) {
  CurrentGameView::LogCustomInt(value);
  const engine::Vector2 turned = rotateVector2(engine::Vector2(1.0f, 3.0f), static_cast<float>(value));
  engine::Debug::Log(engine::Format("({0}, {1})", turned.x, turned.y), this);
}

engine::Vector2 LevelGenerator::rotateVector2(const engine::Vector2& vector, float angle) {
  // For (1, 3) and 90 degrees: atan2 gives about 71.57 degrees, the sum is 161.57, and the result
  // is about (-0.95, 0.32).
  const float radians = std::atan2(vector.y, vector.x) + angle * std::numbers::pi_v<float> / 180.0f;
  return {std::cos(radians), std::sin(radians)};
}

void LevelGenerator::LateUpdate() {
  IBoardHost* host = Host();
  // An empty route has nothing to draw, and without a host there is no board to draw it on.
  if (host == nullptr || currentPath.Length() == 0) return;
  if (const engine::Transform* board = host->Board().objects.container.Get())
    DrawRouteGizmos(currentPath, *board, host->BoardSetting().snapDistance);
}

}  // namespace Mobrix

#endif
