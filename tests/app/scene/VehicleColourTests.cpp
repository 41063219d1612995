// A vehicle's colour through its whole run: from the level's start, off the board and along the road until it goes
// back to its pool, the renderer that draws it shows the colour the level gave it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/Autoplayer.h"
#include "app/scene/SceneLook.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"

namespace Mobrix {
namespace {

class VehicleColourTest : public scenetest::LaunchedScene {
 protected:
  /// One vehicle from the start of the level it stands in to its return to the pool.
  struct Run {
    engine::Ref<VehicleView> vehicle;
    int level = 0;
    engine::Color colour;
    bool travelled = false;
    bool ended = false;
  };

  static engine::Color Drawn(const VehicleView& vehicle) { return vehicle.meshRenderer->sharedMaterial->color(); }
  static bool Gone(const Run& run) { return !run.vehicle || run.vehicle->IsUnused(); }

  /// Follows the runs under way after a frame: each keeps its colour until its vehicle is back in the pool.
  void Follow(std::vector<Run>& runs) {
    for (Run& run : runs) {
      if (run.ended || (run.ended = Gone(run))) continue;
      run.travelled = run.travelled || run.vehicle->OnTheRoad();
      EXPECT_EQ(Drawn(*run.vehicle), run.colour)
          << run.vehicle->name() << " of level " << run.level + 1 << (run.travelled ? ", on the road" : ", parked");
      run.colour = Drawn(*run.vehicle);
    }
    if (Controller().GameState() != GameState::Playing) return;
    for (const engine::Ref<VehicleView>& vehicle : Controller().ActiveVehicleViews()) {
      const bool followed =
          std::any_of(runs.begin(), runs.end(), [&](const Run& run) { return !run.ended && run.vehicle == vehicle; });
      if (vehicle && !followed) runs.push_back({vehicle, Controller().Level(), Drawn(*vehicle)});
    }
  }

  testkit::LogCapture _log;
};

TEST_F(VehicleColourTest, EveryVehicleKeepsItsColourFromTheLevelStartUntilItHasLeftTheRoad) {
  Launch(3, SceneLook::Build);
  tovan::host::Autoplayer player(tovan::host::LevelRange{1, 4});
  std::vector<Run> runs;
  for (int frame = 0; frame < 60 * 600 && !player.Finished(); ++frame) {
    _launch->Step(kFrame);
    player.AfterFrame(kFrame);
    if (tovan::RootView::rootView() && tovan::RootView::rootView()->gameController) Follow(runs);
  }
  ASSERT_TRUE(player.Finished() && player.AllWon());
  // Every vehicle of the shipped list's first four levels was followed, and each left the road.
  EXPECT_EQ(runs.size(), 3u + 3u + 3u + 4u);
  EXPECT_EQ(std::count_if(runs.begin(), runs.end(), [](const Run& run) { return run.travelled; }), runs.size());
}

}  // namespace
}  // namespace Mobrix
