// Tween: the handle of one running tween: its settings (ease, delay, loops, clock, callbacks), queries and kill.
// A handle is a small value; once its tween has completed or been killed every call on it does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"

namespace tween {

/// How a tween with several loops runs each further loop. The numbers are the tweening library's.
enum class LoopType : int {
  /// Every loop starts again from the start value.
  Restart = 0,
  /// Every other loop runs backward, so an even number of loops ends where the tween began.
  Yoyo = 1,
};

class CompletionWait;

class Tween {
 public:
  /// An empty handle: it names no tween, IsActive() is false and every setting is ignored.
  Tween() = default;

  /// The ease by number (the default is the library's default ease, OutQuad).
  Tween SetEase(engine::Ease ease) const;
  /// Back eases read `overshootOrAmplitude` as the overshoot, Elastic eases as the amplitude (with `period`), and
  /// the Flash eases as their count.
  Tween SetEase(engine::Ease ease, float overshootOrAmplitude, float period = 0.0f) const;
  /// Eases by a curve over normalised time 0..1; its values are used as they are (they may leave 0..1).
  Tween SetEase(const engine::AnimationCurve& curve) const;
  /// Seconds (on the tween's clock) before the first loop starts; the start value is read when it ends.
  Tween SetDelay(float seconds) const;
  /// `loops` below 0 means endless; 0 counts as 1.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// True: the tween runs on unscaled time and keeps going at time scale 0. False (default): scaled time.
  Tween SetUpdate(bool independentOfTimeScale) const;
  /// Ties a tween without a target (To, Float) to an object: it dies with it and Kill(target) finds it. A tween
  /// that has a target already (every shortcut's) keeps it; a warning is logged.
  Tween SetTarget(engine::Trackable* target) const;
  /// Called after every step that changed the value.
  Tween OnUpdate(std::function<void()> action) const;
  /// Called once when the last loop ends, or on Kill(true) and Complete.
  Tween OnComplete(std::function<void()> action) const;

  /// Stops the tween. With `complete` it first jumps to its end value and calls OnComplete.
  void Kill(bool complete = false) const;
  /// Jumps to the end value, calls OnComplete and ends the tween.
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;

  /// True until the tween has completed or been killed (also while it waits out its delay or is paused).
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  /// Seconds of one loop.
  float Duration() const;
  /// Loops finished so far.
  int CompletedLoops() const;

  /// A wait for a routine: `co_await tween.WaitForCompletion();` goes on once the tween has completed or been killed.
  CompletionWait WaitForCompletion() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend struct TweenAccess;
  Tween(std::uint32_t index, std::uint64_t id) : _index(index), _id(id) {}

  std::uint32_t _index = 0;
  /// Unique per tween for the whole process, so a handle never names a later tween in a reused slot.
  std::uint64_t _id = 0;
};

class CompletionWait final : public engine::CustomWait {
 public:
  explicit CompletionWait(Tween tween) : _tween(tween) {}
  bool IsReady() override { return !_tween.IsActive(); }

 private:
  Tween _tween;
};

inline CompletionWait Tween::WaitForCompletion() const { return CompletionWait(*this); }

}  // namespace tween
