// MyEnumCondition: how a value is compared with a record's value; adjusters use the five ordered comparisons.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(MyEnumCondition, int, Greater = 0, GreaterOrEqual = 1, Equal = 2, LessOrEqual = 3, Less = 4, True = 5,
           DivideFloorToInt = 11)

}  // namespace tovan
