// Ease: the tween eases by number (data files store the numbers) and their evaluation over a 0..1 fraction.
#pragma once

namespace engine {

/// The numbers are part of the data format: never renumber.
enum class Ease : int {
  /// A tween that was never given an ease; behaves as OutQuad.
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  /// The Flash kinds swing between the ends: n = overshootOrAmplitude rounded (at least 1, at most 1000) arrivals at
  /// 1 with a return to 0 between them, over 2n - 1 equal legs. Flash runs each leg linearly, InFlash speeds up into
  /// each end, OutFlash slows down into each end, InOutFlash does both. The period is not used.
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  /// For zero-length tweens: 1 everywhere, also at t = 0 (the only ease that does not start at 0).
  InternalZero = 36,
  /// The caller evaluates its own curve; here it behaves as Linear.
  InternalCustom = 37,
};

/// The eased fraction at `t` (clamped to [0, 1]); every ease but InternalZero gives exactly 0 at t = 0 and exactly 1
/// at t = 1. Back eases use `overshootOrAmplitude` as the overshoot; Elastic eases use it as the amplitude and take
/// `period` (0 means the classic 0.3, or 0.45 for InOutElastic); the Flash eases read it as their count.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = 1.70158f, float period = 0.0f);

}  // namespace engine
