// MyTransformExtensions: speed-driven moves of a transform as timed routines.
#pragma once

#include <optional>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace tovan::MyTransformExtensions {

/// A routine, not yet started, that moves the transform's world position to `destination`. It takes the planar
/// distance times `speed` seconds of scaled time (so `speed` is seconds per unit, larger is slower), easing the
/// progress through `curve` when given, and moves all three components; a move of no planar distance lands at once.
/// The routine ends early, doing nothing more, once the transform is destroyed.
engine::Routine RxMove(engine::Ref<engine::Transform> transform, engine::Vector3 destination, float speed,
                       std::optional<engine::AnimationCurve> curve = std::nullopt);
/// The same on the local position.
engine::Routine RxLocalMove(engine::Ref<engine::Transform> transform, engine::Vector3 destination, float speed,
                            std::optional<engine::AnimationCurve> curve = std::nullopt);

/// RxMove (without a curve) as a stream: each subscription starts the move on the World's routine runner and gets
/// one Unit and the completion when it ends; disposing stops it.
rx::Observable<rx::Unit> RxMoveAsObservable(engine::Ref<engine::Transform> transform, engine::Vector3 destination,
                                            float speed);
/// The same with RxLocalMove.
rx::Observable<rx::Unit> RxLocalMoveAsObservable(engine::Ref<engine::Transform> transform, engine::Vector3 destination,
                                                 float speed);

}  // namespace tovan::MyTransformExtensions
