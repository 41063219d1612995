// RemotePoint: a grid cell read from two remote-configuration keys.
#pragma once

#include <string>

#include "common/grid/Point.h"

namespace tovan::TovanExtensions {

/// The cell (remote int of `colKey`, remote int of `rowKey`), each saturated to 32 bits.
Point GetRemotePoint(const std::string& colKey, const std::string& rowKey);

}  // namespace tovan::TovanExtensions
