// SceneSetting: the scene preset switcher: applying preset n sets every scene target (the road, the board's
// surroundings) to its state recorded for n and puts the camera rig on its preset list n.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "widgets/PresetSettingView.h"

namespace engine {
class Transform;
}

namespace tovan {

struct ScenceSettingTargetConfig {
  bool active = true;
  /// Local position and scale, world rotation.
  engine::Vector3 position;
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  engine::Quaternion rotation = engine::Quaternion::identity();
};

/// Something that takes a state per preset.
struct ScenceSettingTargetBase {
  virtual ~ScenceSettingTargetBase() = default;
  virtual void Apply(int index) const = 0;
  /// Records the live state as preset `index`.
  virtual void Add(int index) = 0;
};

/// One scene object with its state per preset.
struct ScenceSettingTarget : ScenceSettingTargetBase {
  engine::Ref<engine::Transform> target;
  std::vector<ScenceSettingTargetConfig> configs;
  /// Whether presets also show and hide the object.
  bool enableActive = true;

  /// Nothing without a target; a preset it has no state for is logged and skipped.
  void Apply(int index) const override;
  /// Grows `configs` up to `index` with defaults, then records the object's state there.
  void Add(int index) override;
};

/// A scene script that follows the presets.
class SceneSettingTargetScriptBase : public engine::Behaviour {
 public:
  TOVAN_TYPE(SceneSettingTargetScriptBase, engine::Behaviour)

  virtual void Apply(int index) = 0;
  virtual void Add(int index) = 0;
};

class SceneSetting : public BaseFrameworkView {
 public:
  TOVAN_TYPE(SceneSetting, BaseFrameworkView)

  std::vector<ScenceSettingTarget> targets;
  std::vector<engine::Ref<SceneSettingTargetScriptBase>> others;
  /// The camera rig, optional.
  engine::Ref<PresetSettingView> cameraSettings;
  bool testApplyPreset = false;
  bool testAddPreset = false;
  /// The preset applied last.
  int currentSetting = 0;

  /// Every target and script takes preset `index`; the camera rig takes preset list `index` at its preset 0.
  void ApplyPreset(int index);
  /// Editor aid: records every target's and script's live state as preset `index`.
  void AddPresetTo(int index);
};

}  // namespace tovan
