// The puzzle board at full size: one frame of a 40-vehicle board while five vehicles depart (probes, lane and road
// followers, the road gate), and the board build of that level from warm pools. Both count the heap allocations
// made inside the measured loop. And the full way-out scan (every vehicle toward both ends of its axis, as the hint's
// search goes when no vehicle can leave) on boards of 10 to 640 vehicles, from the board's occupancy beside the
// vehicles' own casts: its time at 640 and its growth from 160 to 640 are held to bounds.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/scene/BoardScene.h"
#include "bench/support/HeapCount.h"
#include "game/puzzle/BoardOccupancy.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/IBoardHost.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/MoveView.h"
#include "game/puzzle/VehicleView.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"
#include "platform/math/Mathf.h"

namespace {

using namespace Mobrix;

constexpr float kFrame = 1.0f / 64.0f;

/// The controller's part for the board views, without the session around it.
class BenchHost : public engine::Trackable, public IBoardHost {
 public:
  Mobrix::BoardSetting setting = BoardScene::DefaultBoardSetting();
  std::unique_ptr<CurrentGameSetting> gameSetting = BoardScene::DefaultGameSetting();
  BoardSetup board;
  std::array<float, 4> bounds{};
  int setting_ = 1;

  const Mobrix::BoardSetting& BoardSetting() const override { return setting; }
  CurrentGameSetting* CurrentSetting() const override { return gameSetting.get(); }
  BoardSetup& Board() override { return board; }
  const std::array<float, 4>& Bounds() const override { return bounds; }
  spline::SplineContainer* SplineContainer() const override { return board.roads.at(1)->Spline(); }
  int LayerStop() const override { return BoardScene::LayerStop(); }
  int LayerBlock() const override { return BoardScene::LayerCheckBlock(); }
  tovan::Point GetPoint(const engine::Vector3& local) const override {
    return {engine::Mathf::RoundToInt(local.x / setting.snapDistance),
            engine::Mathf::RoundToInt(local.z / setting.snapDistance)};
  }
  std::vector<engine::Vector3> GetPath(int) const override { return {}; }
  CheckPoint CreateCheckPoints(VehicleView& vehicle, const engine::Vector3& position) override {
    return CheckPoint::Upstream(*SplineContainer(), &vehicle, position);
  }
  void OnCrash() override {}
  void Eat(VehicleView&) override {}
  bool CheckBoardWin(bool) override { return false; }
};

/// 40 vehicles facing Top: eight columns a unit apart, five rows two units apart, on the second road preset.
std::vector<ObjectDescriptor> FortyVehicles() {
  std::vector<ObjectDescriptor> items;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 8; ++col) {
      items.emplace_back(ObjectType::Car, 0, 1, tovan::Point(col * 5 - 2, row * 10 + 2), 0, 0);
    }
  }
  return items;
}

struct Board {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  BenchHost host;
  std::vector<VehicleView*> vehicles;

  Board() {
    engine::Debug::SetConsoleEnabled(false);
    BoardScene::Build(host.board);
    host.board.Init();
    CurrentGameView::SetHost(&host, host);
    const RoadCheckPointView& road = *host.board.roads.at(1);
    host.bounds = {road.GetPos(0).z, road.GetPos(1).x, road.GetPos(2).z, road.GetPos(3).x};
  }
  ~Board() {
    world.reset();
    engine::Statics::ResetAll();
  }

  /// Rents and places every item, with no lanes: a board to search.
  void Place(const std::vector<ObjectDescriptor>& items) {
    for (const ObjectDescriptor& item : items) {
      auto* vehicle = static_cast<VehicleView*>(host.board.Rent(item));
      vehicle->SetData(item);
      vehicles.push_back(vehicle);
    }
    world->Step(kFrame);
  }

  /// The controller's build: rent, place, fit a lane; the lanes bind one frame later.
  void Build(const std::vector<ObjectDescriptor>& items) {
    host.board.ReturnAll();
    vehicles.clear();
    std::vector<std::pair<MoveView*, float>> lanes;
    for (const ObjectDescriptor& item : items) {
      auto* vehicle = static_cast<VehicleView*>(host.board.Rent(item));
      vehicle->SetData(item);
      MoveView* lane = host.board.RentMoveView();
      lanes.emplace_back(lane, lane->AdjustTo(*vehicle->transform(), item.direction));
      vehicles.push_back(vehicle);
    }
    world->Step(kFrame);
    for (std::size_t i = 0; i < vehicles.size(); ++i) vehicles[i]->SetMoveView(lanes[i].first, lanes[i].second);
  }
};

void PuzzleFrameWhileDeparting(benchmark::State& state) {
  Board board;
  board.Build(FortyVehicles());
  // The top row leaves: its lanes are free ahead.
  for (std::size_t i = 32; i < 37; ++i) board.vehicles[i]->Departing(tovan::PointDirection::Top);
  for (int i = 0; i < 8; ++i) board.world->Step(kFrame);
  const long before = bench::HeapAllocations();
  long framesWithAllocation = 0;
  for (auto _ : state) {
    const long at = bench::HeapAllocations();
    board.world->Step(kFrame);
    if (bench::HeapAllocations() != at) ++framesWithAllocation;
  }
  int busy = 0;
  for (VehicleView* vehicle : board.vehicles) busy += vehicle->Busy ? 1 : 0;
  state.counters["allocs"] = static_cast<double>(bench::HeapAllocations() - before);
  state.counters["frames_allocating"] = static_cast<double>(framesWithAllocation);
  state.counters["busy_at_end"] = busy;
  // The lane ends, glides, road runs, finish checks and returns all fall in the measured frames (the gate opens
  // as the departures start): none of them may touch the heap.
  if (framesWithAllocation > 0) state.SkipWithError("a frame of departing vehicles allocated on the heap");
}
BENCHMARK(PuzzleFrameWhileDeparting)->Iterations(640)->Unit(benchmark::kMicrosecond);

/// `count` vehicles facing Top in columns a unit apart, `rows` to a column two units apart: the whole-game
/// benchmark's boards, where every lane but the top row's is blocked at once by the vehicle ahead.
std::vector<ObjectDescriptor> Columns(int count) {
  const int rows = count <= 40 ? 5 : count <= 160 ? 10 : 20;
  std::vector<ObjectDescriptor> items;
  for (int i = 0; i < count; ++i) {
    items.emplace_back(ObjectType::Car, 0, 1, tovan::Point(i / rows * 5 - 2, i % rows * 10 + 2), 0, 0);
  }
  return items;
}

/// Seconds of one full scan, `prepare` included, and how many of its answers were "can leave".
template <class Prepare, class Departable>
std::pair<double, int> FullScan(const Board& board, Prepare prepare, Departable departable) {
  const auto start = std::chrono::steady_clock::now();
  prepare();
  int free = 0;
  for (VehicleView* vehicle : board.vehicles) {
    free += departable(*vehicle, tovan::PointDirection::Top) ? 1 : 0;
    free += departable(*vehicle, tovan::PointDirection::Bottom) ? 1 : 0;
  }
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), free};
}

struct ScanFigures {
  double occupancy = 1e9;
  double cast = 1e9;
  bool sameAnswers = true;
};

/// The least time of each way over interleaved rounds on one board of `count` vehicles.
ScanFigures ScanBoard(int count, int rounds) {
  Board board;
  board.Place(Columns(count));
  BoardOccupancy occupancy;
  ScanFigures figures;
  for (int round = 0; round < rounds; ++round) {
    // Bringing the occupancy up to the board is part of the search.
    const auto [occupancySeconds, occupancyFree] = FullScan(
        board, [&] { occupancy.Update(board.host.board); },
        [&occupancy](VehicleView& vehicle, tovan::PointDirection side) { return occupancy.Departable(vehicle, side); });
    const auto [castSeconds, castFree] = FullScan(
        board, [] {}, [](VehicleView& vehicle, tovan::PointDirection side) { return vehicle.CheckDepartable(side); });
    figures.occupancy = std::min(figures.occupancy, occupancySeconds);
    figures.cast = std::min(figures.cast, castSeconds);
    figures.sameAnswers = figures.sameAnswers && occupancyFree == castFree;
  }
  return figures;
}

void WayOutFullScan(benchmark::State& state) {
  std::array<ScanFigures, 4> figures;
  constexpr std::array<int, 4> kSizes = {10, 40, 160, 640};
  for (auto _ : state) {
    for (std::size_t i = 0; i < kSizes.size(); ++i) figures[i] = ScanBoard(kSizes[i], 20);
  }
  bool same = true;
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    const std::string size = std::to_string(kSizes[i]);
    state.counters["scan_us_" + size] = 1e6 * figures[i].occupancy;
    state.counters["cast_scan_us_" + size] = 1e6 * figures[i].cast;
    same = same && figures[i].sameAnswers;
  }
  const double exponent = std::log(figures[3].occupancy / figures[2].occupancy) / std::log(4.0);
  state.counters["exponent_160_640"] = exponent;
  state.counters["cast_exponent_160_640"] = std::log(figures[3].cast / figures[2].cast) / std::log(4.0);
  std::ostringstream figuresText;
  for (const auto& [name, counter] : state.counters) figuresText << " " << name << "=" << counter.value;
  if (!same) {
    state.SkipWithError(("the occupancy and the casts answered differently;" + figuresText.str()).c_str());
  } else if (figures[3].occupancy > 1e-3 || exponent > 1.1) {
    state.SkipWithError(("the scan at 640 is past 1000 us or grows past n^1.1;" + figuresText.str()).c_str());
  }
}
BENCHMARK(WayOutFullScan)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The least time of a parked frame on the largest board.
constexpr double kParkedFrameAt640 = 3e-6;

/// A frame of a parked board of `state.range(0)` vehicles (40: the board above; more: the whole-game benchmark's
/// columns): nothing moves, so its cost should hardly grow with the board.
void PuzzleFrameParked(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Board board;
  board.Build(count == 40 ? FortyVehicles() : Columns(count));
  for (int i = 0; i < 8; ++i) board.world->Step(kFrame);
  const long before = bench::HeapAllocations();
  // The least of a frame's times: a loaded machine slows single frames, not the board's work.
  double fastest = 1.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    board.world->Step(kFrame);
    fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["allocs"] = static_cast<double>(bench::HeapAllocations() - before);
  state.counters["fastest_us"] = 1e6 * fastest;
  // Parked vehicles cost the physics step nothing (their bodies are kinematic); what is left grows with the board
  // only through the spline followers' Update calls.
  if (count == 640 && fastest > kParkedFrameAt640) {
    state.SkipWithError(("a parked frame at 640 vehicles is past 3 us: " + std::to_string(1e6 * fastest)).c_str());
  }
}
BENCHMARK(PuzzleFrameParked)->Arg(40)->Arg(160)->Arg(640)->Iterations(640)->Unit(benchmark::kMicrosecond);

void PuzzleBoardBuildFromWarmPools(benchmark::State& state) {
  Board board;
  const std::vector<ObjectDescriptor> items = FortyVehicles();
  board.Build(items);
  board.Build(items);
  const long before = bench::HeapAllocations();
  for (auto _ : state) board.Build(items);
  state.counters["allocs_per_build"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PuzzleBoardBuildFromWarmPools)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
