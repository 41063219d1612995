/*
 * Places the camera rig by presets taken from the list that currentPresetIndex selects, either at
 * once or as a tween that also drives the camera's size. ApplyPreset tolerates a missing list and
 * clamps its index, while TweenCamera throws on both. The tween works on copies of its two presets
 * and advances one step a frame until its curve or its time is done.
 */
#include "ui/layout/TransformByResolution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

const std::vector<TransformConfigData>* TransformByResolution::CurrentPresets() const {
  if (currentPresetIndex < 0 || static_cast<std::size_t>(currentPresetIndex) >= listPresets.size()) return nullptr;
  return &listPresets[static_cast<std::size_t>(currentPresetIndex)].list;
}

void TransformByResolution::ApplyPreset(int index) {
  currentIndex = index;
  const std::vector<TransformConfigData>* presets = CurrentPresets();
  if (presets == nullptr || presets->empty()) return;
  // With three presets, index 5 gives 2 and index -1 gives 0. The empty check above keeps size() -
  // 1 from wrapping around.
  const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), presets->size() - 1);
  (*presets)[at].Apply(*transform(), pos, scale, rotate);
}

void TransformByResolution::ApplyCameraSize(float size) const {
  engine::Camera* camera = sourceCamera.Get();
  if (camera == nullptr) return;
  if (camera->orthographic) {
    camera->orthographicSize = size;
  } else {
    // The fraction is dropped, so 59.9 becomes 59 and a perspective tween moves in whole steps.
    camera->fieldOfView = std::trunc(size);
  }
}

rx::Observable<rx::Unit> TransformByResolution::TweenCamera(const IntIntFloat& tween) {
  const std::vector<TransformConfigData>* presets = CurrentPresets();
  if (presets == nullptr) throw std::out_of_range("no camera preset list " + std::to_string(currentPresetIndex));
  const TransformConfigData from = presets->at(static_cast<std::size_t>(tween.value));
  const TransformConfigData to = presets->at(static_cast<std::size_t>(tween.value2));
  if (turnOffTween) {
    to.Apply(*transform(), pos, scale, rotate);
    ApplyCameraSize(to.camSize);
    return rx::NextFrame();
  }
  const float seconds = tween.value3;
  // The coroutine works through a raw this, so the stream must end when the component is
  // destroyed.
  return rx::FromCoroutine([this, from, to, seconds] { return IeTween(from, to, seconds); }).TakeUntilDestroy(this);
}

engine::Routine TransformByResolution::IeTween(TransformConfigData from, TransformConfigData to, float seconds) {
  float elapsed = 0.0f;
  while (true) {
    elapsed += engine::Time::deltaTime();
    // A duration of 0 or less finishes on the first pass and is kept out of the division.
    const float progress = seconds > 0.0f ? engine::Mathf::Clamp01(elapsed / seconds) : 1.0f;
    const float v = engine::Mathf::Clamp01(curve.Evaluate(progress));
    engine::Transform& rig = *transform();
    if (pos) rig.SetLocalPosition(engine::Vector3::Lerp(from.position, to.position, v));
    if (scale) rig.SetLocalScale(engine::Vector3::Lerp(from.scale, to.scale, v));
    if (rotate) rig.SetRotation(engine::Quaternion::Lerp(from.quaternion, to.quaternion, v));
    ApplyCameraSize(engine::Mathf::Lerp(from.camSize, to.camSize, v));
    // A curve that never reaches 1 still ends with its time.
    if (v >= 1.0f || progress >= 1.0f) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
