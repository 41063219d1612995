// RxBench: Subject delivery beside boost::signals2 and sigc++, ReactiveProperty set, and Timer schedule-and-fire
// on a World's frame.
#include <boost/signals2/signal.hpp>
#include <sigc++/sigc++.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;

void SubjectDelivery(benchmark::State& state) {
  rx::Subject<int> subject;
  long sum = 0;
  std::vector<rx::Disposable> subscriptions;
  for (int i = 0; i < state.range(0); ++i) subscriptions.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
  int value = 0;
  for (auto _ : state) subject.OnNext(value++);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubjectDelivery)->Arg(1)->Arg(10)->Arg(100);

void Signals2Delivery(benchmark::State& state) {
  boost::signals2::signal<void(int)> signal;
  long sum = 0;
  for (int i = 0; i < state.range(0); ++i) signal.connect([&sum](int v) { sum += v; });
  int value = 0;
  for (auto _ : state) signal(value++);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Signals2Delivery)->Arg(1)->Arg(10)->Arg(100);

void SigcDelivery(benchmark::State& state) {
  sigc::signal<void(int)> signal;
  long sum = 0;
  for (int i = 0; i < state.range(0); ++i) signal.connect([&sum](int v) { sum += v; });
  int value = 0;
  for (auto _ : state) signal.emit(value++);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SigcDelivery)->Arg(1)->Arg(10)->Arg(100);

void ReactivePropertySet(benchmark::State& state) {
  rx::IntReactiveProperty property;
  long sum = 0;
  std::vector<rx::Disposable> subscriptions;
  for (int i = 0; i < state.range(0); ++i) subscriptions.push_back(property.Subscribe([&sum](int v) { sum += v; }));
  int value = 0;
  for (auto _ : state) property.SetValue(++value);  // always a change
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(ReactivePropertySet)->Arg(0)->Arg(1)->Arg(10);

/// Per timer: subscribe to a Timer due at 0, then one frame fires them all.
void TimerScheduleAndFire(benchmark::State& state) {
  engine::World world;
  auto timer = rx::Timer(0.0f);
  long fired = 0;
  std::vector<rx::Disposable> subscriptions(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (auto& subscription : subscriptions) subscription = timer.Subscribe([&fired](long) { ++fired; });
    world.Step(kFrame);
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TimerScheduleAndFire)->Arg(1)->Arg(100)->Arg(1000);

/// The same with the engine's timers alone: what the reactive layer adds on top.
void EngineTimerScheduleAndFire(benchmark::State& state) {
  engine::World world;
  long fired = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i)
      world.timers().Schedule(engine::TimerClock::Scaled, 0.0f, [&fired] { ++fired; });
    world.Step(kFrame);
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EngineTimerScheduleAndFire)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace
