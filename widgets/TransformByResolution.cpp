/*
 * Puts recorded transform states onto a transform, either at once or blended frame by frame
 * together with a camera's size. Two stores feed it: Apply chooses from the states recorded by
 * aspect, while ApplyPreset and TweenCamera index into the list that CurrentPresets selects. The
 * pos, scale and rotate switches gate the transform writes on both paths. TweenCamera checks and
 * copies its two states before IeTween moves anything. In the other direction, CurrentState reads
 * the live transform and camera, and the Add methods store the result in one of the two stores.
 */
#include "widgets/TransformByResolution.h"

#include <algorithm>
#include <cmath>

#include "kernel/core/SdkExtenstions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

// The result points into listPresets, so it holds only until that vector or the chosen list
// changes. Callers must handle null, which a negative index gives as well.
const std::vector<TransformConfigData>* TransformByResolution::CurrentPresets() const {
  if (currentPresetIndex < 0 || static_cast<std::size_t>(currentPresetIndex) >= listPresets.size()) return nullptr;
  return &listPresets[static_cast<std::size_t>(currentPresetIndex)].list;
}

void TransformByResolution::ApplyPreset(int index) {
  // Stored before the checks and without clamping: with three presets, index 7 leaves currentIndex
  // at 7 while entry 2 is applied.
  currentIndex = index;
  const std::vector<TransformConfigData>* presets = CurrentPresets();
  if (presets == nullptr || presets->empty()) return;
  if (index < 0) {
    engine::Debug::LogError(engine::Format("no camera preset {0}", index), this);
    return;
  }
  // The empty list has already returned, so size() - 1 cannot wrap around here.
  const std::size_t at = std::min(static_cast<std::size_t>(index), presets->size() - 1);
  (*presets)[at].Apply(*transform(), pos, scale, rotate);
}

void TransformByResolution::ApplyCameraSize(float size) const {
  engine::Camera* camera = sourceCamera.Get();
  if (camera == nullptr) return;
  if (camera->orthographic) {
    camera->orthographicSize = size;
  } else {
    // Dropping the fraction makes a perspective tween move in whole degrees: 59.9 is set as 59.
    camera->fieldOfView = std::trunc(size);
  }
}

rx::Observable<rx::Unit> TransformByResolution::TweenCamera(const IntIntFloat& tween) {
  const std::vector<TransformConfigData>* presets = CurrentPresets();
  // A null list fails this test too, so one check covers a missing list, a negative index and one
  // past the end.
  const auto has = [presets](int at) { return presets && at >= 0 && static_cast<std::size_t>(at) < presets->size(); };
  // A level whose preset the scene did not record keeps the camera where it is.
  if (!has(tween.value) || !has(tween.value2)) {
    engine::Debug::LogError(
        engine::Format("no camera presets {0} and {1} in list {2}", tween.value, tween.value2, currentPresetIndex),
        this);
    return rx::Empty<rx::Unit>();
  }
  // Copies, because the routine runs after this call and AddPresetTo may reallocate the list in
  // the meantime.
  const TransformConfigData from = (*presets)[static_cast<std::size_t>(tween.value)];
  const TransformConfigData to = (*presets)[static_cast<std::size_t>(tween.value2)];
  // The jump happens during this call, before anyone subscribes; the returned stream only supplies
  // the one-frame wait.
  if (turnOffTween) {
    to.Apply(*transform(), pos, scale, rotate);
    ApplyCameraSize(to.camSize);
    return rx::NextFrame();
  }
  const float seconds = tween.value3;
  // The routine uses this component's members on each frame, so the stream has to stop when the
  // component is destroyed.
  return rx::FromCoroutine([this, from, to, seconds] { return IeTween(from, to, seconds); }).TakeUntilDestroy(this);
}

// Both states are taken by value so that they live in the coroutine's own frame; references could
// dangle after the first suspension.
engine::Routine TransformByResolution::IeTween(TransformConfigData from, TransformConfigData to, float seconds) {
  float elapsed = 0.0f;
  while (true) {
    // Time is added before the first blend, so the first pass already moves. With 0.5 seconds,
    // frames of 0.25 and a linear curve, a camera size going from 4 to 6 is set to 5, then 6.
    elapsed += engine::Time::deltaTime();
    // A duration of zero or less counts as finished, which avoids the division and ends the
    // routine on its first pass.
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

void TransformByResolution::Start() {
  ByResolution::Start();
  if (engine::ui::RectTransform::Of(this)) engine::Debug::LogError("use AnchorPositionByResolution instead", this);
  // Without recorded states the whole of Apply is skipped here, including its ApplyOthers step.
  if (!conditions.empty()) Apply();
}

void TransformByResolution::LogRectPosition() const {
  if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this)) {
    const engine::Vector2 anchored = rect->anchoredPosition();
    engine::Debug::LogError(engine::Format("anchored position ({0}, {1})", anchored.x, anchored.y), this);
  }
}

void TransformByResolution::Apply() {
  const TransformConfigData* record = NearestRecord(conditions, Aspect());
  // A missing record or the disable switch skips only this write; the steps below still run.
  if (record && !disable) record->Apply(*transform(), pos, scale, rotate);
  ApplyOthers();
  LogRectPosition();
}

void TransformByResolution::TestTweenCamera(engine::Vector3 tween) {
  // Ends the previous test first, so two tweens never write to the same transform in turn.
  _testTween.Dispose();
  _testTween = IoTween(tween).Subscribe([](const rx::Unit&) {});
}

engine::Routine TransformByResolution::Null() { co_await engine::NextFrame{}; }

// Reads the same spaces that TransformConfigData::Apply writes, local position and scale but world
// rotation, so a recorded state can be put back unchanged.
TransformConfigData TransformByResolution::CurrentState() const {
  TransformConfigData state;
  state.aspect = Aspect();
  state.position = transform()->localPosition();
  state.scale = transform()->localScale();
  state.quaternion = transform()->rotation();
  const engine::Camera* camera = sourceCamera.Get();
  state.camSize = camera ? (camera->orthographic ? camera->orthographicSize : camera->fieldOfView) : 5.0f;
  return state;
}

void TransformByResolution::AddCurrent() {
  const TransformConfigData state = CurrentState();
  // A reference into conditions, so the assignments below edit the stored record. Its camSize is
  // left alone, and Apply does not use it.
  TransformConfigData& record = RecordForAspect(conditions, state.aspect);
  record.position = state.position;
  record.scale = state.scale;
  record.quaternion = state.quaternion;
  SdkExtenstions::SetDirty(this);
}

void TransformByResolution::AddPreset() { AddPresetTo(-1); }

void TransformByResolution::AddPresetTo(int index) {
  if (currentPresetIndex < 0 || static_cast<std::size_t>(currentPresetIndex) >= listPresets.size()) return;
  std::vector<TransformConfigData>& list = listPresets[static_cast<std::size_t>(currentPresetIndex)].list;
  // With two entries, index 1 replaces the second one, while -1, 2 or 5 all append a third.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
    list[static_cast<std::size_t>(index)] = CurrentState();
  } else {
    list.push_back(CurrentState());
  }
  SdkExtenstions::SetDirty(this);
}

}  // namespace tovan
