// GetPointScriptFromView: supplies an animator's after-in record carrying the last index an effect has shown.
#pragma once

#include <optional>

#include "kernel/grid/GetPointScriptBase.h"
#include "platform/engine/Ref.h"

namespace tovan {

class EffectView;

class GetPointScriptFromView : public GetPointScriptBase {
 public:
  TOVAN_TYPE(GetPointScriptFromView, GetPointScriptBase)

  engine::Ref<EffectView> effectView;

  using GetPointScriptBase::GetPoint;
  /// (type, afterInCallBack) with value = the effect's last index (-1 before it has shown one), 0 without one.
  std::optional<PointParameter> GetPoint(int type, int afterInCallBack) override;
};

}  // namespace tovan
