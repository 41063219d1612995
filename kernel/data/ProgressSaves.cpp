// ProgressSaves: the changed-record marks and their flush at the end of the frame.
#include "kernel/data/ProgressSaves.h"

#include <cstdint>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"

namespace tovan {
namespace {

template <class T>
struct Tracked {
  const T* live = nullptr;
  bool changed = false;
};

struct State {
  Tracked<ReactivePlayerData> player;
  Tracked<ReactivePlayerDailyData> daily;
  Tracked<ReactivePlayerWeeklyData> weekly;
};

State& TheState() {
  static State state;
  static engine::StaticReset reset([] { state = State{}; });
  return state;
}

// Added at the first change and kept for the process like every frame hook; it does nothing while nothing changed.
void HookFrameEnd() {
  static const std::uint64_t hook = engine::FrameHooks::Add(engine::FramePhase::FrameEnd, ProgressSaves::Flush);
  (void)hook;
}

template <class T>
void Mark(Tracked<T>& tracked, const T& record) {
  if (tracked.live != &record) return;
  tracked.changed = true;
  const engine::World* world = engine::World::CurrentOrNull();
  if (world && world->InFrame()) {
    HookFrameEnd();
  } else {
    ProgressSaves::Flush();
  }
}

// True when the record was marked; the mark is taken off first, so a save that changes records again marks anew.
template <class T>
bool Take(Tracked<T>& tracked) {
  const bool changed = tracked.changed && tracked.live;
  tracked.changed = false;
  return changed;
}

}  // namespace

void ProgressSaves::SetLive(const ReactivePlayerData& record) { TheState().player = {&record, false}; }
void ProgressSaves::SetLive(const ReactivePlayerDailyData& record) { TheState().daily = {&record, false}; }
void ProgressSaves::SetLive(const ReactivePlayerWeeklyData& record) { TheState().weekly = {&record, false}; }

void ProgressSaves::Changed(const ReactivePlayerData& record) { Mark(TheState().player, record); }
void ProgressSaves::Changed(const ReactivePlayerDailyData& record) { Mark(TheState().daily, record); }
void ProgressSaves::Changed(const ReactivePlayerWeeklyData& record) { Mark(TheState().weekly, record); }

void ProgressSaves::Flush() {
  State& state = TheState();
  if (Take(state.player)) state.player.live->Save();
  // The day record's save writes the week record too.
  if (Take(state.daily)) {
    state.weekly.changed = false;
    state.daily.live->Save();
  }
  if (Take(state.weekly)) state.weekly.live->Save();
}

}  // namespace tovan
