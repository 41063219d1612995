// RoutineRunner: stepping, stopping and compaction.
#include "platform/engine/RoutineRunner.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Guard.h"

namespace engine {

void Coroutine::Stop() const {
  if (_control) _control->stopRequested = true;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

Coroutine RoutineRunner::Start(Routine routine, const Object* owner, bool stepNow) {
  auto entry = std::make_unique<Entry>();
  entry->routine = std::move(routine);
  entry->owner = owner;
  entry->ownerRef = Ref<Object>(const_cast<Object*>(owner));
  entry->control = MakeShared<detail::RoutineControl>();
  Coroutine handle(entry->control);
  Entry& added = *entry;
  _entries.push_back(std::move(entry));
  if (stepNow) {
    ++_passDepth;
    Step(added, RoutinePhase::Routines);
    --_passDepth;
    if (_passDepth == 0) Compact();
  }
  return handle;
}

void RoutineRunner::Step(Entry& entry, RoutinePhase phase) {
  auto& control = *entry.control;
  if (control.finished) return;
  if (control.stopRequested || (entry.owner && !entry.ownerRef)) {
    Finish(entry);
    return;
  }
  bool running = false;
  Guard::RunThenFindContext([&] { running = entry.routine.Tick(phase, _everyWaitOneFrame); },
                            [&] { return entry.ownerRef.Get(); });
  if (!running || control.stopRequested) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
  entry.control->finished = true;
  // The frame goes at compaction, after every step of this pass has returned.
}

void RoutineRunner::Pass(RoutinePhase phase) {
  ++_passDepth;
  std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) Step(*_entries[i], phase);
  --_passDepth;
  if (_passDepth == 0) Compact();
}

void RoutineRunner::StopOwnedBy(const Object* owner) {
  for (auto& entry : _entries) {
    if (entry->owner == owner) entry->control->stopRequested = true;
  }
  if (_passDepth == 0) {
    for (auto& entry : _entries) {
      if (entry->control->stopRequested) Finish(*entry);
    }
    Compact();
  }
}

void RoutineRunner::StopAll() {
  for (auto& entry : _entries) entry->control->stopRequested = true;
  if (_passDepth == 0) {
    for (auto& entry : _entries) Finish(*entry);
    Compact();
  }
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
    return !e->control->finished && !e->control->stopRequested;
  }));
}

void RoutineRunner::Compact() {
  // Destroying a routine frame runs its locals' destructors, which may stop or start other routines: the frames go
  // first, while every entry is still listed, and the emptied entries after. Nothing here allocates.
  ++_passDepth;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = *_entries[i];
    if (!entry.control->finished) continue;
    const Routine dying = std::move(entry.routine);
  }
  --_passDepth;
  // The running ones keep their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (!_entries[i]->control->finished) std::swap(_entries[kept++], _entries[i]);
  }
  _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
}

}  // namespace engine
