// Input: the queue of fed events and the frame state it becomes at each input phase.
#include "platform/engine/input/Input.h"

#include <cstdint>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

// Fed events wait in a queue inside one static PointerState. The hook added with the first event
// drains that queue at the input phase, stopping after one press or release. The button, position
// and touch getters read what the last pass left, while the multi-touch flag is set directly,
// without queueing.
enum class EventKind { Down, Move, Up };

struct Event {
  EventKind kind;
  Vector2 pixels;
};

struct PointerState {
  std::vector<Event> queue;
  std::size_t consumed = 0;
  bool pressed = false;
  bool wentDown = false;
  bool wentUp = false;
  Vector2 position;
  bool multiTouch = true;
};

void ApplyNextEvents();

PointerState& State() {
  static PointerState state;
  // Assigning a fresh state drops queued events but leaves the frame hook, a separate static, in
  // place.
  static StaticReset reset([] { State() = PointerState{}; });
  return state;
}

void EnsureHook() {
  // Added once, when the first event is fed; it stays for the process like every frame hook.
  static const std::uint64_t hook = FrameHooks::Add(FramePhase::Input, ApplyNextEvents);
  (void)hook;
}

void Feed(EventKind kind, Vector2 pixels) {
  EnsureHook();
  State().queue.push_back({kind, pixels});
}

void ApplyNextEvents() {
  PointerState& state = State();
  // Both edge flags are cleared before any event is read, so each lasts for a single pass.
  state.wentDown = false;
  state.wentUp = false;
  while (state.consumed < state.queue.size()) {
    const Event& event = state.queue[state.consumed++];
    // Up carries only a default position, so copying it would lose the last real one.
    if (event.kind != EventKind::Up) state.position = event.pixels;
    bool press = event.kind == EventKind::Down && !state.pressed;
    bool release = event.kind == EventKind::Up && state.pressed;
    // Moves and repeated presses or releases don't end the pass: for Down, Move, Move, Up, the
    // first pass takes Down and the second takes the rest.
    if (!press && !release) continue;
    state.pressed = press;
    state.wentDown = press;
    state.wentUp = release;
    break;
  }
  if (state.consumed == state.queue.size()) {
    state.queue.clear();
    state.consumed = 0;
  }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().wentDown; }
bool Input::GetMouseButton(int button) { return button == 0 && State().pressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().wentUp; }
Vector3 Input::mousePosition() { return State().position; }
int Input::touchCount() { return State().pressed || State().wentUp ? 1 : 0; }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

void Input::Down(Vector2 pixels) { Feed(EventKind::Down, pixels); }
void Input::Move(Vector2 pixels) { Feed(EventKind::Move, pixels); }
void Input::Up() { Feed(EventKind::Up, {}); }

}  // namespace engine
