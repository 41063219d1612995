// ValueRecordExtensions: the component records.
#include "model/ValueRecordExtensions.h"

#include "common/extensions/ValueExtensions.h"

namespace tovan::TovanExtensions {

// Builds value records from a vector by truncation, whereas IntIntFloat's own vector constructor
// rounds: 1.7 becomes 1 here, 2 there.
tovan::IntIntFloat IntIntFloat(engine::Vector3 vec) { return {Int0(vec), Int1(vec), vec.z}; }
tovan::IntFloatFloat IntFloatFloat(engine::Vector3 vec) { return {Int0(vec), vec.y, vec.z}; }

}  // namespace tovan::TovanExtensions
