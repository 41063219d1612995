// The canvas and world position copiers.
#include "binding/scripts/CanvasPositionCopyToWorld.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

namespace {

/// `source` on the flagged axes, `own` on the others.
engine::Vector3 Masked(engine::Vector3 source, engine::Vector3 own, const Bool3& copy) {
  // Flags true, false, true with source (1, 2, 3) and own (7, 8, 9) give (1, 8, 3).
  return engine::Vector3(copy.value1 ? source.x : own.x, copy.value2 ? source.y : own.y,
                         copy.value3 ? source.z : own.z);
}

}  // namespace

void CanvasPositionCopyToWorld::Start() {
  if (auto* marker = GetComponent<engine::ui::Image>()) engine::Object::Destroy(marker);
  if (autoStart) Bind();
}

void CanvasPositionCopyToWorld::Bind() {
  if (keepUpdateOnStartUntil <= 0.1f) return;
  // Ending the earlier run first keeps two runs from moving copyTo at the same time. On an
  // inactive object the old run still ends, but no new one begins.
  _keepUpdating.Stop();
  if (gameObject()->activeInHierarchy()) _keepUpdating = StartCoroutine(KeepUpdating());
}

engine::Routine CanvasPositionCopyToWorld::KeepUpdating() {
  // The copy comes before the wait, and the time is added after it. With a limit of 0.25 and
  // frames of 0.1 s, copies are made at 0, 0.1 and 0.2.
  for (float elapsed = 0.0f; elapsed < keepUpdateOnStartUntil; elapsed += engine::Time::deltaTime()) {
    SetPos();
    co_await engine::NextFrame{};
  }
}

void CanvasPositionCopyToWorld::OnEnable() {
  if (!startOnEnable) return;
  // Enabling again restarts the half second instead of leaving two timers running.
  _enableCopy.Dispose();
  _enableCopy = TovanExtensions::Timer(0.5f, [self = engine::Ref<CanvasPositionCopyToWorld>(this)] {
    if (self) self->SetPos();
  });
}

void CanvasPositionCopyToWorld::OnDisable() {
  _enableCopy.Dispose();
  // Enabling the object again does not resume this run; it takes another Bind.
  _keepUpdating.Stop();
}

void CanvasPositionCopyToWorld::SetPos() {
  if (persispectiveCam) {
    engine::Debug::LogError("not handler", this);
    return;
  }
  // Both ends are needed, as the masked copy also reads copyTo's own position for the axes left
  // alone.
  if (!rectTransform || !copyTo) return;
  copyTo->SetPosition(Masked(rectTransform->position(), copyTo->position(), copy));
}

void CanvasPositionFromWorld3D::SetPos() { SetPosFromTransform(copyFrom.Get()); }

void CanvasPositionFromWorld3D::SetPosFromTransform(engine::Transform* target) {
  IScreenSpace* screens = IScreenSpace::Current();
  if (!target || !rectTransform || !screens) return;
  // Refreshed before the conversion below, which depends on the screen measures.
  screens->UpdateSize();
  rectTransform->SetAnchoredPosition(screens->WorldObjectScreenPosition(target->position()) + offset);
  // This must follow the placement: the element's world position now includes the offset, and the
  // target moves to that spot. With offset x 30, the target lands under the shifted element, not
  // where it was. With a camera set, the target is only read.
  if (!cam) target->SetPosition(Masked(rectTransform->position(), target->position(), copy));
}

void CanvasPositionFromWorld3D::Reset() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(gameObject()));
}

}  // namespace tovan
