// Physics queries among 200 parked vehicles: the probes the puzzle makes every frame, and the heap they use (none).
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/HeapCount.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"

namespace {

/// A board of 20 columns by 10 rows of vehicles, every other one turned across, like a crowded level.
class Board {
 public:
  Board() {
    engine::Debug::SetConsoleEnabled(false);
    _world = std::make_unique<engine::World>();
    for (int col = 0; col < 20; ++col) {
      for (int row = 0; row < 10; ++row) {
        engine::GameObject* vehicle = engine::GameObject::Create("vehicle");
        vehicle->SetLayer(8);
        vehicle->transform()->SetPosition({col * 2.0f, 0.0f, row * 2.0f});
        vehicle->transform()->SetEulerAngles({0.0f, (col + row) % 2 ? 90.0f : 0.0f, 0.0f});
        vehicle->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1.0f, 1.9f});
      }
    }
    _world->Step(1.0f / 60.0f);
  }
  ~Board() {
    _world.reset();
    engine::Statics::ResetAll();
  }

 private:
  std::unique_ptr<engine::World> _world;
};

/// Runs `query` once per iteration and reports the heap allocations it made per query.
template <class Query>
void Measure(benchmark::State& state, Query query) {
  Board board;
  long before = bench::HeapAllocations();
  for (auto _ : state) benchmark::DoNotOptimize(query());
  state.counters["allocs/query"] =
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

// A vehicle's front half cast 10 units ahead along its lane: the departure and hint tests.
void BoxCastAmong200(benchmark::State& state) {
  std::array<engine::RaycastHit, 10> hits;
  Measure(state, [&] {
    return engine::Physics::BoxCastNonAlloc({20.0f, 0.0f, 10.5f}, {0.45f, 1.0f, 0.475f}, {0.0f, 0.0f, 1.0f}, hits,
                                            engine::Quaternion::identity(), 10.0f, 1 << 8);
  });
}
BENCHMARK(BoxCastAmong200);

// The same half box one frame's step ahead with no sweep: the per-frame probe of a moving vehicle.
void StepProbeAmong200(benchmark::State& state) {
  std::array<engine::RaycastHit, 10> hits;
  Measure(state, [&] {
    return engine::Physics::BoxCastNonAlloc({20.0f, 0.0f, 10.53f}, {0.45f, 1.0f, 0.475f}, {0.0f, 0.0f, 1.0f}, hits,
                                            engine::Quaternion::identity(), 0.0f, 1 << 8);
  });
}
BENCHMARK(StepProbeAmong200);

// An endless cast along a whole row: no swept bounds to rule colliders out, every box tested exactly.
void EndlessBoxCastAmong200(benchmark::State& state) {
  std::array<engine::RaycastHit, 10> hits;
  Measure(state, [&] {
    return engine::Physics::BoxCastNonAlloc({-5.0f, 0.0f, 10.0f}, {0.45f, 1.0f, 0.475f}, {1.0f, 0.0f, 0.0f}, hits,
                                            engine::Quaternion::identity(), engine::Mathf::Infinity, 1 << 8);
  });
}
BENCHMARK(EndlessBoxCastAmong200);

// The touch ray from a camera above the board, with the selection's buffer of 10.
void TouchRayAmong200(benchmark::State& state) {
  std::array<engine::RaycastHit, 10> hits;
  engine::Ray ray({20.0f, 30.0f, -10.0f}, engine::Vector3(0.0f, -30.0f, 20.0f));
  Measure(state, [&] { return engine::Physics::RaycastNonAlloc(ray, hits, engine::Mathf::Infinity, 1 << 8); });
}
BENCHMARK(TouchRayAmong200);

// The road gate's occupancy box.
void OverlapBoxAmong200(benchmark::State& state) {
  std::array<engine::Collider*, 10> found;
  Measure(state, [&] { return engine::Physics::OverlapBoxNonAlloc({10.0f, 0.0f, 10.0f}, {0.8f, 0.8f, 0.8f}, found); });
}
BENCHMARK(OverlapBoxAmong200);

}  // namespace
