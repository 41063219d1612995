// CurrencyLook: coins, gems and what a reward gives, each shown with its icon: the balance counters of the home,
// play and shop views, and the icon beside every amount.
#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/ProductBinding.h"
#include "model/Quantity.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tovan {
class RewardView;
class TweenDisplayText;
}  // namespace tovan

namespace Mobrix::SceneLook {

/// The icon sprite shown beside an amount of this kind: "coin", "gem", "booster"; empty for a kind without one.
std::string_view IconOf(tovan::Quantity kind);

/// Shows beside a reward's amount the icon of the product the reward view is given; hidden for a kind without one.
class ProductIcon : public tovan::BaseProductBinding {
 public:
  TOVAN_TYPE(ProductIcon, tovan::BaseProductBinding)

  engine::Ref<engine::ui::Image> icon;

  void OnChanged(const tovan::Product& product) override;
};

/// A square icon `sprite` (none when empty) at the left end of `area`, as high as the area up to `mostPixels`;
/// returns the rest of the area, right of the icon, for the text that goes with it.
engine::ui::RectTransform* SplitForIcon(engine::ui::RectTransform& area, std::string_view sprite,
                                        float mostPixels = 72.0f);

/// `reward`'s amount on `area`: its product's icon at the left end, `addText` and the amount right of it.
void DressAmountWithIcon(tovan::RewardView& reward, engine::ui::RectTransform& area, int fontSize,
                         const std::string& addText, engine::Color color);

/// The player's balance of `kind` (gold or gems) on a round plate of `size` at `at` of `parent`, its icon at the
/// plate's left end: shown at every enable, counted to every change. Returns the count, which a screen's counter
/// commands may also drive.
tovan::TweenDisplayText* AddBalance(tovan::Quantity kind, engine::Transform* parent, engine::Vector2 at,
                                    engine::Vector2 size);

}  // namespace Mobrix::SceneLook
