// IndexBindingSpriteChange: the sprite of a value.
#include "binding/visuals/IndexBindingSpriteChange.h"

#include "binding/scripts/ListIndex.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

const SpriteList* IndexBindingSpriteChange::Sprites() const {
  switch (sharedSetting.index2) {
    case 0: return &sprites;
    case 1: return &others1;
    case 2: return &others2;
    case 3: return &others3;
    default: return nullptr;
  }
}

void IndexBindingSpriteChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const SpriteList* list = Sprites();
  if (!list) return;
  const bool inRange = ListIndex(computedValue, list->size()) >= 0;
  if (deactiveIfOutRange) {
    gameObject()->SetActive(inRange);
    if (!inRange) return;
  }
  // A wrapped value is never out of range (unless the list is empty), so the default is for unwrapped ones.
  const int w = ListIndex(computedValue, list->size(), clamp);
  if (w < 0 && defaultOutOfRange) {
    Show(defaultOutOfRange);
    return;
  }
  Show((*list)[CheckedListIndex("IndexBindingSpriteChange: sprite", computedValue, list->size(), clamp)]);
}

void IndexBindingSpriteChange::Show(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (target) target->sprite = sprite;
  if (target2) {
    target2->SetSprite(sprite);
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
  target = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  target2 = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
}

const SpriteList* IndexBindingAvatar::Sprites() const {
  engine::Debug::LogError(Kernel::IsReady() ? "err" : "out of range", this);
  return nullptr;
}

}  // namespace tovan
