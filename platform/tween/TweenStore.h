// TweenStore: the slots of every tween (stable addresses, reused after a tween ends) and the per-frame step.
// Internal to the tween module: callers use Tween, Tweens.h and the shortcuts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"
#include "platform/rx/Fwd.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"

namespace tween {

/// The store's way into a handle.
struct TweenAccess {
  static std::uint32_t Index(const Tween& tween) { return tween._index; }
  static std::uint64_t Id(const Tween& tween) { return tween._id; }
  static Tween Make(std::uint32_t index, std::uint64_t id) { return Tween(index, id); }
};

}  // namespace tween

namespace tween::detail {

enum class SlotState : std::uint8_t { Free, Live, Killed };

/// One cache line of what every step reads, then the plugin's own storage, so that a step touches two or three
/// neighbouring lines of one record; what a step reads only when set lies after them.
struct alignas(64) Record {
  static constexpr std::size_t kInlineBytes = 112;

  Record() = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  ~Record() { DestroyPlugin(); }
  void DestroyPlugin();

  std::uint64_t id = 0;
  Plugin* plugin = nullptr;
  std::int64_t completedLoops = 0;
  float duration = 0.0f;
  float position = 0.0f;
  float overshoot = 1.70158f;
  float period = 0.0f;
  int loops = 1;
  std::uint32_t bornStep = 0;
  SlotState state = SlotState::Free;
  bool paused = false;
  bool independent = false;
  bool started = false;
  bool hasTarget = false;
  bool useCurve = false;
  bool hasOnUpdate = false;
  LoopType loopType = LoopType::Restart;
  engine::Ease ease = engine::Ease::Unset;
  alignas(64) std::byte storage[kInlineBytes];

  // Read only when set, or before the tween starts.
  engine::Ref<engine::Trackable> target;
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  std::uint32_t index = 0;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  /// Counts changes of the callbacks, so a callback replaced while it runs is not put back.
  std::uint32_t callbackEdits = 0;
  /// Set once the last loop has ended (or Complete ran): the end is then a completion, not a kill.
  bool finished = false;
  /// The end as a stream, made when first subscribed.
  std::shared_ptr<rx::Subject<rx::Unit>> ended;
  engine::AnimationCurve curve;
  /// A plugin too big for `storage` lives here instead.
  void* heapMemory = nullptr;
  std::size_t heapAlign = 0;
};
class Store {
 public:
  static Store& Get();

  /// The live record the handle names (not killed, not reused), or null.
  Record* Find(const Tween& tween);

  Slot Acquire(engine::Trackable* target, float duration, std::size_t size, std::size_t align);
  void Attach(const Tween& tween, Plugin* plugin);
  void Abandon(const Tween& tween);

  void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds);
  /// Ends the tween, with `complete` after jumping to its end and calling OnComplete.
  void Kill(Record& record, bool complete);
  /// Kills every live tween of `target` (every live tween when `all`), returns how many.
  int KillMatching(const engine::Trackable* target, bool all, bool complete);
  bool IsTweening(const engine::Trackable* target);
  /// The stream of the live tween's end (made on first use), or null for an ended tween.
  std::shared_ptr<rx::Subject<rx::Unit>> EndOf(const Tween& tween);
  int ActiveCount() const { return _active; }
  void Reserve(std::size_t count);
  /// Drops every tween without calling anything (statics reset).
  void Clear();

 private:
  static constexpr std::uint32_t kChunkBits = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
  struct Chunk {
    Record records[kChunkSize];
  };

  /// Callbacks and plugins may create and kill tweens; while one runs, ended slots are released only afterwards.
  class Busy {
   public:
    explicit Busy(Store& store) : _store(store) { ++_store._busy; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    Store& _store;
  };

  Record& At(std::uint32_t index) { return _chunks[index >> kChunkBits]->records[index & (kChunkSize - 1)]; }
  void EnsureSlots(std::size_t count);
  void StepOne(Record& record, float deltaSeconds);
  void CompleteNow(Record& record);
  /// Runs `body(target, live)` for a tween under the engine's guard: a lost target kills the tween instead, and a
  /// throw ends it, so the error is logged once, not every frame. `live()` says whether the tween still runs.
  template <class Body>
  void RunGuarded(Record& record, Body&& body);
  /// Starts the plugin on the tween's first step; false when that start ended the tween.
  template <class Live>
  bool StartPlugin(Record& record, engine::Trackable* target, Live live);
  void Finish(Record& record);
  /// Runs a callback moved out of its record, so the callback may replace it or kill its own tween.
  void Invoke(Record& record, std::function<void()> Record::*callback);
  void MarkKilled(Record& record);
  void Release(Record& record);
  void ReleasePending();

  std::vector<std::unique_ptr<Chunk>> _chunks;
  std::uint32_t _size = 0;
  std::vector<std::uint32_t> _free;
  std::vector<std::uint32_t> _pendingRelease;
  int _busy = 0;
  int _active = 0;
  std::uint32_t _stepSerial = 0;
};

}  // namespace tween::detail
