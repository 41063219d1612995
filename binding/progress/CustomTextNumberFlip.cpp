// CustomTextNumberFlip: the two leaves.
#include "binding/progress/CustomTextNumberFlip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

namespace {

// Splits a falling value into a whole digit and a fraction, lays out the sprites of that digit and
// the one above it on four images, then turns one leaf at a time by the fraction. No state is kept
// between calls, so each value fully decides the picture.
void Show(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

void CustomTextNumberFlip::Trigger(float value) {
  ProgressScript::Trigger(value);
  const float whole = std::floor(value);
  // Written as a negated test so that NaN is turned away along with negative values.
  if (!(whole >= 0.0f)) return;
  const std::size_t digits = std::min(numberTops.size(), numberBots.size());
  // Sprite i + 1 is read below, so ten sprites per list serve values under 9.
  if (whole + 1.0f >= static_cast<float>(digits)) {
    engine::Debug::LogError(
        "CustomTextNumberFlip: no sprites for " + std::to_string(value) + ", " + std::to_string(digits) + " digits",
        this);
    return;
  }
  const auto i = static_cast<std::size_t>(whole);
  const float f = value - whole;
  Show(botNext, numberBots[i]);
  Show(topNext, numberTops[i + 1]);
  Show(bot, numberBots[i + 1]);
  Show(top, numberTops[i]);
  // At 3.75, a is 0.5 and the upper leaf is half turned while b is -0.5 and hides the lower one.
  // At 3.25, a is 1.5 and hides the upper leaf, while b is 0.5 and the lower one is half turned.
  const float a = 2.0f * (1.0f - f);
  if (topNext) {
    const bool turning = a > 0.0f && a < 1.0f;
    topNext->gameObject()->SetActive(turning);
    if (turning) topNext->transform()->SetLocalEulerAngles(eulerRotateTop * a);
  }
  const float b = 1.0f - 2.0f * f;
  if (botNext) {
    botNext->gameObject()->SetActive(b > 0.0f && b <= 1.0f);
    botNext->transform()->SetLocalEulerAngles(eulerRotateBot * (1.0f - engine::Mathf::Clamp01(b)));
  }
}

}  // namespace tovan
