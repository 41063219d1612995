/*
 * Compares the safe area with the screen and, where it is smaller, puts a recorded layout on the
 * element, at start and again at each toggle value. LoadOn and LoadOff record the two layouts from
 * the current rectangle, and the apply methods write them back. Start and Trigger apply just the
 * notch layout, so without a notch they leave the rectangle as it stands.
 */
#include "binding/toggles/NotchFixer.h"

#include "platform/engine/Device.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

bool NotchFixer::isHaveNotch() {
  const engine::Rect safe = engine::Screen::safeArea();
  return safe.height < static_cast<float>(engine::Screen::height()) ||
         safe.width < static_cast<float>(engine::Screen::width());
}

void NotchFixer::Start() {
  ToggleScript::Start();
  if (isHaveNotch()) ApplyWhenHaveNotch();
}

void NotchFixer::Trigger(bool) {
  if (isHaveNotch()) ApplyWhenHaveNotch();
}

void NotchFixer::LoadOn() {
  ToggleScript::LoadOn();
  // Without a rectangle on the object, the layout recorded earlier is kept.
  if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this))
    whenHavingNotch = RectCopy::Copy(*rect);
}

void NotchFixer::LoadOff() {
  ToggleScript::LoadOff();
  if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this))
    whenNotHavingNotch = RectCopy::Copy(*rect);
}

void NotchFixer::ApplyWhenHaveNotch() {
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this)) whenHavingNotch.Apply(*rect);
}

void NotchFixer::ApplyWhenNotHaveNotch() {
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this)) whenNotHavingNotch.Apply(*rect);
}

}  // namespace tovan
