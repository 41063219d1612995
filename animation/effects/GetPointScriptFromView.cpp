// GetPointScriptFromView: the record.
#include "animation/effects/GetPointScriptFromView.h"

#include "animation/effects/EffectView.h"

namespace tovan {

std::optional<PointParameter> GetPointScriptFromView::GetPoint(int type, int afterInCallBack) {
  PointParameter point = PointParameter::FromEnum(type, afterInCallBack);
  // The result always holds a record; without an effect its value stays as FromEnum left it.
  if (effectView) point.value = effectView->GetIndex();
  return point;
}

}  // namespace tovan
