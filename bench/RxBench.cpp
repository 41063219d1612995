// RxBench: Subject delivery beside boost::signals2 and sigc++, subscribe-and-dispose beside both (interleaved in
// one loop, as ratios held to bounds), ReactiveProperty set, and Timer schedule-and-fire on a World's frame.
#include <algorithm>
#include <boost/signals2/signal.hpp>
#include <chrono>
#include <sigc++/sigc++.h>
#include <string>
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

double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// `count` subscribers joining and then leaving in the order they came, the front one first each time: how a
/// screen's handlers come and go. Each returns its seconds for the lot.
double SubjectPairs(int count) {
  rx::Subject<int> subject;
  std::vector<rx::Disposable> subscriptions;
  subscriptions.reserve(static_cast<std::size_t>(count));
  return SecondsOf([&] {
    for (int i = 0; i < count; ++i)
      subscriptions.push_back(subject.Subscribe([](int v) { benchmark::DoNotOptimize(v); }));
    for (rx::Disposable& subscription : subscriptions) subscription.Dispose();
  });
}

double SigcPairs(int count) {
  sigc::signal<void(int)> signal;
  std::vector<sigc::connection> connections;
  connections.reserve(static_cast<std::size_t>(count));
  return SecondsOf([&] {
    for (int i = 0; i < count; ++i) connections.push_back(signal.connect([](int v) { benchmark::DoNotOptimize(v); }));
    for (sigc::connection& connection : connections) connection.disconnect();
  });
}

double Signals2Pairs(int count) {
  boost::signals2::signal<void(int)> signal;
  std::vector<boost::signals2::connection> connections;
  connections.reserve(static_cast<std::size_t>(count));
  return SecondsOf([&] {
    for (int i = 0; i < count; ++i) connections.push_back(signal.connect([](int v) { benchmark::DoNotOptimize(v); }));
    for (boost::signals2::connection& connection : connections) connection.disconnect();
  });
}

/// The least time of each over interleaved rounds: a loaded machine slows single rounds, not one library.
struct Fastest {
  double ours = 1e9, sigc = 1e9, signals2 = 1e9;
  void Add(double oursSeconds, double sigcSeconds, double signals2Seconds) {
    ours = std::min(ours, oursSeconds);
    sigc = std::min(sigc, sigcSeconds);
    signals2 = std::min(signals2, signals2Seconds);
  }
};

void FailPast(benchmark::State& state, const char* figure, double value, double most) {
  if (value > most)
    state.SkipWithError(
        (std::string(figure) + " " + std::to_string(value) + " is past " + std::to_string(most)).c_str());
}

/// A subscribe-and-dispose pair, ours beside sigc++'s and signals2's in the same loop: no slower than sigc++'s.
void SubscribeAndDisposeBesideSignals(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Fastest fastest;
  for (auto _ : state) fastest.Add(SubjectPairs(count), SigcPairs(count), Signals2Pairs(count));
  state.counters["pair_ns"] = 1e9 * fastest.ours / count;
  state.counters["sigc_pair_ns"] = 1e9 * fastest.sigc / count;
  state.counters["signals2_pair_ns"] = 1e9 * fastest.signals2 / count;
  state.counters["over_sigc"] = fastest.ours / fastest.sigc;
  FailPast(state, "over_sigc", fastest.ours / fastest.sigc, 1.0);
}
BENCHMARK(SubscribeAndDisposeBesideSignals)->Arg(10)->Arg(100)->Arg(1000)->Iterations(200);

/// Delivery of a value to `count` subscribers, interleaved the same way: at least five times signals2's speed.
void DeliveryBesideSignals(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  constexpr int kValues = 100;
  long sum = 0;
  const auto add = [&sum](int v) { sum += v; };
  rx::Subject<int> subject;
  sigc::signal<void(int)> sigcSignal;
  boost::signals2::signal<void(int)> signals2Signal;
  std::vector<rx::Disposable> subscriptions;
  for (int i = 0; i < count; ++i) {
    subscriptions.push_back(subject.Subscribe(add));
    sigcSignal.connect(add);
    signals2Signal.connect(add);
  }
  Fastest fastest;
  for (auto _ : state) {
    fastest.Add(SecondsOf([&] {
                  for (int v = 0; v < kValues; ++v) subject.OnNext(v);
                }),
                SecondsOf([&] {
                  for (int v = 0; v < kValues; ++v) sigcSignal.emit(v);
                }),
                SecondsOf([&] {
                  for (int v = 0; v < kValues; ++v) signals2Signal(v);
                }));
  }
  benchmark::DoNotOptimize(sum);
  state.counters["value_ns"] = 1e9 * fastest.ours / kValues;
  state.counters["over_sigc"] = fastest.ours / fastest.sigc;
  state.counters["signals2_over_ours"] = fastest.signals2 / fastest.ours;
  FailPast(state, "ours over a fifth of signals2's", 5.0 * fastest.ours / fastest.signals2, 1.0);
}
BENCHMARK(DeliveryBesideSignals)->Arg(10)->Arg(100)->Arg(1000)->Iterations(200);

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
