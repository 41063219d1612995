// Tweens: the store of every running tween, advanced once per frame in the World's animation phase, and the
// queries and kills that work on all tweens of a target.
#pragma once

#include "platform/engine/Ref.h"

namespace tween {

/// Advances every tween by one frame: scaled tweens by `scaledDeltaSeconds`, time-scale independent ones by
/// `unscaledDeltaSeconds`. The World's animation phase calls it; tweens made during a step wait for the next one.
void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds);

/// Kills every tween of `target`; with `complete` each first jumps to its end and calls OnComplete. Returns how many.
int Kill(const engine::Trackable* target, bool complete = false);
int KillAll(bool complete = false);
/// True while `target` has an active tween.
bool IsTweening(const engine::Trackable* target);
/// Tweens that are active (playing, paused or waiting out a delay).
int ActiveCount();
/// Makes room for `count` tweens up front, so creating that many allocates no slots.
void Reserve(int count);

}  // namespace tween
