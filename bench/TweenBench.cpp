// Tweens per frame: 1,000 and 10,000 eased float tweens advanced by one frame, ours and (when its headers are
// installed, as bench/run and bench/tween-bench.sh do) the tweeny library's on the same work, and a run that fails
// when our step is slower than tweeny's value form. Also counts heap allocations inside the timed loop.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/HeapCount.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/To.h"
#include "platform/tween/Tweens.h"

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>
#define TOVAN_BENCH_TWEENY 1
#endif

namespace {

constexpr int kFrameMs = 16;
constexpr float kFrameSeconds = kFrameMs / 1000.0f;
// Long enough that no tween ends however many frames the benchmark runs.
constexpr float kDurationSeconds = 100000.0f;

/// Each tween gets its own duration, so the eased fractions differ.
float DurationOf(int i) { return kDurationSeconds + static_cast<float>(i % 97); }

/// Heap allocations per benchmark iteration, over the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : _state(state), _start(bench::HeapAllocations()) {}
  ~AllocationCounter() {
    _state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::HeapAllocations() - _start), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& _state;
  long _start;
};

void TovanTweenStep(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  tween::Reserve(count);
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationOf(i)).SetEase(engine::Ease::OutQuad);
  }
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      tween::Step(kFrameSeconds, kFrameSeconds);
      benchmark::DoNotOptimize(values.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  engine::Statics::ResetAll();
}
BENCHMARK(TovanTweenStep)->Arg(1000)->Arg(10000);

/// The same tweens, advanced by the World's frame (animation phase hook) rather than by a direct call.
void TovanTweensInWorldFrame(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  auto world = std::make_unique<engine::World>();
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  tween::Reserve(count);
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationOf(i)).SetEase(engine::Ease::OutQuad);
  }
  world->Step(kFrameSeconds);
  {
    AllocationCounter counter(state);
    for (auto _ : state) world->Step(kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * count);
  world.reset();
  engine::Statics::ResetAll();
}
BENCHMARK(TovanTweensInWorldFrame)->Arg(1000)->Arg(10000);

/// Shortcut tweens on scene objects: each step checks its target is alive, moves one transform axis and calls an
/// update callback (as animators do for their followers).
void TovanMoveShortcutsInWorldFrame(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  auto world = std::make_unique<engine::World>();
  tween::Reserve(count);
  long updates = 0;
  for (int i = 0; i < count; ++i) {
    engine::Transform* t = engine::GameObject::Create("mover")->transform();
    tween::DOLocalMoveX(t, 1.0f, DurationOf(i)).SetEase(engine::Ease::OutQuad).OnUpdate([&updates] { ++updates; });
  }
  world->Step(kFrameSeconds);
  {
    AllocationCounter counter(state);
    for (auto _ : state) world->Step(kFrameSeconds);
  }
  benchmark::DoNotOptimize(updates);
  state.SetItemsProcessed(state.iterations() * count);
  world.reset();
  engine::Statics::ResetAll();
}
BENCHMARK(TovanMoveShortcutsInWorldFrame)->Arg(1000)->Arg(10000);

#ifdef TOVAN_BENCH_TWEENY

using TweenyFloat = tweeny::tween<float>;

/// Frames each side steps in its turn: long enough for the process clock to measure.
constexpr int kTurnFrames = 200;

std::vector<TweenyFloat> MakeTweeny(int count) {
  std::vector<TweenyFloat> tweens;
  tweens.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto durationMs = static_cast<std::uint32_t>(DurationOf(i) * 1000.0f);
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(durationMs).via(tweeny::easing::quadraticOut));
  }
  return tweens;
}

/// tweeny stepped by hand, each value copied out of the step's result (its fastest use).
void TweenyStepValues(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  std::vector<TweenyFloat> tweens = MakeTweeny(count);
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(kFrameMs);
      benchmark::DoNotOptimize(values.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenyStepValues)->Arg(1000)->Arg(10000);

/// tweeny delivering each value through a step callback, as our tweens deliver through their setter.
void TweenyStepCallbacks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  std::vector<TweenyFloat> tweens = MakeTweeny(count);
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    float* v = &values[i];
    tweens[i].onStep([v](float x) {
      *v = x;
      return false;
    });
  }
  {
    AllocationCounter counter(state);
    for (auto _ : state) {
      for (auto& t : tweens) t.step(kFrameMs);
      benchmark::DoNotOptimize(values.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenyStepCallbacks)->Arg(1000)->Arg(10000);

double CpuNow() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Ours and tweeny's value form on the same tweens, stepped in turns within one run (so both see the same load):
/// the ratio of their CPU times, and a failed run when ours is the slower.
void OursAgainstTweenyValues(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  std::vector<float> ours(static_cast<std::size_t>(count), 0.0f), theirs(ours.size(), 0.0f);
  tween::Reserve(count);
  for (int i = 0; i < count; ++i) {
    float* v = &ours[static_cast<std::size_t>(i)];
    tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationOf(i)).SetEase(engine::Ease::OutQuad);
  }
  std::vector<TweenyFloat> tweens = MakeTweeny(count);
  tween::Step(kFrameSeconds, kFrameSeconds);
  double oursSeconds = 0, theirsSeconds = 0;
  for (auto _ : state) {
    double start = CpuNow();
    for (int frame = 0; frame < kTurnFrames; ++frame) tween::Step(kFrameSeconds, kFrameSeconds);
    oursSeconds += CpuNow() - start;
    start = CpuNow();
    for (int frame = 0; frame < kTurnFrames; ++frame) {
      for (std::size_t i = 0; i < tweens.size(); ++i) theirs[i] = tweens[i].step(kFrameMs);
      benchmark::DoNotOptimize(theirs.data());
    }
    theirsSeconds += CpuNow() - start;
  }
  benchmark::DoNotOptimize(ours.data());
  const double ratio = theirsSeconds > 0 ? oursSeconds / theirsSeconds : 0.0;
  state.counters["ours_over_tweeny"] = ratio;
  if (ratio > 1.0) state.SkipWithError(("our step is " + std::to_string(ratio) + "x tweeny's value form").c_str());
  engine::Statics::ResetAll();
}
BENCHMARK(OursAgainstTweenyValues)->Arg(1000)->Arg(10000)->Iterations(20);

#endif

}  // namespace
