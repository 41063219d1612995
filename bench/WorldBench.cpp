// One frame of a World: the cost of the frame loop itself over many behaviours.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"

namespace {

// Update is one increment, so the time measured is nearly all the World's own cost of reaching
// each behaviour.
class Counter : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

void WorldFrame(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  auto world = std::make_unique<engine::World>();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("item")->AddComponent<Counter>();
  // Steps once outside the timed loop, so work done only on a first frame stays out of the figure.
  world->Step(1.0f / 60.0f);
  for (auto _ : state) world->Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The world goes before the statics are reset, so its teardown still finds them in place.
  world.reset();
  engine::Statics::ResetAll();
}
BENCHMARK(WorldFrame)->Arg(1000);

void WorldFrameWithRoutines(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  auto world = std::make_unique<engine::World>();
  for (int i = 0; i < state.range(0); ++i) {
    auto* counter = engine::GameObject::Create("item")->AddComponent<Counter>();
    // The lambda must stay captureless: the closure dies at the end of this statement while the
    // coroutine lives on, so a capture would dangle at the next resume.
    counter->StartCoroutine([]() -> engine::Routine {
      for (;;) co_await engine::NextFrame{};
    }());
  }
  world->Step(1.0f / 60.0f);
  for (auto _ : state) world->Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  world.reset();
  engine::Statics::ResetAll();
}
BENCHMARK(WorldFrameWithRoutines)->Arg(1000);

}  // namespace
