// IndexBindingSpriteChangeRawImage: the texture twin of the sprite change: the value picks a texture from the list
// its index 2 chooses and shows it on raw images.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/ui/RawImage.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

using TextureList = std::vector<std::shared_ptr<const engine::Texture>>;

class IndexBindingSpriteChangeRawImage : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSpriteChangeRawImage, IndexBindingScript)

  engine::Ref<engine::ui::RawImage> target;
  TextureList sprites;
  TextureList others1;
  TextureList others2;
  TextureList others3;
  bool clamp = false;
  std::vector<engine::Ref<engine::ui::RawImage>> otherTargets;
  std::vector<engine::Ref<engine::ui::RawImage>> otherTargets2;
  /// Has no effect on raw images.
  bool setNativeSize = false;
  /// Shown by `target` alone for a value outside the list.
  std::shared_ptr<const engine::Texture> defaultOutOfRange;
  bool deactiveIfOutRange = false;

  /// The list index 2 chooses; none outside 0..3.
  virtual const TextureList* Sprites() const;
  int Size() const override { return static_cast<int>(sprites.size()); }
  void OnValueChanged(int computedValue) override;
  /// Set-up: the raw image of the same object.
  void LoadComponent() override;
  bool IsNoComponent() const override { return !target; }
};

}  // namespace tovan
