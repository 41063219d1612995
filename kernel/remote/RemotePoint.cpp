// RemotePoint: the two remote reads.
#include "kernel/remote/RemotePoint.h"

#include "common/math/ClampToInt.h"
#include "kernel/remote/RemoteConfigHelper.h"

namespace tovan::TovanExtensions {

// Reads the column key, then the row key, and clamps each on its own, so one coordinate out of
// range leaves the other unchanged.
Point GetRemotePoint(const std::string& colKey, const std::string& rowKey) {
  return {ClampToInt(RemoteConfigHelper::GetValueInt(colKey)), ClampToInt(RemoteConfigHelper::GetValueInt(rowKey))};
}

}  // namespace tovan::TovanExtensions
