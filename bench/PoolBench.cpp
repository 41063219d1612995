// Renting from and returning to a warm pool, the steady state of every effect and board object: the time per rent
// and return, and the heap they use (none).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/effects/RayCastExtensions.h"
#include "bench/support/HeapCount.h"
#include "kernel/pools/Pool.h"
#include "kernel/pools/PoolItem.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

/// A scene with a parent for the copies, and a pool of `copies` warm copies.
class WarmPool {
 public:
  explicit WarmPool(int copies, float checkTime = 0.0f) {
    engine::Debug::SetConsoleEnabled(false);
    _world = std::make_unique<engine::World>();
    _parent = engine::GameObject::Create("effects")->transform();
    _pool = std::make_unique<tovan::Pool<tovan::PoolItem>>(
        engine::Prefab("Effect", [](engine::GameObject& object) { object.AddComponent<tovan::PoolItem>(); }), _parent,
        checkTime);
    // Warm: every copy made, shown through a frame (so it has started) and returned, twice, so that the engine's
    // per-frame lists have grown too.
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < copies; ++i) benchmark::DoNotOptimize(_pool->Rent());
      _world->Step(1.0f / 60.0f);
      _pool->ReturnAll();
      _world->Step(1.0f / 60.0f);
    }
  }
  ~WarmPool() {
    _pool.reset();
    _world.reset();
    engine::Statics::ResetAll();
  }
  tovan::Pool<tovan::PoolItem>& pool() { return *_pool; }
  void Frame() { _world->Step(1.0f / 60.0f); }
  engine::Transform* parent() { return _parent; }

 private:
  std::unique_ptr<engine::World> _world;
  engine::Transform* _parent = nullptr;
  std::unique_ptr<tovan::Pool<tovan::PoolItem>> _pool;
};

/// Runs `cycle` once per iteration and reports the heap allocations per cycle. A frame ends every 64 cycles, as
/// in the game (the engine tidies its per-frame lists there); the frames are neither timed nor counted.
template <class Cycle>
void Measure(benchmark::State& state, WarmPool& scene, Cycle cycle) {
  long counted = 0;
  long cycles = 0;
  long before = bench::HeapAllocations();
  for (auto _ : state) {
    cycle();
    if (++cycles % 64 != 0) continue;
    state.PauseTiming();
    counted += bench::HeapAllocations() - before;
    scene.Frame();
    before = bench::HeapAllocations();
    state.ResumeTiming();
  }
  counted += bench::HeapAllocations() - before;
  state.counters["allocs/cycle"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

// One copy rented under the pool's parent and returned: the plain rent of a board object.
void RentReturnOne(benchmark::State& state) {
  WarmPool warm(1);
  Measure(state, warm, [&] { warm.pool().Rent()->Return(); });
}
BENCHMARK(RentReturnOne);

// A placed rent (parent, local position, world rotation reset), as the pool manager rents an effect.
void RentPlacedReturnOne(benchmark::State& state) {
  WarmPool warm(1);
  Measure(state, warm, [&] { warm.pool().Rent(warm.parent(), {1.0f, 0.0f, 2.0f})->Return(); });
}
BENCHMARK(RentPlacedReturnOne);

// Ten effects of a 32-copy pool rented, then all returned newest first.
void RentTenReturnAll(benchmark::State& state) {
  WarmPool warm(32);
  Measure(state, warm, [&] {
    for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(warm.pool().RentWorld(nullptr, {0.0f, 0.0f, 0.0f}));
    warm.pool().ReturnAll();
  });
}
BENCHMARK(RentTenReturnAll);

/// What the touch looks for.
class Pickable : public engine::Behaviour {
 public:
  TOVAN_TYPE(Pickable, engine::Behaviour)
};

// The touch pick among 200 colliders on one line: nearest accepted hit of 10 slots.
void TouchPickOf10Slots(benchmark::State& state) {
  WarmPool scene(0);
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* object = engine::GameObject::Create("vehicle");
    object->transform()->SetPosition({0.0f, 0.0f, 2.0f + 1.5f * static_cast<float>(i)});
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<Pickable>();
  }
  const engine::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  Measure(state, scene,
          [&] { benchmark::DoNotOptimize(tovan::TovanExtensions::RayCast3DNonAllocMin<Pickable>(ray, ~0, {}, 10)); });
}
BENCHMARK(TouchPickOf10Slots);

}  // namespace
