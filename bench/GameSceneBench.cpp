// The game's scene in the headless host: CPU per frame from start-up to the home screen and through the first
// level's start, against one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/host/Launch.h"
#include "app/scene/GameScene.h"
#include "binding/buttons/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<tovan::host::Launch> Start(std::ostream& messages) {
  tovan::host::HostOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataFolder = (std::filesystem::temp_directory_path() / "tovan-bench-scene").string();
  std::filesystem::remove_all(options.dataFolder);
  return std::make_unique<tovan::host::Launch>(options, tovan::host::StartScene{Mobrix::GameScene::kName,
                                                                               Mobrix::GameScene::Build},
                                               engine::Vector2Int{540, 960}, messages);
}

bool OnHome() {
  tovan::RootView* root = tovan::RootView::rootView();
  return root && root->screenRoot && root->screenRoot->CurrentScreen() &&
         root->screenRoot->CurrentScreen() == root->screenRoot->startScreen.Get();
}

bool Playing() {
  auto* controller = dynamic_cast<Mobrix::GameController*>(tovan::RootView::rootView()->gameController.Get());
  return controller && controller->GameState() == Mobrix::GameState::Playing;
}

/// Steps until `done`; the frames and the CPU seconds they took.
template <class Done>
std::pair<int, double> Measure(tovan::host::Launch& launch, Done done) {
  int frames = 0;
  const std::clock_t start = std::clock();
  while (!done() && frames < 60 * 60) {
    launch.Step(kFrame);
    ++frames;
  }
  return {frames, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC};
}

void BM_StartUpAndFirstLevelStart(benchmark::State& state) {
  double startSeconds = 0, levelSeconds = 0;
  int startFrames = 0, levelFrames = 0;
  for (auto _ : state) {
    std::ostringstream messages;
    auto launch = Start(messages);
    const auto [frames, cpu] = Measure(*launch, OnHome);
    startFrames += frames;
    startSeconds += cpu;
    auto* home = tovan::RootView::rootView()->screenRoot->startScreen.Get();
    home->gameObject()->GetComponentInChildren<tovan::BuiltInButton>()->TriggerOnClick();
    const auto [levelFrameCount, levelCpu] = Measure(*launch, Playing);
    levelFrames += levelFrameCount;
    levelSeconds += levelCpu;
  }
  state.counters["startup_frames"] = startFrames / static_cast<double>(state.iterations());
  state.counters["startup_ms_per_frame"] = 1000.0 * startSeconds / startFrames;
  state.counters["level_start_frames"] = levelFrames / static_cast<double>(state.iterations());
  state.counters["level_start_ms_per_frame"] = 1000.0 * levelSeconds / levelFrames;
}
BENCHMARK(BM_StartUpAndFirstLevelStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
