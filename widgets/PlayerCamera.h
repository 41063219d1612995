// PlayerCamera: a perspective camera placed by a progress value along a chain of recorded poses (position, rotation,
// field of view), one chain per screen aspect.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/ByResolution.h"

namespace tovan {

struct PlayerCameraSetting {
  engine::Vector3 localPosition;
  /// World rotation.
  engine::Quaternion rotation = engine::Quaternion::identity();
  float fieldOfView = 60.0f;
  /// How the field of view goes from the pose before to this one.
  engine::AnimationCurve fovCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  static PlayerCameraSetting Copy(const engine::Camera& camera);
  void Apply(engine::Camera& camera) const;
};

struct PlayerCameraSettingByScreen {
  float aspect = 0.0f;
  std::vector<PlayerCameraSetting> settings;
};

class PlayerCamera : public ByResolution {
 public:
  TOVAN_TYPE(PlayerCamera, ByResolution)

  engine::Ref<engine::Camera> cam;
  std::vector<PlayerCameraSettingByScreen> conditions;
  int currentIndex2 = 0;
  bool testAdd = false;
  bool testApply = false;
  /// 0 is pose 0, 1 pose 1, 2.5 halfway between poses 2 and 3.
  rx::FloatReactiveProperty progress;

  engine::Camera* Cam() const override { return cam.Get(); }
  /// Applies pose `currentIndex` of the chain (chosen first when none is).
  void Apply() override;
  using PresetSettingView::ApplySetting;
  void ApplySetting(int index);
  /// Places the camera between the two poses around `p` (clamped to the chain).
  void SetProgress(float p);
  /// Forgets the chosen chain: the next apply chooses again.
  void Clear() { _currentSetting.reset(); }
  PlayerCameraSettingByScreen* NearestCondition(float epsilon);
  void AddCurrent() override;
  void AddCurrentByIndex(int index);
  void ApplyCurrentByIndex(int index);

 protected:
  void Register() override;

 private:
  /// The chain nearest to the aspect, at any distance; logs when there is none.
  void ChooseSetting();
  /// The chosen chain's poses, or none.
  const std::vector<PlayerCameraSetting>* Chain();

  std::optional<std::size_t> _currentSetting;
};

}  // namespace tovan
