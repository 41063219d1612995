// MyVectorExtensions: small vector conversions and polyline lengths.
#pragma once

#include <span>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan::MyVectorExtensions {

/// (0, 0, a), a being the angle in degrees of the reversed x-y direction.
engine::Vector3 Angle(engine::Vector2 vec);
engine::Vector3 Angle(engine::Vector3 vec);
/// The average of the vectors; (0, 0, 0) for none.
engine::Vector3 CenterOfVectors(std::span<const engine::Vector3> vectors);
/// (x, 0, y).
engine::Vector3 ToXz(engine::Vector2 vector);
/// The length of a polyline, measured in 2-D or in full 3-D.
float GetLength(std::span<const engine::Vector2> list);
float GetLength(std::span<const engine::Vector3> list);
float GetLength2(std::span<const engine::Vector2> list);
engine::Vector3 FlipX(engine::Vector3 v);
engine::Vector3 FlipY(engine::Vector3 v);
engine::Vector3 FlipZ(engine::Vector3 v);
engine::Vector3 FlipXy(engine::Vector3 v);

}  // namespace tovan::MyVectorExtensions
