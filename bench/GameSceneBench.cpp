// The game's scene in the headless host: CPU per frame (max and mean) from start-up to the home screen and through
// the first level's start (the Play press to one second after the board turns to playing), against one 60 Hz frame
// (16.7 ms), and how much faster than real time a whole level runs under the automatic player. The data folder is
// made under TMPDIR: on a disk, the saves' flushes take wall time that CPU figures leave out. And the steady frames of
// the whole game on boards of 10 to 640 vehicles, with the interface up: heap allocations and CPU per frame while the
// vehicles stand and while every one of them departs, each held to a bound (a run past one fails); the frames of the
// ad break that comes within the departure, and the one that marks the once-per-installation first action (a write
// to the preferences), are counted apart. The 40-vehicle board runs again with its data folder in memory, where a
// synced write costs no flush of a disk: the game's own part of those frames. With TOVAN_BENCH_ALLOCATION_SITES set,
// the stacks of the steady frames' allocations go to stderr (set to "ad-break", "magnet" or "first-action", those of
// the frames counted apart so).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "app/host/Autoplayer.h"
#include "app/host/HeadlessHost.h"
#include "app/host/Launch.h"
#include "app/scene/GameScene.h"
#include "bench/support/HeapCount.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/MobileAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LoadingTransition.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace {

using tovan::host::kHeadlessFrameSeconds;

/// A game that never gets there within this many frames is a failure, not a figure.
constexpr int kMaxFrames = 60 * 600;
/// One second of frames after the first level turns to playing.
constexpr int kSettleFrames = 60;
/// Ten seconds: the services have registered and the remote configuration has come in.
constexpr int kStartUpOverFrames = 600;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// CPU seconds per frame over a stretch of frames.
struct FrameCost {
  int frames = 0;
  double total = 0;
  double max = 0;
  /// The frame (counted from 0) that took `max`.
  int worst = 0;

  /// The first frame's seconds.
  double first = 0;

  void Add(double seconds) {
    if (frames == 0) first = seconds;
    if (seconds > max) worst = frames;
    ++frames;
    total += seconds;
    max = std::max(max, seconds);
  }
  void Add(const FrameCost& other) {
    if (other.max > max) worst = frames + other.worst;
    if (frames == 0) first = other.first;
    frames += other.frames;
    total += other.total;
    max = std::max(max, other.max);
  }
  double MeanMs() const { return frames ? 1000.0 * total / frames : 0.0; }
  double MaxMs() const { return 1000.0 * max; }
};

/// Where a data folder on memory goes: its flushes cost nothing, so the figures are the game's own.
const std::filesystem::path kMemoryFolder = "/dev/shm";

/// A fresh launch over an empty data folder made under `under`; building the scene is part of the first frame's cost.
std::unique_ptr<tovan::host::Launch> Start(
    std::ostream& messages, double& buildSeconds,
    const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
  // The figures are the game's, not the terminal's: entries are still made and heard, only not printed.
  engine::Debug::SetConsoleEnabled(false);
  tovan::host::HostOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataFolder = (under / "tovan-bench-scene").string();
  std::filesystem::remove_all(options.dataFolder);
  const double before = CpuSeconds();
  auto launch = std::make_unique<tovan::host::Launch>(
      options, tovan::host::StartScene{Mobrix::GameScene::kName, Mobrix::GameScene::Build},
      tovan::host::kDefaultScreenPixels, messages);
  buildSeconds = CpuSeconds() - before;
  return launch;
}

/// The road a board of `vehicles` is laid on, and the rows its columns have: the largest boards take the large
/// roads, whose boards hold 160 and 640 vehicles.
struct BoardShape {
  int road;
  int rows;
};

BoardShape ShapeFor(int vehicles) {
  if (vehicles <= 40) return {1, 5};
  if (vehicles <= 160) return {2, 10};
  return {3, 20};
}

/// A copy of the shipped assets whose level list holds one untimed level of `vehicles` cars in columns facing Top,
/// so that each column leaves from its top: the board the frame figures are taken on.
std::filesystem::path AssetsWithBoardOf(int vehicles) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("tovan-bench-assets-" + std::to_string(vehicles));
  fs::remove_all(folder);
  fs::copy(Mobrix::GameScene::AssetsFolder(), folder, fs::copy_options::recursive);
  std::ostringstream items;
  const auto [road, rows] = ShapeFor(vehicles);
  for (int i = 0; i < vehicles; ++i) {
    const int col = i / rows, row = i % rows;
    items << (i ? "," : "") << R"({"type":0,"key":0,"color":)" << i % 4 << R"(,"position":{"col":)" << col * 5 - 2
          << R"(,"row":)" << row * 10 + 2 << R"(},"direction":0,"path":0})";
  }
  std::ofstream(folder / "LevelDatabase.json")
      << R"({"startLoopRandomFrom":5,"levels":[{"id":0,"globalScale":1.0,"time":0,"moves":0,"difficulty":0,"setting":)"
      << road << R"(,"items":[)" << items.str() << "]}]}";
  return folder;
}

tovan::ScreenRoot* Screens() {
  tovan::RootView* root = tovan::RootView::rootView();
  return root ? root->screenRoot.Get() : nullptr;
}

bool OnHome() {
  tovan::ScreenRoot* screens = Screens();
  return screens && screens->CurrentScreen() && screens->CurrentScreen() == screens->startScreen.Get();
}

Mobrix::GameController* Controller() {
  tovan::RootView* root = tovan::RootView::rootView();
  return root ? dynamic_cast<Mobrix::GameController*>(root->gameController.Get()) : nullptr;
}

bool Playing() {
  Mobrix::GameController* controller = Controller();
  return controller && controller->GameState() == Mobrix::GameState::Playing;
}

/// Steps until `done`, adding each frame's CPU time to `cost`; false when it never came.
template <class Done>
bool StepUntil(tovan::host::Launch& launch, Done done, FrameCost& cost, double firstFrameExtra = 0) {
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (done()) return true;
    const double before = CpuSeconds();
    launch.Step(kHeadlessFrameSeconds);
    cost.Add(CpuSeconds() - before + (frame == 0 ? firstFrameExtra : 0));
  }
  return done();
}

void Report(benchmark::State& state, const char* name, const FrameCost& cost) {
  state.counters[std::string(name) + "_frames"] = cost.frames / static_cast<double>(state.iterations());
  state.counters[std::string(name) + "_mean_ms"] = cost.MeanMs();
  state.counters[std::string(name) + "_max_ms"] = cost.MaxMs();
}

/// A figure and the most it may be; a figure past its bound fails the run, which makes bench/run fail.
struct Bound {
  const char* figure;
  double value;
  double most;
};

/// A failed run shows no counters, so its message carries every figure.
void FailPastBounds(benchmark::State& state, std::initializer_list<Bound> bounds) {
  std::ostringstream past;
  for (const Bound& bound : bounds) {
    if (bound.value <= bound.most) continue;
    past << bound.figure << " " << bound.value << " is past its bound " << bound.most << "; ";
  }
  if (past.tellp() == 0) return;
  past << "figures:";
  for (const auto& [name, counter] : state.counters) past << " " << name << "=" << counter.value;
  state.SkipWithError(past.str().c_str());
}

/// Start-up to the first frame, as the least CPU over the runs: opening the storage and building the scene are part of
/// it. 10-14 ms on a quiet machine, of which the level list's parse tree (LoadLevels) is about half, and up to 17 ms
/// on a loaded one: held, in milliseconds, to about twice the quiet figure, so that only a regression fails it. The
/// goal is 10 ms.
constexpr double kFirstFrameMostMs = 25.0;

void BM_StartUpAndFirstLevelStart(benchmark::State& state) {
  FrameCost startUp, levelStart;
  double firstFrame = 0;
  for (auto _ : state) {
    std::ostringstream messages;
    double build = 0;
    auto launch = Start(messages, build);
    FrameCost run;
    const bool home = StepUntil(*launch, OnHome, run, build);
    startUp.Add(run);
    firstFrame = startUp.frames == run.frames ? run.first : std::min(firstFrame, run.first);
    if (!home) {
      state.SkipWithError("the home screen never showed");
      return;
    }
    Screens()->startScreen->gameObject()->GetComponentInChildren<tovan::BuiltInButton>()->TriggerOnClick();
    if (!StepUntil(*launch, Playing, levelStart)) {
      state.SkipWithError("the first level never started");
      return;
    }
    // The start goes on after the state turns to playing: the camera moves in and input starts.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
      const double before = CpuSeconds();
      launch->Step(kHeadlessFrameSeconds);
      levelStart.Add(CpuSeconds() - before);
    }
  }
  Report(state, "startup", startUp);
  Report(state, "level_start", levelStart);
  state.counters["first_frame_ms"] = 1000.0 * firstFrame;
  FailPastBounds(state, {{"first_frame_ms", state.counters["first_frame_ms"], kFirstFrameMostMs}});
}
BENCHMARK(BM_StartUpAndFirstLevelStart)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Level `state.range(0)` played from the home screen to its win by the automatic player: game time over wall time.
void BM_WholeLevelSpeedUp(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  FrameCost frames;
  for (auto _ : state) {
    std::ostringstream messages;
    double build = 0;
    auto launch = Start(messages, build);
    tovan::host::Autoplayer player(tovan::host::LevelRange{level, level});
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    int frame = 0;
    for (; frame < kMaxFrames && !player.Finished(); ++frame) {
      const double before = CpuSeconds();
      launch->Step(kHeadlessFrameSeconds);
      player.AfterFrame(kHeadlessFrameSeconds);
      frames.Add(CpuSeconds() - before);
    }
    cpuSeconds += CpuSeconds() - cpuStart;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    gameSeconds += frame * static_cast<double>(kHeadlessFrameSeconds);
    if (!player.AllWon()) {
      state.SkipWithError("the level was not won");
      return;
    }
  }
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
  // Against CPU time, which a loaded machine does not stretch.
  state.counters["times_real_time_cpu"] = gameSeconds / cpuSeconds;
  state.counters["frame_mean_ms"] = frames.MeanMs();
  state.counters["frame_max_ms"] = frames.MaxMs();
}
BENCHMARK(BM_WholeLevelSpeedUp)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The level's vehicles that have not yet left the road.
int VehiclesInPlay() {
  Mobrix::GameController* controller = Controller();
  int count = 0;
  if (!controller) return count;
  for (const auto& vehicle : controller->ActiveVehicleViews()) count += vehicle && !vehicle->Finished ? 1 : 0;
  return count;
}

/// The ad break, which comes every one and a half to two and a half minutes of play and so within a departure: its
/// countdown dialog, the loading overlay, the full-screen ad (the app out of focus), the reward it grants and saves
/// at once, and the load of the next ad. It is no steady frame, as the level's end is none: a dialog opens, an ad
/// takes the screen and a grant is written before the frame ends. Its frames have figures of their own.
bool InAdBreak() {
  tovan::ScreenRoot* screens = Screens();
  tovan::DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  tovan::DialogAdBreak* dialog =
      dialogs && dialogs->HasKey<tovan::DialogAdBreak>() ? dialogs->Resolve<tovan::DialogAdBreak>() : nullptr;
  tovan::LoadingTransition* overlay = tovan::LoadingTransition::Instance();
  tovan::AdsManager* ads = tovan::Kernel::ResolveDirty<tovan::AdsManager>();
  return (dialog && dialog->gameObject()->activeInHierarchy()) ||
         (overlay && overlay->gameObject()->activeInHierarchy()) || !engine::Application::isFocused() ||
         sdk::MobileAds::IsShowingFullScreen() || (ads && !ads->IsInterstitialAdsReady());
}

/// Frames of the game alone (the automatic player's own work is left out): CPU and heap allocations.
struct FrameFigures {
  FrameCost cpu;
  long allocations = 0;
  /// Each frame's CPU seconds, for the typical frame: a loaded machine stretches the worst frames, not the median.
  std::vector<double> frames;
  /// Each frame's least CPU seconds over the runs, by its place in the run (every run plays the same frames): a frame
  /// slow in every run is slow for what it does, one slow in a single run was slowed by the machine.
  std::vector<double> lowest;
  std::size_t atFrame = 0;

  FrameFigures() { frames.reserve(kMaxFrames); }

  void Add(double seconds, long allocated) {
    cpu.Add(seconds);
    allocations += allocated;
    frames.push_back(seconds);
    if (atFrame < lowest.size()) {
      lowest[atFrame] = std::min(lowest[atFrame], seconds);
    } else {
      lowest.push_back(seconds);
    }
    ++atFrame;
  }
  double WorstUs() const { return lowest.empty() ? 0.0 : 1e6 * *std::max_element(lowest.begin(), lowest.end()); }
  double MedianUs() {
    if (frames.empty()) return 0.0;
    auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return 1e6 * *middle;
  }
};

/// The once-per-installation event of the player's first action on the first level, marked in the preferences when
/// it is sent: the analytics call and the new preference are made once in the game's life, not in a steady frame.
bool FirstActionSent() { return engine::PlayerPrefs::GetInt("my_first_action", 0) != 0; }

/// Whether a magnet is at work on the board: a booster the player spent (a trade, saved at once), lifting a vehicle
/// off by a routine and tweens of its own, from the press until the vehicle is back in its pool.
bool MagnetAtWork() {
  Mobrix::GameController* controller = Controller();
  engine::Transform* magnet = controller ? controller->board.magnetize.Get() : nullptr;
  return magnet && magnet->gameObject()->activeInHierarchy();
}

/// Steady frames, and apart from them the frames an ad break touches (in play before or after the frame's step), the
/// frames of a magnet's lift, and the frame that sends the first action's event.
struct SteadyCost {
  FrameFigures steady;
  FrameFigures adBreak;
  FrameFigures magnet;
  FrameFigures firstAction;
  /// Allocations are counted in the first run only: the later ones find what a fresh process makes once made.
  bool counting = true;
  /// The ad breaks of the first run: a frame in one after a frame in none starts one.
  int adBreaks = 0;
  bool wasInAdBreak = false;

  void NextRun() {
    counting = false;
    steady.atFrame = adBreak.atFrame = magnet.atFrame = firstAction.atFrame = 0;
  }

  /// One frame; `input` (the player's presses, which the frame handles) runs within it and counts with it.
  template <class Input>
  void Step(tovan::host::Launch& launch, Input input) {
    const bool firstActionBefore = FirstActionSent();
    const bool adBreakBefore = InAdBreak();
    const bool magnetBefore = MagnetAtWork();
    const int sitesBefore = bench::TracedAllocationSites();
    const long heapBefore = bench::HeapAllocations();
    const double before = CpuSeconds();
    if (bench::AllocationSitesWanted()) bench::TraceAllocationSites(counting);
    input();
    launch.Step(kHeadlessFrameSeconds);
    if (bench::AllocationSitesWanted()) bench::TraceAllocationSites(false);
    const double spent = CpuSeconds() - before;
    const long allocated = counting ? bench::HeapAllocations() - heapBefore : 0;
    const bool inAdBreak = adBreakBefore || InAdBreak();
    adBreaks += counting && inAdBreak && !wasInAdBreak ? 1 : 0;
    wasInAdBreak = inAdBreak;
    const bool sendsFirstAction = !firstActionBefore && FirstActionSent();
    const bool magnetWorks = !inAdBreak && (magnetBefore || MagnetAtWork());
    const FrameKind kind = inAdBreak          ? FrameKind::AdBreak
                           : magnetWorks      ? FrameKind::Magnet
                           : sendsFirstAction ? FrameKind::FirstAction
                                              : FrameKind::Steady;
    // The stacks kept are those of the frames asked for: the steady ones unless another kind is named.
    if (kind != SitesWanted()) bench::ForgetAllocationSitesFrom(sitesBefore);
    Figures(kind).Add(spent, allocated);
  }

  void Step(tovan::host::Launch& launch) {
    Step(launch, [] {});
  }

  enum class FrameKind { Steady, AdBreak, Magnet, FirstAction };

  FrameFigures& Figures(FrameKind kind) {
    switch (kind) {
      case FrameKind::AdBreak:
        return adBreak;
      case FrameKind::Magnet:
        return magnet;
      case FrameKind::FirstAction:
        return firstAction;
      default:
        return steady;
    }
  }

  /// The kind of frame whose stacks TOVAN_BENCH_ALLOCATION_SITES asks for.
  static FrameKind SitesWanted() {
    static const FrameKind wanted = [] {
      const char* sites = std::getenv("TOVAN_BENCH_ALLOCATION_SITES");
      const std::string_view named = sites ? sites : "";
      return named == "ad-break"       ? FrameKind::AdBreak
             : named == "magnet"       ? FrameKind::Magnet
             : named == "first-action" ? FrameKind::FirstAction
                                       : FrameKind::Steady;
    }();
    return wanted;
  }
};

/// The ad break's frames, from its countdown to the next ad's load, take about nine seconds; many more would mean
/// that its test takes steady frames for it.
constexpr double kAdBreakMostFrames = 60 * 30;
/// What one ad break takes from the heap, by where it is taken (traced with TOVAN_BENCH_ALLOCATION_SITES=ad-break on
/// the 40-vehicle board: 20 in all, the same on every board). The goal is 20, and none beyond the simulated SDKs' own
/// records: the game's own are named so that a new one fails the bench.
struct AdBreakAllocations {
  const char* where;
  int count;
};
constexpr AdBreakAllocations kAdBreakAllocations[] = {
    // The simulated ad SDK: a load's record, its call list and its pending answer with the unit id (4), the new ad
    // with its unit id, response id and adapter name (4), a show's record and its closing answer, which holds the
    // reward callback (2), the destroy's record (1), and the answers' queue (1).
    {"the simulated ad SDK's records and answers", 12},
    // The reward's trade (its product list) and the claim's list of what it claimed.
    {"the reward's trade and claim", 2},
    // The load's analytics record takes its adapter name and response id as texts.
    {"the ad load's analytics record", 2},
    // The interstitial's attribution parameter (its value's text) and its show record.
    {"the interstitial's attribution record", 2},
    // Texts read from the preferences: the last screen's name and the stored ad unit id.
    {"the last screen's name and the ad unit id, read from the preferences", 2},
};
constexpr double AdBreakMostAllocations() {
  double sum = 0;
  for (const AdBreakAllocations& site : kAdBreakAllocations) sum += site.count;
  return sum;
}
/// The frame of the first action's event: the analytics call with the simulated SDK's record of it, and the
/// preference's new entry, once in a game's life.
constexpr double kFirstActionMostAllocations = 3;
/// A magnet's lift: its routine and the magnet's place among the lifted vehicle's children (the level's start made
/// the tween store's room for its tweens).
constexpr double kMagnetMostAllocations = 2;

/// Plays from the home screen to a board of `vehicles` in play with start-up's late parts over; false when the board
/// never came up whole.
bool ToWholeBoard(tovan::host::Launch& launch, tovan::host::Autoplayer& player, int vehicles) {
  // The player presses Play; one second after the board turns to playing its start is over.
  for (int frame = 0; frame < kMaxFrames && !Playing(); ++frame) {
    launch.Step(kHeadlessFrameSeconds);
    player.AfterFrame(kHeadlessFrameSeconds);
  }
  if (!Playing() || VehiclesInPlay() != vehicles) return false;
  // Start-up's late parts (the services' registration, the remote configuration's fetch) are over by then.
  for (int frame = 0; frame < kStartUpOverFrames; ++frame) launch.Step(kHeadlessFrameSeconds);
  return true;
}

/// The whole game on a board of `state.range(0)` vehicles: a minute of parked frames, then the departure of every
/// vehicle, driven by the automatic player, up to the frame before the last one leaves the road (the level's end
/// saves and shows its popup, which is not a steady frame; boards past a hundred vehicles depart for two minutes).
void BM_SteadyFramesOfTheWholeGame(benchmark::State& state) {
  const int vehicles = static_cast<int>(state.range(0));
  const bool inMemory = state.range(1) != 0;
  if (inMemory && !std::filesystem::is_directory(kMemoryFolder)) {
    state.SkipWithError("no memory-backed folder at /dev/shm for the data folder");
    return;
  }
  const std::filesystem::path assets = AssetsWithBoardOf(vehicles);
  setenv("TOVAN_ASSETS_DIR", assets.c_str(), 1);
  SteadyCost parked, departing;
  constexpr int kSearches = 20;
  double search = 0;
  int run = 0;
  for (auto _ : state) {
    if (run++ > 0) {
      parked.NextRun();
      departing.NextRun();
    }
    std::ostringstream messages;
    double build = 0;
    auto launch = inMemory ? Start(messages, build, kMemoryFolder) : Start(messages, build);
    tovan::host::Autoplayer player(tovan::host::LevelRange{1, 1});
    if (!ToWholeBoard(*launch, player, vehicles)) {
      state.SkipWithError("the board never came up whole");
      break;
    }
    // The automatic player's search, which the hint booster makes too, on the full board.
    const double searchStart = CpuSeconds();
    for (int i = 0; i < kSearches; ++i) benchmark::DoNotOptimize(Controller()->FindWayOut());
    search += (CpuSeconds() - searchStart) / kSearches;
    for (int frame = 0; frame < 3600; ++frame) parked.Step(*launch);
    // Boards past a hundred vehicles take longer to clear than is worth measuring: two minutes of them.
    const int departFrames = vehicles > 100 ? 7200 : kMaxFrames;
    for (int frame = 0; frame < departFrames && VehiclesInPlay() > 1; ++frame) {
      departing.Step(*launch);
      player.AfterFrame(kHeadlessFrameSeconds);
    }
    if (vehicles <= 100 && VehiclesInPlay() != 1) {
      state.SkipWithError("the vehicles never left");
      break;
    }
  }
  if (bench::AllocationSitesWanted()) bench::PrintAllocationSites();
  unsetenv("TOVAN_ASSETS_DIR");
  std::filesystem::remove_all(assets);
  const double runs = static_cast<double>(state.iterations());
  state.counters["find_way_out_us"] = 1e6 * search / runs;
  state.counters["parked_allocs"] = static_cast<double>(parked.steady.allocations);
  state.counters["parked_mean_us"] = 1000.0 * parked.steady.cpu.MeanMs();
  state.counters["parked_max_us"] = 1000.0 * parked.steady.cpu.MaxMs();
  state.counters["departing_frames"] = departing.steady.cpu.frames / runs;
  state.counters["departing_allocs"] = static_cast<double>(departing.steady.allocations);
  state.counters["departing_mean_us"] = 1000.0 * departing.steady.cpu.MeanMs();
  state.counters["departing_max_us"] = 1000.0 * departing.steady.cpu.MaxMs();
  state.counters["departing_worst_frame"] = departing.steady.cpu.worst;
  state.counters["parked_median_us"] = parked.steady.MedianUs();
  state.counters["departing_median_us"] = departing.steady.MedianUs();
  state.counters["parked_worst_us"] = parked.steady.WorstUs();
  state.counters["departing_worst_us"] = departing.steady.WorstUs();
  state.counters["first_action_us"] =
      1000.0 * std::max(parked.firstAction.cpu.MaxMs(), departing.firstAction.cpu.MaxMs());
  state.counters["first_action_allocs"] =
      static_cast<double>(parked.firstAction.allocations + departing.firstAction.allocations);
  state.counters["magnet_frames"] = (parked.magnet.cpu.frames + departing.magnet.cpu.frames) / runs;
  state.counters["magnet_allocs"] = static_cast<double>(parked.magnet.allocations + departing.magnet.allocations);
  FrameFigures& adBreak = departing.adBreak;
  state.counters["ad_break_worst_us"] = std::max(parked.adBreak.WorstUs(), adBreak.WorstUs());
  for (double seconds : parked.adBreak.frames) adBreak.Add(seconds, 0);
  adBreak.allocations += parked.adBreak.allocations;
  const int adBreaks = parked.adBreaks + departing.adBreaks;
  state.counters["ad_breaks"] = adBreaks;
  state.counters["ad_break_frames"] = adBreak.cpu.frames / runs;
  state.counters["ad_break_allocs"] = static_cast<double>(adBreak.allocations);
  state.counters["ad_break_allocs_per_break"] = adBreaks ? static_cast<double>(adBreak.allocations) / adBreaks : 0.0;
  state.counters["ad_break_max_us"] = 1000.0 * adBreak.cpu.MaxMs();
  // Counts are exact, so their bounds are strict. Times are CPU times on a shared machine: the typical departing
  // frame is held by its median to 30 us up to 40 vehicles and to linear growth past them, and the typical parked
  // frame, whose work no longer follows the board (vehicles at rest leave the frame's walk), to 3 us on every board:
  // 1.5-1.7 us on a quiet machine and up to 2.5 on a loaded one, of which about 1 us is the read of the process's CPU
  // clock itself (a system call here); the worst frame, as the slowest
  // of the frames' least times over the runs, to a hundredth of a 60 Hz frame on every board (the largest board's,
  // a hint's search, takes 100-130 us on a loaded machine: no room for a margin), and any single frame to a whole
  // 60 Hz frame. The ad break is held to its length (so that it never swallows the departure), its allocations per
  // break to those named above, its slowest frame to a whole 60 Hz frame and, as the slowest of the least times, up
  // to 40 vehicles: with the data folder in memory to the goal, a hundredth of a 60 Hz frame (167 us; 45-120 us),
  // the game's own work; on the disk to 300 us, which one more synced write would pass. That frame is the one whose
  // countdown ends and whose reward is saved: one synced write of the journal in place, 60-140 us of the kernel's CPU
  // on this machine's virtual disk whatever the size or way of the write (the disk's flush most of it), so the frame
  // takes 100-250 us there, as the disk goes. Past 40 vehicles the board's own work adds to it (100-270 us at 160 and
  // 640). The first action's frame (its write to the preferences waits on the disk) is held to a whole 60 Hz frame.
  const double typicalUs = 30.0 * std::max(1.0, vehicles / 40.0);
  constexpr double kParkedTypicalUs = 3.0;
  constexpr double kWorstFrameUs = 16667.0 / 100.0;
  const double kAdBreakWorstFrameUs = vehicles > 40 ? 1000.0 * std::max(1.0, vehicles / 160.0)
                                      : inMemory    ? kWorstFrameUs
                                                    : 300.0;
  FailPastBounds(
      state, {
                 {"parked_allocs", state.counters["parked_allocs"], 0},
                 {"departing_allocs", state.counters["departing_allocs"], 0},
                 {"first_action_allocs", state.counters["first_action_allocs"], kFirstActionMostAllocations},
                 {"magnet_allocs", state.counters["magnet_allocs"], kMagnetMostAllocations},
                 {"parked_median_us", state.counters["parked_median_us"], kParkedTypicalUs},
                 {"departing_median_us", state.counters["departing_median_us"], typicalUs},
                 {"parked_max_us", state.counters["parked_max_us"], 16667},
                 {"departing_max_us", state.counters["departing_max_us"], 16667},
                 {"parked_worst_us", state.counters["parked_worst_us"], kWorstFrameUs},
                 {"departing_worst_us", state.counters["departing_worst_us"], kWorstFrameUs},
                 {"first_action_us", state.counters["first_action_us"], 16667},
                 {"find_way_out_us", state.counters["find_way_out_us"], vehicles <= 40 ? 20.0 : 1000.0},
                 {"ad_break_frames", state.counters["ad_break_frames"], kAdBreakMostFrames},
                 {"ad_break_allocs_per_break", state.counters["ad_break_allocs_per_break"], AdBreakMostAllocations()},
                 {"ad_break_worst_us", state.counters["ad_break_worst_us"], kAdBreakWorstFrameUs},
                 {"ad_break_max_us", state.counters["ad_break_max_us"], 16667},
             });
}
BENCHMARK(BM_SteadyFramesOfTheWholeGame)
    ->ArgNames({"vehicles", "data_in_memory"})
    ->Args({10, 0})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Args({160, 0})
    ->Args({640, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// How often a wave goes: a quarter of a second, as quick as a player's taps.
constexpr int kWaveFrames = 15;
/// A wave's worst frame: every vehicle it frees starts at once, the rest of the last waves still on their way.
constexpr double kWaveWorstFrameUs = 1000.0;
/// The road takes about a vehicle a second, so the largest board empties in some eleven minutes of play.
constexpr int kWaveMaxFrames = 2 * kMaxFrames;
/// The waves' frames still take a few blocks from the heap (1 to 6 over a run, more on the larger boards), not yet
/// traced to their sites: held near where they are so that they do not grow.
constexpr double kWaveMostAllocations = 8;

/// The vehicles a wave sends: every one whose way out at the top is free and that is not on its way yet, but never
/// the last of the board, whose leave ends the level (that frame saves and shows the win popup).
void NextWave(std::vector<Mobrix::VehicleView*>& wave, int& sent, int vehicles) {
  wave.clear();
  Mobrix::GameController* controller = Controller();
  if (!controller) return;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : controller->ActiveVehicleViews()) {
    if (sent == vehicles - 1) return;
    if (!vehicle || vehicle->Busy || vehicle->Finished || !vehicle->CheckDepartable(tovan::PointDirection::Top)) {
      continue;
    }
    wave.push_back(vehicle.Get());
    ++sent;
  }
}

/// The whole game on the same boards, every vehicle departing in waves: each column's front vehicle leaves as soon
/// as its way is free, so a wave frees the next row and the board empties with dozens of vehicles moving at once.
/// The sends run within the frame they are made in, as a tap's would. The vehicles that left are counted: a board
/// that stays parked fails.
void BM_WavesOfTheWholeGame(benchmark::State& state) {
  const int vehicles = static_cast<int>(state.range(0));
  const std::filesystem::path assets = AssetsWithBoardOf(vehicles);
  setenv("TOVAN_ASSETS_DIR", assets.c_str(), 1);
  SteadyCost waves;
  std::vector<Mobrix::VehicleView*> wave;
  wave.reserve(static_cast<std::size_t>(vehicles));
  int run = 0, left = 0, sentWaves = 0;
  for (auto _ : state) {
    if (run++ > 0) waves.NextRun();
    std::ostringstream messages;
    double build = 0;
    auto launch = Start(messages, build);
    tovan::host::Autoplayer player(tovan::host::LevelRange{1, 1});
    if (!ToWholeBoard(*launch, player, vehicles)) {
      state.SkipWithError("the board never came up whole");
      break;
    }
    int sent = 0;
    sentWaves = 0;
    for (int frame = 0; frame < kWaveMaxFrames && VehiclesInPlay() > 1; ++frame) {
      wave.clear();
      if (frame % kWaveFrames == 0) NextWave(wave, sent, vehicles);
      sentWaves += wave.empty() ? 0 : 1;
      waves.Step(*launch, [&wave] {
        for (Mobrix::VehicleView* vehicle : wave) vehicle->Departing(tovan::PointDirection::Top);
      });
    }
    left = vehicles - VehiclesInPlay();
    if (left != vehicles - 1) {
      state.SkipWithError(("the vehicles never left: " + std::to_string(left) + " of " + std::to_string(vehicles - 1) +
                           " in " + std::to_string(sentWaves) + " waves")
                              .c_str());
      break;
    }
  }
  if (bench::AllocationSitesWanted()) bench::PrintAllocationSites();
  unsetenv("TOVAN_ASSETS_DIR");
  std::filesystem::remove_all(assets);
  const double runs = static_cast<double>(state.iterations());
  state.counters["left"] = left;
  state.counters["waves"] = sentWaves;
  state.counters["wave_frames"] = waves.steady.cpu.frames / runs;
  state.counters["wave_allocs"] = static_cast<double>(waves.steady.allocations);
  state.counters["wave_mean_us"] = 1000.0 * waves.steady.cpu.MeanMs();
  state.counters["wave_median_us"] = waves.steady.MedianUs();
  state.counters["wave_max_us"] = 1000.0 * waves.steady.cpu.MaxMs();
  state.counters["wave_worst_us"] = waves.steady.WorstUs();
  state.counters["wave_worst_frame"] = waves.steady.cpu.worst;
  // The largest board takes several ad breaks to empty: their frames are counted, not bounded, here.
  state.counters["ad_break_frames"] = waves.adBreak.cpu.frames / runs;
  if (state.error_occurred()) return;
  FailPastBounds(state, {
                            {"wave_allocs", state.counters["wave_allocs"], kWaveMostAllocations},
                            {"wave_max_us", state.counters["wave_max_us"], 16667},
                            {"wave_worst_us", state.counters["wave_worst_us"], kWaveWorstFrameUs},
                        });
}
BENCHMARK(BM_WavesOfTheWholeGame)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
