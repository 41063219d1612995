// BoardFixture: the board scene under an application root, with a board host that plays the controller's part for
// the board views: the geometry, the road probe, and a record of crashes, scoring and win checks.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "app/scene/BoardScene.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/IBoardHost.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/audio/SoundEnum.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace Mobrix::testboard {

// The host keeps totals for a whole test. Its counters and the eaten list only grow, and neither
// Load nor the board's ReturnAll resets them, so a test that loads several levels reads the sum
// over all of them.
class TestBoardHost : public engine::Trackable, public IBoardHost {
 public:
  Mobrix::BoardSetting setting = BoardScene::DefaultBoardSetting();
  std::unique_ptr<CurrentGameSetting> gameSetting = BoardScene::DefaultGameSetting();
  BoardSetup board;
  Level level;
  // Entries 0 and 2 hold z values, entries 1 and 3 hold x values. They stay zero until Load reads
  // them from the level's road.
  std::array<float, 4> bounds{};
  int crashes = 0;
  std::vector<VehicleView*> eaten;
  int winChecks = 0;

  const Mobrix::BoardSetting& BoardSetting() const override { return setting; }
  CurrentGameSetting* CurrentSetting() const override { return gameSetting.get(); }
  BoardSetup& Board() override { return board; }
  const std::array<float, 4>& Bounds() const override { return bounds; }
  spline::SplineContainer* SplineContainer() const override {
    // The road follows the level's setting, so host.level must be set before a view asks for it. A
    // setting beyond the built roads makes at() throw.
    return board.roads.at(static_cast<std::size_t>(level.setting))->Spline();
  }
  int LayerStop() const override { return BoardScene::LayerStop(); }
  int LayerBlock() const override { return BoardScene::LayerCheckBlock(); }
  // Rounds to the nearest cell and drops the height: with cells of 0.2 units, x = 2.05 gives 10.25
  // and so column 10.
  tovan::Point GetPoint(const engine::Vector3& local) const override {
    return {engine::Mathf::RoundToInt(local.x / setting.snapDistance),
            engine::Mathf::RoundToInt(local.z / setting.snapDistance)};
  }
  // The way back from GetPoint: cell (5, 0) becomes (1.0, 0, 0) with cells of 0.2 units. An index
  // without a route throws.
  std::vector<engine::Vector3> GetPath(int pathIndex) const override {
    std::vector<engine::Vector3> points;
    const tovan::ArrayPoint& route = level.paths.at(static_cast<std::size_t>(pathIndex));
    for (int i = 0; i < route.Length(); ++i)
      points.emplace_back(setting.snapDistance * static_cast<float>(route[i].col), 0.0f,
                          setting.snapDistance * static_cast<float>(route[i].row));
    return points;
  }
  CheckPoint CreateCheckPoints(VehicleView& vehicle, const engine::Vector3& position) override {
    return CheckPoint::Upstream(*SplineContainer(), &vehicle, position);
  }
  void OnCrash() override { ++crashes; }
  void Eat(VehicleView& vehicle) override { eaten.push_back(&vehicle); }
  // Answering false keeps the board from being won, so a test can go on driving vehicles after one
  // has finished. The argument plays no part in the count.
  bool CheckBoardWin(bool) override {
    ++winChecks;
    return false;
  }
};

inline engine::Prefab EffectTemplate(const std::string& name) {
  return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<tovan::EffectView>(); });
}

class BoardFixture : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build([](testkit::RootScene& s) {
      for (const auto& [key, name] : {std::pair{EffectEnum::Collide, "collide"}, std::pair{EffectEnum::Emoji, "emoji"},
                                      std::pair{EffectEnum::Crash, "crash"}})
        s.pools->effectDescriptors.push_back({static_cast<int>(key), EffectTemplate(name), 0});
    });
    Step();
    BoardScene::Build(host.board);
    host.board.Init();
    CurrentGameView::SetHost(&host, host);
  }

  void TearDown() override {
    // The root scene goes while the engine set up by the base fixture is still there. The host is
    // a member, so it outlives the scene.
    scene.reset();
    EngineFixture::TearDown();
  }

  static Level ReadLevel(const std::string& name) {
    // The file must exist and must parse as a Level, since both results are dereferenced directly.
    return *engine::TryParse<Level>(*engine::Files::ReadAllText(std::string(TOVAN_ASSETS_DIR) + "/levels/" + name));
  }

  /// The controller's board build: every item placed, every vehicle on a lane fitted to the road's corners and
  /// bound to it in the next frame.
  void Load(const Level& level) {
    // Set before any item is placed, because the host's road and routes are looked up through this
    // level.
    host.level = level;
    const RoadCheckPointView& road = *host.board.roads.at(static_cast<std::size_t>(level.setting));
    host.bounds = {road.GetPos(0).z, road.GetPos(1).x, road.GetPos(2).z, road.GetPos(3).x};
    std::vector<std::pair<VehicleView*, std::pair<MoveView*, float>>> lanes;
    for (const ObjectDescriptor& item : level.items) {
      ObjectView* view = host.board.Rent(item);
      // A failed assertion leaves only Load, not the test that called it, so the lists may then be
      // shorter than the level.
      ASSERT_NE(view, nullptr) << item.GetString();
      view->SetData(item);
      // Both lists are appended to in item order, so vehicles[1] is the level's second vehicle
      // whatever stands between. A test that loads again clears them and returns the board's
      // objects first.
      objects.push_back(view);
      if (auto* vehicle = dynamic_cast<VehicleView*>(view)) {
        MoveView* lane = host.board.RentMoveView();
        // The fitted value is kept beside its lane because the vehicle is bound only after the
        // frame below.
        lanes.push_back({vehicle, {lane, lane->AdjustTo(*vehicle->transform(), item.direction)}});
        vehicles.push_back(vehicle);
      }
    }
    Step();
    for (auto& [vehicle, lane] : lanes) vehicle->SetMoveView(lane.first, lane.second);
  }

  /// Frames until `done` holds, at most `seconds`; the frames it took.
  template <class Done>
  int RunUntil(Done done, float seconds = 40.0f) {
    const int limit = static_cast<int>(seconds / kFrame);
    for (int frame = 0; frame < limit; ++frame) {
      // The condition is asked before each step, so one that already holds gives 0 and no frame
      // passes. At 1/64 s a frame, 40 seconds allow 2560 frames.
      if (done()) return frame;
      Step();
    }
    // The last step is still judged here. Running out of time gives -1, which is why callers
    // assert a result of at least 0.
    return done() ? limit : -1;
  }

  // Sounds pile up from the start of the scene, so a test interested in one event compares the
  // count before and after it.
  const std::vector<int>& Sounds() const { return scene->controller->playedSounds; }
  int SoundCount(SoundEnum sound) const {
    return static_cast<int>(std::count(Sounds().begin(), Sounds().end(), static_cast<int>(sound)));
  }
  /// The rented effects of `key`.
  int ActiveEffects(EffectEnum key) const { return scene->pools->CountFx(static_cast<int>(key)); }

  std::unique_ptr<testkit::RootScene> scene;
  TestBoardHost host;
  std::vector<ObjectView*> objects;
  std::vector<VehicleView*> vehicles;
};

}  // namespace Mobrix::testboard
