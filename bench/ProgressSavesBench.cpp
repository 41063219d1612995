// One durable step of the live player record, as the ad break makes them: a grant's synced step, the light step of
// the loss of focus, and that step when nothing changed since the last one (it writes nothing). CPU per step and the
// heap allocations per step once the first has been written. The data folder is made under TMPDIR.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/HeapCount.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"

namespace {

/// A player record some levels into the game, live over a fresh data folder; written once before the timing.
class LivePlayer {
 public:
  LivePlayer() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Statics::ResetAll();
    _folder = (std::filesystem::temp_directory_path() / "tovan-bench-saves").string();
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::Application::SetPersistentDataPath(_folder);
    record.Validate();
    record.currentLevel.SetValue(12);
    record.gold.SetValue(840);
    for (int level = 0; level < 12; ++level) record.levelProgress.Set(level, 1 + level % 3);
    for (int counter = 0; counter < 6; ++counter) record.logEachGame.Set(counter, 20 * counter);
    tovan::ProgressSaves::SetLive(record);
    tovan::ProgressSaves::Changed(record);
  }
  ~LivePlayer() {
    engine::Statics::ResetAll();
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(_folder);
  }

  tovan::ReactivePlayerData record;

 private:
  std::string _folder;
};

/// Runs `step` once per iteration (between frames, so each change is written at once) and reports the allocations
/// per step.
template <class Step>
void Measure(benchmark::State& state, Step step) {
  LivePlayer player;
  step(player.record);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::HeapAllocations();
    step(player.record);
    allocations += bench::HeapAllocations() - before;
  }
  if (!tovan::ProgressSaves::IsSaved()) state.SkipWithError("a step was not written");
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_GrantStep(benchmark::State& state) {
  Measure(state, [](tovan::ReactivePlayerData& record) {
    record.gold.SetValue(record.gold.Value() + 1);
    tovan::ProgressSaves::Changed(record);
  });
}
BENCHMARK(BM_GrantStep)->Unit(benchmark::kMicrosecond);

void BM_FocusLossStep(benchmark::State& state) {
  Measure(state, [](tovan::ReactivePlayerData& record) {
    record.logEachGame.Set(0, record.logEachGame[0] + 1);
    tovan::ProgressSaves::Changed(record, tovan::ProgressSaves::Weight::Light);
  });
}
BENCHMARK(BM_FocusLossStep)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFocusLossStep(benchmark::State& state) {
  Measure(state, [](tovan::ReactivePlayerData& record) {
    tovan::ProgressSaves::Changed(record, tovan::ProgressSaves::Weight::Light);
  });
}
BENCHMARK(BM_UnchangedFocusLossStep)->Unit(benchmark::kMicrosecond);

}  // namespace
