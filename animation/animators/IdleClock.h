// IdleClock: the period arithmetic the looping animators share, safe for a period of 0 (which passes whole every
// frame instead of dividing by zero), and a wait on game or real time.
#pragma once

#include "platform/engine/Routine.h"

namespace tovan::IdleClock {

/// Where `timer` stands in `period`, 0..1; a period of 0 or less stands at its end.
inline float Phase(float timer, float period) { return period > 0.0f ? timer / period : 1.0f; }

/// When `timer` is past `period`, takes it modulo the period (to 0 for a period of 0 or less); true when it wrapped.
bool Wrap(float& timer, float period);

/// `seconds` of real time with `real`, else of game time; 0 or less lasts a frame.
engine::Routine Wait(float seconds, bool real);

}  // namespace tovan::IdleClock
