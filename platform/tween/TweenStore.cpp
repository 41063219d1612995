// TweenStore: slot management, the per-frame step, loops, completion and kills.
#include "platform/tween/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/Guard.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace tween::detail {
namespace {

/// Never reset, so a handle from before a statics reset cannot name a new tween.
std::uint64_t nextId = 0;

// Trackable and Object are cast across at run time, so a target that is null or no Object gives a
// null context.
const engine::Object* ContextOf(const Record& record) {
  return dynamic_cast<const engine::Object*>(record.target.Get());
}

/// The eased fraction of the loop the record is in, or of its last loop once `finished`.
float EasedFraction(const Record& record, bool finished) {
  // `completedLoops` is the zero-based index of the running loop, but once finished it already
  // counts the last one, hence the minus one. A Yoyo of 2 loops ends with loop 1, which is odd, so
  // raw 1 becomes 0 and the tween rests on its start value.
  std::int64_t loop = finished ? record.completedLoops - 1 : record.completedLoops;
  // A finished tween gets exactly 1, free of rounding, and a zero duration never reaches the
  // division.
  float raw = finished || record.duration <= 0.0f ? 1.0f : record.position / record.duration;
  if (record.loopType == LoopType::Yoyo && loop % 2 != 0) raw = 1.0f - raw;
  return record.useCurve ? record.curve.Evaluate(raw)
                         : engine::Evaluate(record.ease, raw, record.overshoot, record.period);
}

/// Moves the record's clock on by `deltaSeconds` over its loops; true once the last loop has ended.
bool Advance(Record& record, float deltaSeconds) {
  // A zero duration ends on its first step, even for an endless tween; that one counts one more
  // loop so that EasedFraction still has a last loop to name.
  if (record.duration <= 0.0f) {
    record.completedLoops = record.loops < 0 ? record.completedLoops + 1 : record.loops;
    return true;
  }
  record.position += deltaSeconds;
  if (record.position < record.duration) return false;
  // One long step may span several loops: with duration 1 and position 2.5, `passed` is 2 and 0.5
  // is carried into the next loop, so no time is lost at the seam.
  double passed = std::floor(static_cast<double>(record.position) / record.duration);
  // The cap keeps the conversion defined, since a tiny duration can give a quotient beyond the
  // range of int64.
  auto whole = static_cast<std::int64_t>(std::min(passed, 1e15));
  if (record.loops >= 0 && record.completedLoops + whole >= record.loops) {
    record.completedLoops = record.loops;
    record.position = record.duration;
    return true;
  }
  record.completedLoops += whole;
  record.position = static_cast<float>(record.position - static_cast<double>(whole) * record.duration);
  // Narrowing to float can round the remainder up to a full duration, and the cap can leave it far
  // larger; both restart the loop at 0.
  if (record.position < 0.0f || record.position >= record.duration) record.position = 0.0f;
  return false;
}

/// The record's live target, or null; `lost` tells a destroyed target from none.
engine::Trackable* LiveTarget(const Record& record, bool& lost) {
  engine::Trackable* target = record.hasTarget ? record.target.Get() : nullptr;
  lost = record.hasTarget && !target;
  return target;
}

}  // namespace

void Record::DestroyPlugin() {
  if (plugin) {
    // The pointer is cleared before the destructor runs, so a nested call cannot destroy the
    // plugin twice.
    Plugin* destroyed = plugin;
    plugin = nullptr;
    destroyed->~Plugin();
  }
  // Freed only after the plugin living in it is gone, with the alignment it was allocated with.
  // Clearing the pointer makes a repeated call do nothing, as Abandon, Release and the record's
  // destructor all come through here.
  if (heapMemory) {
    ::operator delete (heapMemory, std::align_val_t{heapAlign});
    heapMemory = nullptr;
  }
}

// The first call builds the store and registers its reset and its frame hook, once each; before
// that call no frame steps the store.
Store& Store::Get() {
  static Store store;
  static engine::StaticReset reset([] { store.Clear(); });
  static const std::uint64_t hook = engine::FrameHooks::Add(
      engine::FramePhase::Animation, [] { store.Step(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
  (void)hook;
  return store;
}

// Nested scopes only count down; the outermost one, which brings the count to 0, releases the
// queued slots.
Store::Busy::~Busy() {
  if (--_store._busy == 0) _store.ReleasePending();
}

Record* Store::Find(const Tween& tween) {
  std::uint32_t index = TweenAccess::Index(tween);
  std::uint64_t id = TweenAccess::Id(tween);
  // Ids start at 1, so 0 names no tween. The index is checked too, because Clear sets `_size` back
  // to 0 while old handles live on.
  if (id == 0 || index >= _size) return nullptr;
  Record& record = At(index);
  return record.id == id && record.state == SlotState::Live ? &record : nullptr;
}

// Grows by whole chunks: 257 slots need two. The vector holds pointers, so its growth never moves
// a Record, and references to records stay good while callbacks create tweens.
void Store::EnsureSlots(std::size_t count) {
  while (_chunks.size() * kChunkSize < count) {
    auto chunk = std::make_unique<Chunk>();
    auto first = static_cast<std::uint32_t>(_chunks.size() * kChunkSize);
    for (std::uint32_t i = 0; i < kChunkSize; ++i) chunk->records[i].index = first + i;
    _chunks.push_back(std::move(chunk));
  }
}

void Store::Reserve(std::size_t count) {
  // `_size` stays as it is: the slots exist but are handed out only by Acquire. Reserving both
  // index lists spares their growth as well.
  EnsureSlots(count);
  _free.reserve(count);
  _pendingRelease.reserve(count);
}

// Hands out a slot that is not yet Live, so steps, kills and Find pass over it until Attach. A
// caller that cannot attach has to call Abandon, or the slot stays taken.
Slot Store::Acquire(engine::Trackable* target, float duration, std::size_t size, std::size_t align) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    EnsureSlots(_size + 1);
    index = _size++;
  }
  void* heapMemory = nullptr;
  // A plugin of 112 bytes still fits the record; one of 113, or one aligned more strictly than
  // max_align_t, goes to the heap.
  if (size > Record::kInlineBytes || align > alignof(std::max_align_t)) {
    try {
      heapMemory = ::operator new (size, std::align_val_t{align});
    } catch (...) {
      // The record is still untouched here, so returning the index is all the undoing needed.
      _free.push_back(index);
      throw;
    }
  }
  Record& record = At(index);
  record.paused = record.independent = record.started = record.useCurve = record.finished = false;
  record.loopType = LoopType::Restart;
  record.ease = engine::Ease::Unset;
  record.loops = 1;
  record.completedLoops = 0;
  // NaN, infinite and negative durations become 0, which Advance ends in a single step.
  record.duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  record.delay = record.delayElapsed = record.position = 0.0f;
  record.overshoot = 1.70158f;
  record.period = 0.0f;
  record.id = ++nextId;
  // A reused slot may lie ahead of the running step; this serial makes that step skip it.
  record.bornStep = _stepSerial;
  // Kept apart from the reference, which reads null after the target is destroyed; LiveTarget
  // needs to tell that from a tween made without a target.
  record.hasTarget = target != nullptr;
  record.target = engine::Ref<engine::Trackable>(target);
  record.heapMemory = heapMemory;
  record.heapAlign = align;
  return {TweenAccess::Make(index, record.id), heapMemory ? heapMemory : record.storage};
}

void Store::Attach(const Tween& tween, Plugin* plugin) {
  Record& record = At(TweenAccess::Index(tween));
  record.plugin = plugin;
  // From here on the tween is visible to steps and handles, so the plugin has to be in place
  // first.
  record.state = SlotState::Live;
  ++_active;
}

// Undoes an Acquire that was not attached: `plugin` is still null, so only heap memory is freed,
// and `_active` never counted the slot.
void Store::Abandon(const Tween& tween) {
  Record& record = At(TweenAccess::Index(tween));
  record.DestroyPlugin();
  record.target.Reset();
  _free.push_back(record.index);
}

void Store::Step(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
  ++_stepSerial;
  Busy busy(*this);
  // Slots made during this step lie beyond `count` or carry this step's serial: they start at the next step.
  const std::uint32_t count = _size;
  for (std::uint32_t first = 0; first < count; first += kChunkSize) {
    Record* records = _chunks[first >> kChunkBits]->records;
    // The last chunk may be partly used: with 300 slots the first pass covers 256 and the second
    // 44.
    const std::uint32_t end = std::min(kChunkSize, count - first);
    for (std::uint32_t i = 0; i < end; ++i) {
      Record& record = records[i];
      if (record.state != SlotState::Live || record.paused || record.bornStep == _stepSerial) continue;
      StepOne(record, record.independent ? unscaledDeltaSeconds : scaledDeltaSeconds);
    }
  }
}

template <class Body>
void Store::RunGuarded(Record& record, Body&& body) {
  // The id is kept because the body runs outside code; `live` then holds only for this very tween,
  // not for a later one in the slot.
  const std::uint64_t id = record.id;
  auto live = [&] { return record.id == id && record.state == SlotState::Live; };
  bool ok = engine::Guard::RunThenFindContext(
      [&] {
        bool lost = false;
        engine::Trackable* target = LiveTarget(record, lost);
        if (lost) return MarkKilled(record);
        body(target, live);
      },
      [&] { return ContextOf(record); });
  // The body may have ended the tween before it threw; a second MarkKilled would lower `_active`
  // twice.
  if (!ok && live()) MarkKilled(record);
}

template <class Live>
bool Store::StartPlugin(Record& record, engine::Trackable* target, Live live) {
  // Set before Start runs, so a Start that completes its own tween does not start it again through
  // CompleteNow.
  record.started = true;
  record.plugin->Start(target);
  return live();
}

void Store::StepOne(Record& record, float deltaSeconds) {
  RunGuarded(record, [&](engine::Trackable* target, auto live) {
    if (!record.started) {
      record.delayElapsed += deltaSeconds;
      if (record.delayElapsed < record.delay) return;
      // Only the time beyond the delay counts: with delay 0.5 and 0.53 elapsed, the tween begins
      // 0.03 seconds in.
      deltaSeconds = record.delayElapsed - record.delay;
      if (!StartPlugin(record, target, live)) return;
    }
    bool finished = Advance(record, deltaSeconds);
    record.plugin->Apply(target, EasedFraction(record, finished));
    // Apply and onUpdate may both end the tween, so each later stage asks `live` again; otherwise
    // Finish could run twice.
    if (live() && record.hasOnUpdate) Invoke(record, &Record::onUpdate);
    if (finished && live()) Finish(record);
  });
}

void Store::Kill(Record& record, bool complete) {
  if (record.state != SlotState::Live) return;
  if (!complete) return MarkKilled(record);
  // Keeps the slot from being released while CompleteNow still uses the record after its
  // callbacks.
  Busy busy(*this);
  CompleteNow(record);
}

void Store::CompleteNow(Record& record) {
  RunGuarded(record, [&](engine::Trackable* target, auto live) {
    // A tween still waiting out its delay is started first, as Apply relies on Start having run;
    // the rest of the delay is dropped.
    if (!record.started && !StartPlugin(record, target, live)) return;
    // An endless tween ends with the loop it is in.
    record.completedLoops = record.loops < 0 ? record.completedLoops + 1 : record.loops;
    record.plugin->Apply(target, EasedFraction(record, true));
    if (live()) Finish(record);
  });
}

void Store::Finish(Record& record) {
  const std::uint64_t id = record.id;
  // Set before the callback, so the end counts as a completion even if onComplete kills the tween
  // or throws.
  record.finished = true;
  if (record.onComplete) Invoke(record, &Record::onComplete);
  if (record.id == id && record.state == SlotState::Live) MarkKilled(record);
}

void Store::Invoke(Record& record, std::function<void()> Record::*callback) {
  const std::uint64_t id = record.id;
  const std::uint32_t edits = record.callbackEdits;
  std::function<void()> action = std::move(record.*callback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  record.*callback = nullptr;
  action();
  if (record.id == id && record.state == SlotState::Live && record.callbackEdits == edits) {
    record.*callback = std::move(action);
  }
}

int Store::KillMatching(const engine::Trackable* target, bool all, bool complete) {
  // Tweens without a target also read as null, so a null argument would match them all.
  if (!all && !target) return 0;
  Busy busy(*this);
  int killed = 0;
  const std::uint32_t count = _size;
  for (std::uint32_t i = 0; i < count; ++i) {
    Record& record = At(i);
    if (record.state != SlotState::Live) continue;
    if (!all && record.target.Get() != target) continue;
    Kill(record, complete);
    // Tweens that a callback ended earlier in this walk are no longer live when reached and are
    // not counted.
    ++killed;
  }
  return killed;
}

bool Store::IsTweening(const engine::Trackable* target) {
  if (!target) return false;
  for (std::uint32_t i = 0; i < _size; ++i) {
    Record& record = At(i);
    if (record.state == SlotState::Live && record.target.Get() == target) return true;
  }
  return false;
}

std::shared_ptr<rx::Subject<rx::Unit>> Store::EndOf(const Tween& tween) {
  Record* record = Find(tween);
  if (!record) return nullptr;
  if (!record->ended) record->ended = std::make_shared<rx::Subject<rx::Unit>>();
  return record->ended;
}

void Store::MarkKilled(Record& record) {
  // The state changes before any subscriber is told, so a kill or lookup made from one already
  // finds the tween ended.
  record.state = SlotState::Killed;
  --_active;
  // Released once the outermost call into the store is over: subscribers may make and kill tweens meanwhile.
  Busy busy(*this);
  _pendingRelease.push_back(record.index);
  // Moved out of the record, the stream ends once and outlives its slot.
  if (std::shared_ptr<rx::Subject<rx::Unit>> ended = std::move(record.ended)) {
    if (record.finished) ended->OnNext(rx::Unit{});
    ended->OnCompleted();
  }
}

void Store::Release(Record& record) {
  record.DestroyPlugin();
  record.onUpdate = nullptr;
  record.onComplete = nullptr;
  record.hasOnUpdate = false;
  record.ended.reset();
  record.target.Reset();
  record.state = SlotState::Free;
  // Comes last: the destructors above may run code that acquires a tween, which must not be given
  // this slot half cleared.
  _free.push_back(record.index);
}

void Store::ReleasePending() {
  // Destroying a callback may run code that kills more tweens: they queue up behind and are released here too.
  ++_busy;
  // Goes by index and rereads the size, since the queue can grow and reallocate during Release;
  // the raised count keeps nested scopes from starting a second pass.
  for (std::size_t i = 0; i < _pendingRelease.size(); ++i) Release(At(_pendingRelease[i]));
  _pendingRelease.clear();
  --_busy;
}

// Plugins and callbacks are destroyed with their chunks, but no callback is invoked and no end is
// reported.
void Store::Clear() {
  _chunks.clear();
  _size = 0;
  _free.clear();
  _pendingRelease.clear();
  _busy = 0;
  _active = 0;
}

}  // namespace tween::detail
