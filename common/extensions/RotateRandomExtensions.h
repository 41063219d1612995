// RotateRandomExtensions: the random helpers of RotateExtensions: random rounding, random 2D offsets and weighted
// picks of products, with and without repeats.
#pragma once

#include <span>

#include "economy/model/Product.h"
#include "platform/math/Vector2.h"

namespace tovan::RotateExtensions {

/// ⌊n⌋ + 1 when (n - ⌊n⌋) × 1000 exceeds a draw in [0, 1000), else ⌊n⌋: 2.0 always gives 2, 2.5 gives 3 half the
/// time.
int RandomToInt(float n);
/// (x, y), each a uniform float in [-range, range]; x is drawn first.
engine::Vector2 GetRandomRangeVector2(float range);
/// Signs of x and y (a draw in [0, 2) each, 1 positive), then sizes of x and y in [range1, range2].
engine::Vector2 GetRandomRangeVector2(float range1, float range2);
/// A product picked in proportion to its `parameter`; null after the error "Error:GetByWeight" when none has
/// weight.
const Product* TakeByWeight(std::span<const Product> arrs);

}  // namespace tovan::RotateExtensions
