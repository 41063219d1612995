/*
 * Picks the pose chain whose aspect is nearest to the screen's and keeps its index, then writes
 * poses from that chain to the camera. Poses reach the camera in two ways: ApplySetting writes one
 * recorded pose as it is, while SetProgress blends two neighbours whenever the progress value
 * changes. Both go through Chain, which gives null until a choice has been made. AddCurrent works
 * the other way and records the live camera into the chain for the present aspect.
 */
#include "widgets/PlayerCamera.h"

#include <tuple>

#include "kernel/core/SdkExtenstions.h"
#include "kernel/core/UIDebugLog.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Mathf.h"

namespace tovan {

PlayerCameraSetting PlayerCameraSetting::Copy(const engine::Camera& camera) {
  // The camera has no field-of-view curve to read, so the copied pose keeps the default linear
  // one.
  PlayerCameraSetting pose;
  pose.localPosition = camera.transform()->localPosition();
  pose.rotation = camera.transform()->rotation();
  pose.fieldOfView = camera.fieldOfView;
  return pose;
}

void PlayerCameraSetting::Apply(engine::Camera& camera) const {
  camera.transform()->SetLocalPosition(localPosition);
  camera.transform()->SetRotation(rotation);
  camera.fieldOfView = fieldOfView;
}

void PlayerCamera::Register() {
  ByResolution::Register();
  // The chain is chosen before progress is subscribed, because SetProgress does nothing without
  // one.
  ChooseSetting();
  std::ignore = DisposeWith(progress.Subscribe([this](const float& p) { SetProgress(p); }), *this);
}

void PlayerCamera::ChooseSetting() {
  const PlayerCameraSettingByScreen* nearest = NearestRecord(conditions, Aspect());
  if (!nearest) {
    UIDebugLog::LogError("not found any setting", LogType::Service);
    return;
  }
  // The record found lies inside conditions, so the pointer difference is its index. Unlike a
  // pointer, an index can still be checked after the vector has grown or shrunk, which Chain does.
  _currentSetting = static_cast<std::size_t>(nearest - conditions.data());
}

const std::vector<PlayerCameraSetting>* PlayerCamera::Chain() {
  if (!_currentSetting || *_currentSetting >= conditions.size()) return nullptr;
  return &conditions[*_currentSetting].settings;
}

void PlayerCamera::Apply() { ApplySetting(currentIndex); }

void PlayerCamera::ApplySetting(int index) {
  if (!_currentSetting) ChooseSetting();
  const std::vector<PlayerCameraSetting>* chain = Chain();
  engine::Camera* camera = cam.Get();
  // A missing chain or camera is passed over silently, but an index outside the chain throws.
  if (chain && camera) chain->at(static_cast<std::size_t>(index)).Apply(*camera);
}

void PlayerCamera::SetProgress(float p) {
  const std::vector<PlayerCameraSetting>* chain = Chain();
  engine::Camera* camera = cam.Get();
  if (!chain || !camera || chain->empty()) return;
  // A chain of one pose has nothing to move between.
  if (chain->size() < 2) {
    chain->front().Apply(*camera);
    return;
  }
  // The last pose that still has a successor; with at least two poses it is never negative, so i +
  // 1 below stays in the list.
  const int last = static_cast<int>(chain->size()) - 2;
  const int i = engine::Mathf::Clamp(engine::Mathf::FloorToInt(p), 0, last);
  // With four poses, progress 2.5 gives i = 2 and t = 0.5, and progress 3 gives i = 2 and t = 1,
  // the last pose. Beyond the ends t leaves the range 0 to 1, hence the clamp before the curve is
  // evaluated.
  const float t = p - static_cast<float>(i);
  const PlayerCameraSetting& from = (*chain)[static_cast<std::size_t>(i)];
  const PlayerCameraSetting& to = (*chain)[static_cast<std::size_t>(i) + 1];
  camera->transform()->SetLocalPosition(engine::Vector3::Lerp(from.localPosition, to.localPosition, t));
  camera->transform()->SetRotation(engine::Quaternion::Slerp(from.rotation, to.rotation, t));
  camera->fieldOfView =
      from.fieldOfView + (to.fieldOfView - from.fieldOfView) * to.fovCurve.Evaluate(engine::Mathf::Clamp01(t));
}

PlayerCameraSettingByScreen* PlayerCamera::NearestCondition(float epsilon) {
  return NearestRecordWithin(conditions, Aspect(), epsilon);
}

void PlayerCamera::AddCurrent() {
  AddCurrentOthers();
  const engine::Camera* camera = cam.Get();
  if (!camera) return;
  const PlayerCameraSetting pose = PlayerCameraSetting::Copy(*camera);
  // The narrow tolerance takes only a chain recorded for practically this aspect, so a pose is not
  // written into a neighbouring aspect's chain.
  PlayerCameraSettingByScreen* chain = NearestCondition(0.001f);
  if (chain && currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < chain->settings.size()) {
    chain->settings[static_cast<std::size_t>(currentIndex)] = pose;
  } else if (!chain) {
    // An aspect without a chain gets a new one that holds just this pose.
    conditions.push_back({Aspect(), {pose}});
  }
  SdkExtenstions::SetDirty(this);
}

void PlayerCamera::AddCurrentByIndex(int index) {
  currentIndex2 = index;
  AddCurrent();
}

void PlayerCamera::ApplyCurrentByIndex(int index) {
  currentIndex2 = index;
  Apply();
}

}  // namespace tovan
