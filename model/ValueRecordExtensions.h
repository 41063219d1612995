// ValueRecordExtensions: a vector's components as value records.
#pragma once

#include "model/ValueRecords.h"
#include "platform/math/Vector3.h"

namespace tovan::TovanExtensions {

/// (x, y) truncated toward zero (saturating; NaN gives 0) and z.
tovan::IntIntFloat IntIntFloat(engine::Vector3 vec);
/// x truncated toward zero, then y and z.
tovan::IntFloatFloat IntFloatFloat(engine::Vector3 vec);

}  // namespace tovan::TovanExtensions
