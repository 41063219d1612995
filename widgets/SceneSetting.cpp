/*
 * Stores and replays the state of scene objects by preset number. SceneSetting passes the number
 * on to its targets and scripts, and a target uses it as an index into its own list of states.
 * Applying also switches the camera rig, while recording leaves the rig alone.
 */
#include "widgets/SceneSetting.h"

#include "kernel/core/SdkExtenstions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tovan {

void ScenceSettingTarget::Apply(int index) const {
  engine::Transform* transform = target.Get();
  if (transform == nullptr) return;
  // The negative test comes first, since the cast would turn a negative index into a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= configs.size()) {
    // A level naming a preset the scene did not record leaves this object as it is.
    engine::Debug::LogError(engine::Format("no preset {0} recorded for {1}", index, transform->name()), transform);
    return;
  }
  const ScenceSettingTargetConfig& config = configs[static_cast<std::size_t>(index)];
  // With enableActive off the recorded flag is ignored, but position, scale and rotation are still
  // written.
  if (enableActive) transform->gameObject()->SetActive(config.active);
  transform->SetLocalPosition(config.position);
  transform->SetLocalScale(config.scale);
  transform->SetRotation(config.rotation);
}

void ScenceSettingTarget::Add(int index) {
  const engine::Transform* transform = target.Get();
  if (transform == nullptr || index < 0) return;
  // With one state recorded, Add(3) grows the list to four; states 1 and 2 get the defaults:
  // active, at the local origin, scale 1.
  if (configs.size() <= static_cast<std::size_t>(index)) configs.resize(static_cast<std::size_t>(index) + 1);
  ScenceSettingTargetConfig& config = configs[static_cast<std::size_t>(index)];
  // This is the object's own flag, so a hidden parent does not get the object recorded as hidden.
  config.active = transform->gameObject()->activeSelf();
  config.position = transform->localPosition();
  config.scale = transform->localScale();
  config.rotation = transform->rotation();
}

void SceneSetting::ApplyPreset(int index) {
  currentSetting = index;
  for (const ScenceSettingTarget& target : targets) target.Apply(index);
  for (const engine::Ref<SceneSettingTargetScriptBase>& script : others)
    if (script) script->Apply(index);
  // The first argument selects the rig's preset list and the second the preset within it.
  if (cameraSettings) cameraSettings->ApplySetting(index, 0);
}

void SceneSetting::AddPresetTo(int index) {
  for (ScenceSettingTarget& target : targets) target.Add(index);
  for (const engine::Ref<SceneSettingTargetScriptBase>& script : others)
    if (script) script->Add(index);
  SdkExtenstions::SetDirty(this);
}

}  // namespace tovan
