/*
 * Carries the match value of the record nearest to the device's aspect into a canvas scaler. Awake
 * acts only when applyOnAwake is set, looking for a scaler on its own object first; Apply falls
 * back to the screen root's and keeps what it finds. AddCurrent goes the other way and stores the
 * live match in a record.
 */
#include "animation/resolution/CanvasScalerByResolution.h"

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/SdkExtenstions.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

void CanvasScalerByResolution::Awake() {
  if (!applyOnAwake) return;
  if (!canvasScaler) canvasScaler = engine::Ref<engine::ui::CanvasScaler>(GetComponent<engine::ui::CanvasScaler>());
  if (!conditions.empty()) Apply();
}

void CanvasScalerByResolution::Apply(const SettingByResolution& condition, engine::ui::CanvasScaler& scaler) {
  scaler.SetMatchWidthOrHeight(condition.match);
}

void CanvasScalerByResolution::Apply() {
  if (const SettingByResolution* record = NearestRecord(conditions, Aspect())) {
    if (!canvasScaler) {
      if (const IScreenSpace* screens = IScreenSpace::Current()) canvasScaler = screens->RootCanvasScaler();
    }
    // The chained adjusters run even when no scaler was found, but not when there is no record.
    if (engine::ui::CanvasScaler* scaler = canvasScaler.Get()) Apply(*record, *scaler);
    ApplyOthers();
  }
  // Outside the record test, so the copiers are told even if no match was applied.
  TovanExtensions::Timer(
      0.1f, [this] { TovanExtensions::OnChanged(copyPos, true); }, *this);
}

void CanvasScalerByResolution::ApplyInject(engine::ui::CanvasScaler& scaler) {
  if (const SettingByResolution* record = NearestRecord(conditions, Aspect())) Apply(*record, scaler);
}

void CanvasScalerByResolution::AddCurrent() {
  // The chained adjusters record first, so a missing scaler here does not stop them.
  AddCurrentOthers();
  if (!canvasScaler) return;
  RecordForAspect(conditions, Aspect()).match = canvasScaler->matchWidthOrHeight();
  SdkExtenstions::SetDirty(this);
}

}  // namespace tovan
