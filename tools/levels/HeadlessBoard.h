// HeadlessBoard: the game's board scene in the current World with no window and no game around it, for the level
// tools: the level generator builds a level on it from the board's own pools and captures the board back into a
// level. Nothing on it moves (the World is never stepped), so it never crashes, scores or wins.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/scene/BoardScene.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/IBoardHost.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelGenerator.h"
#include "platform/engine/Object.h"

namespace tovan::levels {

class HeadlessBoard : public engine::Trackable, public Mobrix::IBoardHost {
 public:
  /// Builds the board scene under a root of its own; needs a current World.
  HeadlessBoard();
  ~HeadlessBoard() override;
  HeadlessBoard(const HeadlessBoard&) = delete;
  HeadlessBoard& operator=(const HeadlessBoard&) = delete;

  /// The generator's working copy becomes `level` and is built on the board; false, with the reason in `error`,
  /// when the level names a road the scene does not have.
  bool Rebuild(const Mobrix::Level& level, std::string& error);
  /// The board as it stands, read back from the pools into the working copy, which is returned.
  const Mobrix::Level& Capture();
  /// The board objects standing, pool by pool.
  std::vector<Mobrix::ObjectView*> Objects() const { return _board.objects.GetActives(); }
  Mobrix::LevelGenerator& Generator() { return *_generator; }

  const Mobrix::BoardSetting& BoardSetting() const override { return _setting; }
  Mobrix::CurrentGameSetting* CurrentSetting() const override { return _gameSetting.get(); }
  Mobrix::BoardSetup& Board() override { return _board; }
  const std::array<float, 4>& Bounds() const override { return _bounds; }
  spline::SplineContainer* SplineContainer() const override;
  int LayerStop() const override { return Mobrix::BoardScene::LayerStop(); }
  int LayerBlock() const override { return Mobrix::BoardScene::LayerCheckBlock(); }
  tovan::Point GetPoint(const engine::Vector3& localPosition) const override;
  /// The board positions of the working copy's route; empty for an unknown route.
  std::vector<engine::Vector3> GetPath(int pathIndex) const override;
  Mobrix::CheckPoint CreateCheckPoints(Mobrix::VehicleView& vehicle, const engine::Vector3& position) override;
  void OnCrash() override {}
  void Eat(Mobrix::VehicleView& /*vehicle*/) override {}
  bool CheckBoardWin(bool /*force*/) override { return false; }

 private:
  Mobrix::BoardSetting _setting = Mobrix::BoardScene::DefaultBoardSetting();
  std::unique_ptr<Mobrix::CurrentGameSetting> _gameSetting = Mobrix::BoardScene::DefaultGameSetting();
  Mobrix::BoardSetup _board;
  std::array<float, 4> _bounds{};
  Mobrix::BoardScene::Objects _scene;
  engine::GameObject* _tool = nullptr;
  Mobrix::LevelGenerator* _generator = nullptr;
};

}  // namespace tovan::levels
