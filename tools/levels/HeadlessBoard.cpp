/*
 * Builds a level on the board through the level generator and reads the board back. Rebuild checks
 * the level, then puts a copy in the generator's tempLevel; Capture refreshes that copy from the
 * pools. SplineContainer and GetPath read the same copy, so their answers follow the latest
 * Rebuild or Capture. The bounds change only in a Rebuild that passes its checks.
 */
#include "tools/levels/HeadlessBoard.h"

#include <string>

#include "app/scene/LevelCheck.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameView.h"
#include "platform/engine/GameObject.h"

namespace tovan::levels {

HeadlessBoard::HeadlessBoard() {
  _scene = Mobrix::BoardScene::Build(_board);
  _board.Init();
  Mobrix::CurrentGameView::SetHost(this, *this);
  _tool = engine::GameObject::Create("LevelGenerator", _scene.board->transform());
  _generator = _tool->AddComponent<Mobrix::LevelGenerator>();
}

// The generator's object was created under the board's transform, so it gets no destroy call of
// its own.
HeadlessBoard::~HeadlessBoard() {
  engine::Object::DestroyImmediate(_scene.camera->gameObject());
  engine::Object::DestroyImmediate(_scene.board);
}

bool HeadlessBoard::Rebuild(const Mobrix::Level& level, std::string& error) {
  // Checked first because the setting indexes the roads below: with 3 roads, 0 to 2 pass.
  if (level.setting < 0 || static_cast<std::size_t>(level.setting) >= _board.roads.size()) {
    error = "there is no road " + std::to_string(level.setting);
    return false;
  }
  // An item without a template is left out and reported by the round trip; a colour outside the palette throws.
  for (const Mobrix::ObjectDescriptor& item : level.items) {
    error = Mobrix::LevelCheck::ColourProblem(item);
    if (!error.empty()) return false;
  }
  const Mobrix::RoadCheckPointView& road = *_board.roads[static_cast<std::size_t>(level.setting)];
  _bounds = {road.GetPos(0).z, road.GetPos(1).x, road.GetPos(2).z, road.GetPos(3).x};
  // Capture writes into tempLevel, so a clone keeps the caller's level unchanged for comparison
  // with the captured one.
  _generator->tempLevel = level.Clone2();
  _generator->InitTempLevel();
  return true;
}

// The reference is to the working copy itself: a later Rebuild or Capture changes what it shows,
// so copy what must outlast them.
const Mobrix::Level& HeadlessBoard::Capture() {
  _generator->LoadFromPool();
  return _generator->tempLevel;
}

spline::SplineContainer* HeadlessBoard::SplineContainer() const {
  const int setting = _generator->tempLevel.setting;
  if (setting < 0 || static_cast<std::size_t>(setting) >= _board.roads.size()) return nullptr;
  const Mobrix::RoadCheckPointView* road = _board.roads[static_cast<std::size_t>(setting)].Get();
  return road != nullptr ? road->Spline() : nullptr;
}

tovan::Point HeadlessBoard::GetPoint(const engine::Vector3& localPosition) const {
  return Mobrix::BoardGeometry::GetPoint(localPosition, _setting.snapDistance);
}

std::vector<engine::Vector3> HeadlessBoard::GetPath(int pathIndex) const {
  std::vector<engine::Vector3> points;
  const std::vector<tovan::ArrayPoint>& paths = _generator->tempLevel.paths;
  if (pathIndex < 0 || static_cast<std::size_t>(pathIndex) >= paths.size()) return points;
  const tovan::ArrayPoint& route = paths[static_cast<std::size_t>(pathIndex)];
  for (int i = 0; i < route.Length(); ++i)
    points.push_back(Mobrix::BoardGeometry::GetPos(route[i], _setting.snapDistance));
  return points;
}

Mobrix::CheckPoint HeadlessBoard::CreateCheckPoints(Mobrix::VehicleView& vehicle, const engine::Vector3& position) {
  return Mobrix::CheckPoint::Upstream(*SplineContainer(), &vehicle, position);
}

}  // namespace tovan::levels
