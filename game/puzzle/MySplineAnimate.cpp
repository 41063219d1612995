/*
 * Carries an object along a spline by turning elapsed time into a fraction of the path and placing
 * the object there. Update, or an outside call to Move, feeds Advance, which applies looping and
 * easing, stops a Once run at its finish point and ends in UpdateTransform. Duration and speed are
 * tied through the measured length, so a new value of one means deriving the other again. The
 * placing methods set the fraction and the elapsed time together, because Advance works from the
 * elapsed time.
 */
#include "game/puzzle/MySplineAnimate.h"

#include <cmath>

#include "game/puzzle/SplineExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace Mobrix {

MySplineAnimate::MySplineAnimate() { SetUpdateWanted(_playing); }

void MySplineAnimate::SetContainer(spline::SplineContainer* container) {
  _target = engine::Ref<spline::SplineContainer>(container);
  // A disabled follower is not measured here; OnEnable does it later.
  if (isActiveAndEnabled() && HasSplines()) RecalculateAnimationParameters();
  // startOffset is copied only here and in Restart, so changing it in between does not shift a
  // running follower.
  _startOffsetT = startOffset;
}

void MySplineAnimate::SetDuration(float seconds) {
  // Under the Speed method the duration is a derived value, so the call is ignored; SetMaxSpeed
  // keeps the mirror rule.
  if (method != Method::Time) return;
  _duration = std::max(0.0f, seconds);
  CalculateSpeedOrDuration();
}

void MySplineAnimate::SetMaxSpeed(float speed) {
  if (method != Method::Speed) return;
  _maxSpeed = std::max(0.0f, speed);
  CalculateSpeedOrDuration();
}

void MySplineAnimate::SetPlaying(bool playing) {
  _playing = playing;
  SetUpdateWanted(playing);
}

bool MySplineAnimate::HasSplines() const {
  const spline::SplineContainer* container = _target.Get();
  return container != nullptr && container->SplineCount() > 0;
}

void MySplineAnimate::StartAtT(spline::SplineContainer* container, float t, bool reverse) {
  SetContainer(container);
  if (!HasSplines()) return;
  PlaceAt(container, t, reverse, true);
}

void MySplineAnimate::SetAtT(spline::SplineContainer* container, float t, bool reverse) {
  SetContainer(container);
  if (!HasSplines()) return;
  PlaceAt(container, t, reverse, false);
}

// Unlike StartAtT and SetAtT this goes on without a spline check: with a null container the clock
// is still set and playing stops, while the object stays where it is.
void MySplineAnimate::SetContainerAt(spline::SplineContainer* container, float t) {
  SetContainer(container);
  PlaceAt(container, t, false, false);
}

void MySplineAnimate::StartAtNearestPos(spline::SplineContainer* container, const engine::Vector3& position,
                                        bool reverse) {
  SetContainer(container);
  if (!HasSplines()) return;
  engine::Vector3 nearest;
  float t = 0.0f;
  SplineExtensions::GetNearest(*container, position, nearest, t, 1000);
  PlaceAt(container, t, reverse, true);
}

// Passes through 0 on the way to `t`, so with a container set onUpdated is told three times for
// one placement, first with the start of the path.
void MySplineAnimate::PlaceAt(spline::SplineContainer* /*container*/, float t, bool reverse, bool play) {
  _reverse = reverse;
  SetPlaying(false);
  _normalizedTime = 0.0f;
  _elapsedTime = 0.0f;
  UpdateTransform();
  _normalizedTime = t;
  // Keeps the clock in step with the fraction: t = 0.25 of a 4 s run gives 1 s, from which an
  // uneased Advance carries on.
  _elapsedTime = t * _duration;
  UpdateTransform();
  UpdateTransform();
  SetPlaying(play);
}

// `moveReverse` only picks the sign of the step, while _reverse picks the finish point and the
// half turn. The result is tested against 0 or 1, whatever finishAt and finishAtReverse hold;
// those decide when onFinish is called.
bool MySplineAnimate::Move(bool moveReverse, float dt) {
  Advance(moveReverse ? -dt : dt);
  return moveReverse ? _normalizedTime <= 0.0f : _normalizedTime >= 1.0f;
}

void MySplineAnimate::Restart(bool autoplay) {
  if (!HasSplines()) return;
  SetPlaying(false);
  _normalizedTime = 0.0f;
  _elapsedTime = 0.0f;
  UpdateTransform();
  CalculateSpeedOrDuration();
  UpdateTransform();
  _startOffsetT = startOffset;
  if (autoplay) SetPlaying(true);
}

void MySplineAnimate::OnEnable() {
  RecalculateAnimationParameters();
  // The signal covers splines of other containers too, hence the Contains test before measuring
  // again.
  _splineChanges = spline::Spline::Changed().Subscribe([this](const spline::SplineChange& change) {
    const spline::SplineContainer* container = _target.Get();
    if (container != nullptr && container->Contains(change.spline)) RecalculateAnimationParameters();
  });
}

// The subscription captures `this`, so it must not outlive the enabled state.
void MySplineAnimate::OnDisable() { _splineChanges.Dispose(); }

void MySplineAnimate::Start() { _reverseQuaternion = engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up()); }

void MySplineAnimate::Update() {
  if (!_playing || (loopMode == LoopMode::Once && _normalizedTime >= 1.0f)) return;
  Move(_reverse, engine::Time::deltaTime());
}

void MySplineAnimate::RecalculateAnimationParameters() {
  if (!HasSplines()) return;
  CalculateSpeedOrDuration();
}

// Derives the value the method does not fix. A path of 20 at speed 10 takes 2 s, or 4 s when
// eased; a speed or duration of 0 gives 0 instead of a division by zero.
void MySplineAnimate::CalculateSpeedOrDuration() {
  const spline::SplineContainer* container = _target.Get();
  if (container == nullptr) return;
  _splineLength = container->CalculateLength(container->Path());
  if (easingMode != EasingMode::None && easingMode != EasingMode::EaseIn && easingMode != EasingMode::EaseOut &&
      easingMode != EasingMode::EaseInOut) {
    engine::Debug::LogError(
        engine::Format("{0} animation easing mode is not supported!", engine::EnumName(easingMode)));
    return;
  }
  // An eased run covers the path as if it were twice as long.
  const float length = easingMode == EasingMode::None ? _splineLength : _splineLength * 2.0f;
  switch (method) {
    case Method::Time:
      _maxSpeed = _duration > 0.0f ? length / _duration : 0.0f;
      break;
    case Method::Speed:
      _duration = _maxSpeed > 0.0f ? length / _maxSpeed : 0.0f;
      break;
    default:
      engine::Debug::LogError(engine::Format("{0} animation method is not supported!", engine::EnumName(method)));
  }
}

void MySplineAnimate::Advance(float dt) {
  _elapsedTime += dt;
  const bool easesIn = easingMode == EasingMode::EaseIn || easingMode == EasingMode::EaseInOut;
  float duration = _duration;
  float u = 0.0f;
  switch (loopMode) {
    case LoopMode::Once:
      u = std::min(_elapsedTime, duration);
      break;
    case LoopMode::Loop:
      u = duration > 0.0f ? std::fmod(_elapsedTime, duration) : 0.0f;
      break;
    case LoopMode::PingPong: {
      const float period = 2.0f * duration;
      // Subtracting whole periods with floor keeps the remainder positive even for negative time.
      // With a duration of 2, an elapsed time of 5 gives r = 1 and u = 1 on the way out; 3 gives r
      // = 3 and again u = 1, on the way back.
      float r = period > 0.0f ? _elapsedTime - std::floor(_elapsedTime / period) * period : 0.0f;
      r = engine::Mathf::Clamp(r, 0.0f, period);
      u = duration - std::fabs(r - duration);
      break;
    }
    case LoopMode::LoopEaseInOnce:
      // Only the first run is eased; later ones take half the time, which keeps the speed steady
      // at the join. For a path of 20 and a duration of 4, the squared first run ends at speed 10,
      // and 20 in 2 s is 10 as well.
      if (easesIn && _elapsedTime >= duration) duration *= 0.5f;
      u = duration > 0.0f ? std::fmod(_elapsedTime, duration) : 0.0f;
      break;
    default:
      engine::Debug::LogError(engine::Format("{0} animation loop mode is not supported!", engine::EnumName(loopMode)));
  }
  // A path of no length (or no duration) is run through at once, in the direction of travel.
  u = duration > 0.0f ? u / duration : (_elapsedTime >= 0.0f ? 1.0f : 0.0f);
  if (loopMode == LoopMode::LoopEaseInOnce) {
    if (easesIn && _elapsedTime < _duration) u = u * u;
  } else {
    switch (easingMode) {
      case EasingMode::EaseIn:
        u = u * u;
        break;
      case EasingMode::EaseOut:
        u = u * (2.0f - u);
        break;
      case EasingMode::EaseInOut:
        // Two parabolas that meet at 0.5: 0.25 becomes 0.125 and 0.75 becomes 0.875.
        u = u <= 0.5f ? 2.0f * u * u : 4.0f * u - 2.0f * u * u - 1.0f;
        break;
      default:
        break;
    }
  }
  _normalizedTime = std::floor(_normalizedTime) + u;
  if (loopMode == LoopMode::Once &&
      ((!_reverse && _normalizedTime >= finishAt) || (_reverse && _normalizedTime <= finishAtReverse))) {
    // Playing is switched off before the callback, so a callback that starts the follower again is
    // not undone. The placement below then uses whatever container and time the callback left.
    SetPlaying(false);
    if (onFinish) onFinish();
  }
  UpdateTransform();
}

engine::Vector3 MySplineAnimate::Axis(AlignAxis axis) {
  switch (axis) {
    case AlignAxis::XAxis:
      return engine::Vector3::right();
    case AlignAxis::YAxis:
      return engine::Vector3::up();
    case AlignAxis::NegativeXAxis:
      return -engine::Vector3::right();
    case AlignAxis::NegativeYAxis:
      return -engine::Vector3::up();
    case AlignAxis::NegativeZAxis:
      return -engine::Vector3::forward();
    default:
      return engine::Vector3::forward();
  }
}

void MySplineAnimate::UpdateTransform() {
  const spline::SplineContainer* container = _target.Get();
  if (container == nullptr) return;
  float t = _normalizedTime + _startOffsetT;
  // A whole number is clamped rather than wrapped, so 1 stays at the end of the path instead of
  // jumping to its start; 1.25 wraps to 0.25.
  t = t == std::floor(t) ? engine::Mathf::Clamp01(t) : std::fmod(t, 1.0f);
  // The container keeps its path between changes: evaluating it here costs no copy.
  const spline::SplinePath& path = container->Path();
  const engine::Vector3 evaluated = container->EvaluatePosition(path, t);
  engine::Transform& self = *transform();
  // The object is kept at height 0, while onUpdated receives the evaluated point with its own
  // height.
  self.SetPosition(engine::Vector3(evaluated.x, 0.0f, evaluated.z));
  engine::Quaternion rotation = self.rotation();
  if (alignmentMode != AlignmentMode::None) {
    engine::Vector3 forward = engine::Vector3::forward();
    engine::Vector3 up = engine::Vector3::up();
    switch (alignmentMode) {
      case AlignmentMode::SplineElement: {
        const engine::Vector3 tangent = container->EvaluateTangent(path, t);
        forward = tangent.sqrMagnitude() > 0.0f ? tangent.normalized() : engine::Vector3::zero();
        up = container->EvaluateUpVector(path, t);
        break;
      }
      case AlignmentMode::SplineObject: {
        const engine::Quaternion objectRotation = container->transform()->rotation();
        forward = objectRotation * engine::Vector3::forward();
        up = objectRotation * engine::Vector3::up();
        break;
      }
      default:
        engine::Debug::LogError(
            engine::Format("{0} animation aligment mode is not supported!", engine::EnumName(alignmentMode)));
        break;
    }
    // The inverse undoes the turn of the object's chosen axes, so that its forward axis, not
    // necessarily z, ends up along `forward`. With the default z and y axes it is the identity.
    rotation =
        engine::Quaternion::LookRotation(forward, up) *
        engine::Quaternion::Inverse(engine::Quaternion::LookRotation(Axis(objectForwardAxis), Axis(objectUpAxis)));
    if (_reverse) rotation = rotation * _reverseQuaternion;
    self.SetRotation(rotation);
  }
  if (onUpdated) onUpdated(evaluated, rotation);
}

}  // namespace Mobrix
