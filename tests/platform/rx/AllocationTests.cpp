// Allocation: sending values allocates nothing once subscribed, nor does a record's copy onto one that held as much,
// and timers, routines and their chains started and
// ended in steady frames take nothing from the heap once warmed up, nor does the ad SDK's pump while an answer is
// pending. This file replaces the global operator new and delete of the test program with counting versions that
// forward to malloc and free.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Type.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReactivePropertyJson.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/MobileAds.h"
#include "platform/storage/RecordCopy.h"
#include "tests/support/EngineFixture.h"

namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  for (;;) {
    void* memory = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
      memory = std::malloc(size);
    } else if (posix_memalign(&memory, alignment, size) != 0) {
      memory = nullptr;
    }
    if (memory) return memory;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

std::size_t Alignment(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

// Out of line: inlined into a delete, the free would look to the compiler like a mismatch with operator new.
[[gnu::noinline]] void Release(void* memory) noexcept { std::free(memory); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, Alignment(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, Alignment(alignment)); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(alignment));
}
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }

namespace rx {
namespace {

/// Heap allocations since construction.
class HeapCount {
 public:
  std::size_t Allocations() const { return allocations.load(std::memory_order_relaxed) - _start; }

 private:
  std::size_t _start = allocations.load(std::memory_order_relaxed);
};

// Keeps the compiler from eliding a new and delete pair.
void* volatile escaped = nullptr;

TEST(Allocation, CounterSeesEveryForm) {
  struct alignas(64) Wide {
    char bytes[64];
  };
  HeapCount count;
  auto single = std::make_unique<int>(1);
  escaped = single.get();
  auto array = std::make_unique<int[]>(3);
  escaped = array.get();
  auto wide = std::make_unique<Wide>();
  escaped = wide.get();
  auto* nothrow = new (std::nothrow) Wide[2];
  escaped = nothrow;
  EXPECT_EQ(count.Allocations(), 4u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 64, 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(nothrow) % 64, 0u);
  delete[] nothrow;
}

TEST(Allocation, SubjectDeliveryAllocatesNothingOnceSubscribed) {
  for (int subscribers : {1, 10, 100}) {
    SCOPED_TRACE(testing::Message() << subscribers << " subscribers");
    Subject<int> subject;
    long sum = 0;
    std::vector<Disposable> subscriptions;
    for (int i = 0; i < subscribers; ++i) subscriptions.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    HeapCount count;
    for (int value = 0; value < 100; ++value) subject.OnNext(value);
    EXPECT_EQ(count.Allocations(), 0u);
    EXPECT_EQ(sum, subscribers * 4950L);
  }
}

TEST(Allocation, ReactivePropertySetValueAllocatesNothingOnceSubscribed) {
  IntReactiveProperty coins;
  long sum = 0;
  std::vector<Disposable> subscriptions;
  for (int i = 0; i < 10; ++i) subscriptions.push_back(coins.Subscribe([&sum](int v) { sum += v; }));
  HeapCount count;
  for (int value = 1; value <= 100; ++value) coins.SetValue(value);
  coins.SetValueAndForceNotify(100);
  coins.SetMax(200);
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(sum, 10 * (5050L + 100 + 200));
}

struct CountedPart {
  std::string label;
  std::vector<std::int64_t> ticks;
  TOVAN_RECORD(CountedPart, label, ticks)
};
struct CountedRecord {
  IntReactiveProperty level;
  std::string name;
  std::vector<CountedPart> parts;
  std::vector<IntReactiveProperty> counters;
  TOVAN_RECORD(CountedRecord, level, name, parts, counters)
};

TEST(Allocation, ARecordCopiedOntoOneThatHeldAsMuchTakesNothingFromTheHeap) {
  CountedRecord from;
  from.name = "a name past the short-string buffer";
  from.parts = {{"a label past the short-string buffer", {1, 2, 3}}, {"b", {4}}};
  from.counters.resize(10);
  CountedRecord to;
  engine::CopyRecordFields(from, to);
  from.level.SetValue(3);
  from.name = "a shorter name, past the buffer";
  from.parts[0].ticks = {7, 8};
  from.parts.pop_back();
  HeapCount count;
  engine::CopyRecordFields(from, to);
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(engine::ToJsonText(to), engine::ToJsonText(from));
}

TEST(Allocation, OperatorChainAllocatesNothingPerValue) {
  Subject<int> subject;
  long sum = 0;
  Disposable subscription = subject.AsObservable()
                                .Where([](int v) { return v % 2 == 0; })
                                .Select([](int v) { return v * 10; })
                                .Skip(1)
                                .DistinctUntilChanged()
                                .Subscribe([&sum](int v) { sum += v; });
  HeapCount count;
  for (int value = 0; value < 100; ++value) subject.OnNext(value);
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(sum, 24500L);  // 20 + 40 + ... + 980
}

class AllocationHost : public engine::Behaviour {};

/// What a departing vehicle or a rented effect starts: each round starts a few of one kind, lets them run out
/// over a few frames, and counts what ended.
class SteadyFrames : public testkit::EngineFixture {
 protected:
  static constexpr int kAtOnce = 8;
  static constexpr int kRoundFrames = 12;

  void SetUp() override {
    EngineFixture::SetUp();
    host = engine::GameObject::Create("host")->AddComponent<AllocationHost>();
  }

  /// Two rounds to warm up, then the heap allocations of a third; `ended` counts what each round finished.
  template <class Start>
  std::size_t AllocationsOfAWarmRound(Start start) {
    auto round = [&] {
      for (int i = 0; i < kAtOnce; ++i) group.Add(start());
      RunFrames(kRoundFrames);
    };
    round();
    round();
    const int before = ended;
    HeapCount count;
    round();
    const std::size_t allocations = count.Allocations();
    EXPECT_EQ(ended - before, kAtOnce) << "every one started in the round ran to its end";
    return allocations;
  }

  AllocationHost* host = nullptr;
  int ended = 0;
  /// A long-lived group, as a game's or a view's: ended members must not make it grow.
  CompositeDisposable group;
  /// More captured state than a std::function keeps in place.
  std::array<std::int64_t, 5> payload{};
};

engine::Routine CountAfterFrames(int frames, int& ended) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  ++ended;
}

TEST_F(SteadyFrames, OwnedRoutinesTakeNothingFromTheHeap) {
  EXPECT_EQ(AllocationsOfAWarmRound([this] { return StartOwnedRoutine(*host, CountAfterFrames(3, ended)); }), 0u);
}

TEST_F(SteadyFrames, TimerSubscriptionsTakeNothingFromTheHeap) {
  EXPECT_EQ(
      AllocationsOfAWarmRound([this] {
        return Timer(0.05f).Subscribe([this, payload = payload](long) { ended += 1 + static_cast<int>(payload[4]); });
      }),
      0u);
}

TEST_F(SteadyFrames, RoutineChainsEndedWithTheirViewTakeNothingFromTheHeap) {
  EXPECT_EQ(AllocationsOfAWarmRound([this] {
              return FromCoroutine([this] { return CountAfterFrames(2, ended); })
                  .TakeUntilDisable(host)
                  .Subscribe([this, payload = payload](const Unit&) { ended += static_cast<int>(payload[0]); });
            }),
            0u);
}

TEST_F(SteadyFrames, OperatorChainsOverTimersTakeNothingFromTheHeap) {
  EXPECT_EQ(AllocationsOfAWarmRound([this] {
              return Interval(0.02f)
                  .Where([payload = payload](long tick) { return tick + payload[0] >= 2; })
                  .First()
                  .Subscribe([this](long) { ++ended; });
            }),
            0u);
}

TEST_F(SteadyFrames, AnAdStillLoadingTakesNothingFromTheHeapWhileItWaits) {
  sdk::AdScript script;
  script.fillAfter = 2.0;
  sdk::MobileAds::Script("unit-waiting", script);
  bool loaded = false;
  sdk::LoadInterstitialAd("unit-waiting", [&loaded](std::shared_ptr<sdk::FullScreenAd> ad,
                                                    std::optional<sdk::AdError>) { loaded = ad != nullptr; });
  RunFrames(2);
  HeapCount count;
  RunFrames(30);
  EXPECT_EQ(count.Allocations(), 0u) << "the SDK's frame pump, with an answer not yet due";
  EXPECT_FALSE(loaded);
  RunFrames(120);
  EXPECT_TRUE(loaded) << "the answer came once due";
}

/// Counts its first frame, as any behaviour that starts does.
class Starter : public engine::Behaviour {
 public:
  int* started = nullptr;

 protected:
  void Start() override { ++*started; }
};

// A pool made at level start hides its copies before they ever wake; renting more of them at once than were ever
// awake before must not grow the world's lists in play.
TEST_F(SteadyFrames, WakingHiddenBehavioursForTheFirstTimeTakesNothingFromTheHeap) {
  constexpr int kCopies = 300;
  int started = 0;
  std::vector<engine::GameObject*> copies;
  {
    engine::ConstructionScope hidden;
    for (int i = 0; i < kCopies; ++i) {
      engine::GameObject* copy = engine::GameObject::Create("copy");
      copy->AddComponent<Starter>()->started = &started;
      copy->SetActive(false);
      copies.push_back(copy);
    }
  }
  // The activation walk's own scratch list is made at its first use.
  copies.back()->SetActive(true);
  copies.back()->SetActive(false);
  RunFrames(1);
  HeapCount count;
  for (engine::GameObject* copy : copies) copy->SetActive(true);
  RunFrames(2);
  for (std::size_t i = 0; i < copies.size(); i += 2) copies[i]->SetActive(false);
  for (std::size_t i = 0; i < copies.size(); i += 2) copies[i]->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(started, kCopies);
}

// Types serve as registry keys from anywhere, a frame included: naming one is left to whoever reads its name.
TEST(Allocation, ATypeFirstMetTakesNothingFromTheHeapUntilItsNameIsRead) {
  struct FirstMetInAFrame {};
  HeapCount count;
  const engine::Type& type = engine::Type::Of<FirstMetInAFrame>();
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(type.Name(), "FirstMetInAFrame");
  EXPECT_NE(type.FullName().find("FirstMetInAFrame"), std::string::npos);
  EXPECT_EQ(&engine::Type::Of<FirstMetInAFrame>(), &type);
}

TEST_F(SteadyFrames, ALongLivedGroupLetsEndedMembersGo) {
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < kAtOnce; ++i) group.Add(Timer(0.0f).Subscribe([this](long) { ++ended; }));
    RunFrames(2);
  }
  EXPECT_EQ(ended, 50 * kAtOnce);
  EXPECT_LE(group.Count(), static_cast<std::size_t>(2 * kAtOnce));
}

}  // namespace
}  // namespace rx
