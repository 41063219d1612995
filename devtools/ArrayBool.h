// ArrayBool: a serialisable list of flags, filled by the serializer.
#pragma once

#include <vector>

#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ArrayBool {
  std::vector<bool> values;

  TOVAN_RECORD(ArrayBool, values)
};

}  // namespace tovan
