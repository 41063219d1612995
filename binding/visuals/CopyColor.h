// CopyColor: a scene-preparation tool for developer builds: it records the mean colour of each sprite of the sprite
// binding on its object, so a colour binding can follow the sprites' look.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/math/Color.h"

namespace tovan {

class CopyColor : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CopyColor, BaseFrameworkView)

  /// One per sprite of the sprite binding, in its order.
  std::vector<engine::Color> averageColors;
  /// The alpha percentage a developer gives SetAlpha.
  int testAlpha = 100;

  /// The mean red, green and blue of each sprite's texture pixels, alpha 1; a sprite without pixels is logged and
  /// recorded white, so the colours stay in step with the sprites. Nothing without a sprite binding.
  void LogCustom() override;
  /// Every recorded alpha becomes alpha / 100.
  void SetAlpha(int alpha);
};

}  // namespace tovan

#endif
