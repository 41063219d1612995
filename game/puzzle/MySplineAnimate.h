// MySplineAnimate: the spline follower that carries a vehicle: moved step by step by its departure on the lane,
// advancing by itself on the road.
#pragma once

#include <functional>

#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineContainer.h"
#include "platform/spline/SplinePath.h"

namespace Mobrix {

TOVAN_ENUM(LoopMode, int, Once = 0, Loop = 1, LoopEaseInOnce = 2, PingPong = 3)
/// Time: the duration is set and the speed derived; Speed: the other way round.
TOVAN_ENUM(Method, int, Time = 0, Speed = 1)
TOVAN_ENUM(EasingMode, int, None = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3)
TOVAN_ENUM(AlignmentMode, int, None = 0, SplineElement = 1, SplineObject = 2, World = 3)
TOVAN_ENUM(AlignAxis, int, XAxis = 0, YAxis = 1, ZAxis = 2, NegativeXAxis = 3, NegativeYAxis = 4, NegativeZAxis = 5)

class MySplineAnimate : public engine::Behaviour {
 public:
  TOVAN_TYPE(MySplineAnimate, engine::Behaviour)

  MySplineAnimate();

  /// The finish point running forward, and in reverse mode.
  float finishAt = 1.0f;
  float finishAtReverse = 0.0f;
  /// Told when the follower finishes (Once mode only).
  std::function<void()> onFinish;
  /// Told after every placement with the evaluated position and the rotation.
  std::function<void(const engine::Vector3&, const engine::Quaternion&)> onUpdated;

  LoopMode loopMode = LoopMode::Loop;
  Method method = Method::Time;
  EasingMode easingMode = EasingMode::None;
  AlignmentMode alignmentMode = AlignmentMode::SplineElement;
  AlignAxis objectForwardAxis = AlignAxis::ZAxis;
  AlignAxis objectUpAxis = AlignAxis::YAxis;
  /// Start offset as a fraction of the path.
  float startOffset = 0.0f;

  spline::SplineContainer* Container() const { return _target.Get(); }
  /// Sets the followed container; while enabled the path, length and speed or duration are measured again.
  void SetContainer(spline::SplineContainer* container);

  float Duration() const { return _duration; }
  /// Under the Time method, clamped at 0, and the speed follows.
  void SetDuration(float seconds);
  float MaxSpeed() const { return _maxSpeed; }
  /// Under the Speed method, clamped at 0, and the duration follows.
  void SetMaxSpeed(float speed);
  bool IsPlaying() const { return _playing; }
  /// A follower that is not playing costs the frame nothing: its Update has no work until it plays again.
  void SetPlaying(bool playing);
  float NormalizedTime() const { return _normalizedTime; }
  float ElapsedTime() const { return _elapsedTime; }
  bool Reverse() const { return _reverse; }

  /// Placed at `t` on `container` and playing from there; only the container is set when it has no spline.
  void StartAtT(spline::SplineContainer* container, float t, bool reverse);
  /// The same without playing.
  void SetAtT(spline::SplineContainer* container, float t, bool reverse);
  /// Placed at `t` on `container`, reverse mode off, not playing.
  void SetContainerAt(spline::SplineContainer* container, float t);
  /// Playing from the sample (of 1000) nearest to `position`.
  void StartAtNearestPos(spline::SplineContainer* container, const engine::Vector3& position, bool reverse);
  /// Advances by dt (backward when `moveReverse`), places the object, and tells whether the end was reached.
  bool Move(bool moveReverse, float dt);
  void Restart(bool autoplay);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  bool HasSplines() const;
  void PlaceAt(spline::SplineContainer* container, float t, bool reverse, bool play);
  void RecalculateAnimationParameters();
  void CalculateSpeedOrDuration();
  void Advance(float dt);
  void UpdateTransform();
  static engine::Vector3 Axis(AlignAxis axis);

  engine::Ref<spline::SplineContainer> _target;
  float _duration = 1.0f;
  float _maxSpeed = 10.0f;
  float _splineLength = -1.0f;
  float _startOffsetT = 0.0f;
  bool _playing = false;
  bool _reverse = false;
  float _normalizedTime = 0.0f;
  float _elapsedTime = 0.0f;
  engine::Quaternion _reverseQuaternion = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
  rx::Disposable _splineChanges;
};

}  // namespace Mobrix
