/*
 * Supplies the aspect that subclasses match their records against, and passes applying and
 * recording on to the linked adjusters.
 */
#include "widgets/ByResolution.h"

#include "platform/engine/render/Camera.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

engine::Camera* ByResolution::Cam() const {
  if (sourceCamera) return sourceCamera.Get();
  const IScreenSpace* screens = IScreenSpace::Current();
  return screens ? screens->PlayerCamera() : nullptr;
}

float ByResolution::Aspect() const {
  const engine::Camera* camera = Cam();
  if (!camera) return MainCameraAspect();
  return static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
}

void ByResolution::OnEnable() {
  PresetSettingView::OnEnable();
  if (applyOnEnable) Apply();
}

// Each linked adjuster runs its own Apply, which may go on to its own `others`, so the links must
// not form a loop.
void ByResolution::ApplyOthers() {
  for (const engine::Ref<ByResolution>& other : others)
    if (other) other->Apply();
}

void ByResolution::AddCurrentOthers() {
  for (const engine::Ref<ByResolution>& other : others)
    if (other) other->AddCurrent();
}

// Reaches one level only: the linked adjusters get AddCurrent, not AddCurrentOther.
void ByResolution::AddCurrentOther() {
  AddCurrent();
  AddCurrentOthers();
}

}  // namespace tovan
