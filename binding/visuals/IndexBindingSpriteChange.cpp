// IndexBindingSpriteChange: the sprite of a value.
#include "binding/visuals/IndexBindingSpriteChange.h"

#include "binding/scripts/ListIndex.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

const SpriteList* IndexBindingSpriteChange::Sprites() const {
  return ListByIndex2(sharedSetting.index2, sprites, others1, others2, others3);
}

int PickFromList(engine::GameObject& object, int v, std::size_t count, const ListPickRules& rules) {
  // Tested without wrapping, so deactiveIfOutRange wins over clamp: value 5 among three sprites
  // hides the object even when clamp would pick entry 2.
  const bool inRange = ListIndex(v, count) >= 0;
  if (rules.deactiveIfOutRange) {
    object.SetActive(inRange);
    if (!inRange) return kPickNothing;
  }
  // A wrapped value is never out of range (unless the list is empty), so the default is for unwrapped ones.
  const int w = ListIndex(v, count, rules.clamp);
  if (w < 0 && rules.hasDefault) return kPickDefault;
  // Reached with a good index or with no default to fall back on; in the second case this call
  // raises the error.
  return static_cast<int>(CheckedListIndex(rules.what, v, count, rules.clamp));
}

void IndexBindingSpriteChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const SpriteList* list = Sprites();
  // Without a list the base step is all that happens; IndexBindingAvatar always ends here.
  if (!list) return;
  const int pick =
      PickFromList(*gameObject(), computedValue, list->size(),
                   {"IndexBindingSpriteChange: sprite", clamp, deactiveIfOutRange, defaultOutOfRange != nullptr});
  // kPickNothing matches neither test, so a hidden object keeps its last sprite.
  if (pick == kPickDefault) Show(defaultOutOfRange);
  if (pick >= 0) Show((*list)[static_cast<std::size_t>(pick)]);
}

void IndexBindingSpriteChange::Show(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (target) target->sprite = sprite;
  if (target2) {
    target2->SetSprite(sprite);
    // Comes after the sprite is set, since the size is taken from it. The images in otherTargets2
    // keep their own size.
    if (setNativeSize) target2->SetNativeSize();
  }
  for (const auto& other : otherTargets) {
    if (other) other->sprite = sprite;
  }
  for (const auto& other : otherTargets2) {
    if (other) other->SetSprite(sprite);
  }
}

void IndexBindingSpriteChange::LoadComponent() {
  // Both targets are replaced, including ones set by hand to another object.
  target = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  target2 = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
}

const SpriteList* IndexBindingAvatar::Sprites() const {
  engine::Debug::LogError(Kernel::IsReady() ? "err" : "out of range", this);
  return nullptr;
}

}  // namespace tovan
