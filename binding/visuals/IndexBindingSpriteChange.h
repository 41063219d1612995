// IndexBindingSpriteChange and IndexBindingAvatar: the int binding member that shows the sprite its value picks
// from the list its index 2 chooses, on sprite renderers and interface images.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

/// How a sprite or texture change reads its list.
struct ListPickRules {
  const char* what;
  bool clamp;
  bool deactiveIfOutRange;
  bool hasDefault;
};
inline constexpr int kPickNothing = -1;
inline constexpr int kPickDefault = -2;
/// The entry of a list of `count` that `v` shows: an index, kPickDefault, or kPickNothing (the object was hidden);
/// outside the list without a default or a wrap it is an out-of-range error.
int PickFromList(engine::GameObject& object, int v, std::size_t count, const ListPickRules& rules);

using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

/// The list index 2 chooses among a view's four lists (0 the first, 1 to 3 the others); none for another index.
template <class List>
const List* ListByIndex2(int index2, const List& first, const List& others1, const List& others2, const List& others3) {
  const List* lists[] = {&first, &others1, &others2, &others3};
  return index2 >= 0 && index2 < 4 ? lists[index2] : nullptr;
}

class IndexBindingSpriteChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSpriteChange, IndexBindingScript)

  engine::Ref<engine::SpriteRenderer> target;
  engine::Ref<engine::ui::Image> target2;
  SpriteList sprites;
  SpriteList others1;
  SpriteList others2;
  SpriteList others3;
  /// The value wraps into the list.
  bool clamp = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> otherTargets;
  std::vector<engine::Ref<engine::ui::Image>> otherTargets2;
  /// target2 takes the sprite's own size.
  bool setNativeSize = false;
  /// Shown by every target for a value outside the list.
  std::shared_ptr<const engine::Sprite> defaultOutOfRange;
  /// This object is active exactly when the value is within the list.
  bool deactiveIfOutRange = false;

  /// The list index 2 chooses (0 sprites, 1 to 3 others1 to others3); none for another index 2.
  virtual const SpriteList* Sprites() const;
  int Size() const override { return static_cast<int>(sprites.size()); }
  /// Base, then the sprite at the value; a value outside the list without a default or a wrap is an out-of-range
  /// error that changes nothing.
  void OnValueChanged(int computedValue) override;
  /// Set-up: the sprite renderer and the image of the same object.
  void LoadComponent() override;
  bool IsNoComponent() const override { return !target && !target2; }

 private:
  void Show(const std::shared_ptr<const engine::Sprite>& sprite);
};

/// A sprite change with no sprite list of its own in this game: it logs and shows nothing.
class IndexBindingAvatar : public IndexBindingSpriteChange {
 public:
  TOVAN_TYPE(IndexBindingAvatar, IndexBindingSpriteChange)
  const SpriteList* Sprites() const override;
};

}  // namespace tovan
