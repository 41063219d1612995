// CopyColor: the mean colours.
#include "binding/visuals/CopyColor.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <vector>

#include "binding/visuals/IndexBindingSpriteChange.h"
#include "platform/core/Log.h"

namespace tovan {

namespace {

/// The mean of the pixels' red, green and blue with alpha 1; none without pixels.
std::optional<engine::Color> MeanColor(const engine::Sprite& sprite) {
  // The empty check keeps the division by n below from dividing by zero.
  if (!sprite.texture() || sprite.texture()->GetPixels().empty()) return std::nullopt;
  const std::vector<engine::Color>& pixels = sprite.texture()->GetPixels();
  // The sums are doubles so that adding up a large texture does not lose small float channels to
  // rounding. Two pixels with red 0.2 and 0.6 give 0.4.
  double r = 0.0, g = 0.0, b = 0.0;
  for (const engine::Color& pixel : pixels) {
    r += pixel.r;
    g += pixel.g;
    b += pixel.b;
  }
  const auto n = static_cast<double>(pixels.size());
  return engine::Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f);
}

}  // namespace

void CopyColor::LogCustom() {
  const auto* binding = GetComponent<IndexBindingSpriteChange>();
  if (!binding) return;
  // Cleared only once a binding is found, so a repeated run rebuilds the list and a run without a
  // binding leaves the old colours.
  averageColors.clear();
  for (const auto& sprite : binding->sprites) {
    std::optional<engine::Color> mean = sprite ? MeanColor(*sprite) : std::nullopt;
    if (!mean) engine::Debug::LogError("CopyColor: no pixels in " + (sprite ? sprite->name() : "an empty entry"), this);
    averageColors.push_back(mean.value_or(engine::Color::white()));
  }
}

void CopyColor::SetAlpha(int alpha) {
  // The cast comes before the division, so 50 gives 0.5 and not 0. Nothing is clamped: 150 gives
  // 1.5.
  for (engine::Color& color : averageColors) color.a = static_cast<float>(alpha) / 100.0f;
}

}  // namespace tovan

#endif
