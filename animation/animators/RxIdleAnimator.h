// RxIdleAnimator: keeps a shown element alive with up to four procedural channels (scale breathing, fading,
// swinging, moving) and a spin, or pulses scale and alpha every `idleTime` seconds. Its In starts a loop that
// runs on until an Out, a reset, its loop count or a disable stops it.
#pragma once

#include <array>

#include "animation/base/BaseRxAnimator.h"
#include "animation/base/FadeTarget.h"
#include "platform/core/EnumTable.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"

namespace tovan {

/// OneDirection restarts from `from` after each period; PingPong runs back on every second one.
TOVAN_ENUM(AnimatorLoopType, int, OneDirection = 0, PingPong = 1)

/// The straight line from (0, 0) to (1, 1): the default of every channel's curve.
inline engine::AnimationCurve LinearUnitCurve() { return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }

class RxIdleAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxIdleAnimator, BaseRxAnimator)

  enum class RotateCoordinate : int { X = 0, Y = 1, Z = 2 };

  /// The channels count real time (the spin and the In-then-Out excepted).
  bool unscaledTime = false;
  /// Seconds of game time the Out waits before it stops the loop.
  float waitToOut = 0.0f;

  bool scale = false;
  AnimatorLoopType scaleLoopType = AnimatorLoopType::PingPong;
  engine::Vector3 scaleFrom{1.0f, 1.0f, 1.0f};
  engine::Vector3 scaleTo{1.1f, 1.1f, 1.1f};
  engine::AnimationCurve scaleCurve = LinearUnitCurve();
  float scaleTime = 1.0f;

  bool fade = false;
  AnimatorLoopType fadeLoopType = AnimatorLoopType::PingPong;
  float fadeFrom = 1.0f;
  float fadeTo = 0.0f;
  float fadeTime = 1.0f;
  engine::AnimationCurve fadeCurve = LinearUnitCurve();

  bool rotate = false;
  AnimatorLoopType rotateLoopType = AnimatorLoopType::OneDirection;
  engine::Vector3 rotateFrom;
  engine::Vector3 rotateTo{0.0f, 0.0f, 360.0f};
  float rotateTime = 3.0f;
  engine::AnimationCurve rotateCurve = LinearUnitCurve();

  /// A spin of `rotateSpeed` degrees per second of game time about one local axis.
  bool rotateAdd = false;
  float rotateSpeed = 5.0f;
  RotateCoordinate rotateCoordinate = RotateCoordinate::X;

  bool move = false;
  AnimatorLoopType moveLoopType = AnimatorLoopType::OneDirection;
  engine::Vector3 moveFrom;
  engine::Vector3 moveTo{10.0f, 0.0f, 0.0f};
  float moveTime = 3.0f;
  engine::AnimationCurve moveCurve = LinearUnitCurve();

  /// 0 or more: pulse mode with this period in seconds; below 0 the channels run on.
  float idleTime = -1.0f;
  /// Above 0: the loop ends after this many period wraps, counted over all channels together.
  int loopCount = -1;
  /// The phase the loop's channels start at, as a fraction of each channel's period.
  float startFrom = 0.0f;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return scale || fade || rotate; }
  /// Kills tweens, stops the loop, hides with deactiveAfterOut, and restores the rest scale, alpha and angles
  /// (not the position).
  void ResetAnimation(bool setActive) override;
  /// The base In, kept in its own slot: not refused by turnOff, not stopping the base's phase, not ended by a
  /// disable.
  void Animator_In() override;
  /// The base Out, then the own In stopped and a reset.
  void Animator_Out() override;

  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;
  /// The detached loop an In starts.
  engine::Routine DoAnimate_Loop() { return Animate(false); }
  /// Editor helpers: the current local position becomes moveFrom or moveTo.
  void SetLocalIn();
  void SetLocalOut();

 protected:
  void Register() override;

 private:
  struct ChannelClock {
    float timer = 0.0f;
    bool flip = false;
  };
  /// One run's clocks, kept by the run itself: a run that is ending and the one an In just started never share.
  struct LoopState {
    std::array<ChannelClock, 4> clocks{};
    float pulse = 0.0f;
    int wraps = 0;
  };
  enum Channel { Scale = 0, Fade = 1, Rotate = 2, Move = 3 };

  /// The loop (`inThenOut` false) or the In-then-Out phase's own run of it (scaled time, timers from 0, no move and
  /// no spin, steps at the end of the frame).
  engine::Routine Animate(bool inThenOut);
  /// One continuous step of the channels; false once the shared wrap count reaches loopCount.
  bool ContinuousStep(LoopState& loop, float dt, bool withMove);
  /// One pulse step's clock; true when the period wrapped.
  static bool PulseWrap(LoopState& loop, float dt, float period);
  void ApplyPulse(const LoopState& loop);
  /// Wraps a clock past its period; true when that makes the shared count reach loopCount.
  bool Wrap(LoopState& loop, ChannelClock& clock, float period) const;
  void ApplyMove(const ChannelClock& clock);
  void Spin();

  engine::Vector3 _originSize{1.0f, 1.0f, 1.0f};
  engine::Vector3 _startRotation;
  float _startAlpha = 1.0f;
  FadeTarget _fadeTarget;
  bool _stop = false;
  rx::Disposable _dispose;
};

}  // namespace tovan
