// IndexBindingSpriteChangeRawImage: the texture of a value.
#include "binding/visuals/IndexBindingSpriteChangeRawImage.h"

#include "binding/visuals/IndexBindingSpriteChange.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// A null result tells OnValueChanged that index 2 chose no list.
const TextureList* IndexBindingSpriteChangeRawImage::Sprites() const {
  return ListByIndex2(sharedSetting.index2, sprites, others1, others2, others3);
}

void IndexBindingSpriteChangeRawImage::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const TextureList* list = Sprites();
  if (!list) return;
  // The chosen list's own size bounds the pick, not Size(), which counts `sprites` alone.
  const int pick = PickFromList(
      *gameObject(), computedValue, list->size(),
      {"IndexBindingSpriteChangeRawImage: texture", clamp, deactiveIfOutRange, defaultOutOfRange != nullptr});
  if (pick == kPickDefault && target) target->texture = defaultOutOfRange;
  // A negative pick ends here, so the other targets keep the texture they had. It must come before
  // the cast below, which would turn -1 into a huge index.
  if (pick < 0) return;
  const auto& texture = (*list)[static_cast<std::size_t>(pick)];
  if (target) target->texture = texture;
  // Both lists get the same texture as `target`, and empty entries are skipped.
  for (const auto* others : {&otherTargets, &otherTargets2}) {
    for (const auto& other : *others) {
      if (other) other->texture = texture;
    }
  }
}

void IndexBindingSpriteChangeRawImage::LoadComponent() {
  target = engine::Ref<engine::ui::RawImage>(GetComponent<engine::ui::RawImage>());
}

}  // namespace tovan
