// IndexBindingCameraSizeRemap: maps a value range onto a camera's orthographic size, as a board's size zooms the
// camera out.
#pragma once

#include "platform/engine/render/Camera.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingCameraSizeRemap : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingCameraSizeRemap, IndexBindingScript)

  /// The value range, mapped onto remapValue and clamped at both ends.
  engine::Vector2Int remap;
  engine::Vector2 remapValue;
  engine::Ref<engine::Camera> cam;

  /// The size for value `v`; a range of one value is a step at it.
  float SizeFor(int v) const;
  void OnValueChanged(int computedValue) override;
};

}  // namespace tovan
