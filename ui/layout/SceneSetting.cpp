/*
 * Applies one preset index to the listed transforms, then to the extra scripts, and last to the
 * camera view.
 */
#include "ui/layout/SceneSetting.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tovan {

void ScenceSettingTarget::Apply(int index) const {
  engine::Transform* transform = target.Get();
  if (transform == nullptr) return;
  // at() throws on an index outside configs, but a target without a transform has returned by
  // then.
  const ScenceSettingTargetConfig& config = configs.at(static_cast<std::size_t>(index));
  if (enableActive) transform->gameObject()->SetActive(config.active);
  transform->SetLocalPosition(config.position);
  transform->SetLocalScale(config.scale);
  transform->SetRotation(config.rotation);
}

void SceneSetting::ApplyPreset(int index) {
  currentSetting = index;
  for (const ScenceSettingTarget& target : targets) target.Apply(index);
  for (const engine::Ref<SceneSettingTargetScriptBase>& script : others)
    if (script) script->Apply(index);
  // The index picks the camera's list, not its preset: 2 means list 2, preset 0.
  if (cameraSettings) cameraSettings->ApplySetting(index, 0);
}

}  // namespace tovan
