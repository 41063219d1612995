// IndexBindingCameraSizeRemap: the size of a value.
#include "binding/visuals/IndexBindingCameraSizeRemap.h"

#include "platform/math/Mathf.h"

namespace tovan {

float IndexBindingCameraSizeRemap::SizeFor(int v) const {
  // An empty range would divide by zero: it becomes a step at its one value.
  const float t = remap.x == remap.y
                      ? (v >= remap.x ? 1.0f : 0.0f)
                      : engine::Mathf::Clamp01((static_cast<float>(v) - static_cast<float>(remap.x)) /
                                               (static_cast<float>(remap.y) - static_cast<float>(remap.x)));
  return remapValue.x + t * (remapValue.y - remapValue.x);
}

void IndexBindingCameraSizeRemap::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (cam) cam->orthographicSize = SizeFor(computedValue);
}

}  // namespace tovan
