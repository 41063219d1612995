// CurrencyLook: icons by product kind, and the balance plates.
#include "app/scene/CurrencyLook.h"

#include <algorithm>
#include <memory>

#include "app/scene/LookParts.h"
#include "binding/animators/TweenDisplayScript.h"
#include "binding/sources/PlayerDataText.h"
#include "economy/rewards/RewardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view name) {
  return std::make_shared<engine::Sprite>(std::string(name), 64.0f, 64.0f);
}

}  // namespace

// The empty name is the signal for "no icon": ProductIcon and Split test for it and disable the
// image instead of looking up a sprite.
std::string_view IconOf(tovan::Quantity kind) {
  switch (kind) {
    case tovan::Quantity::Gold:
      return "coin";
    case tovan::Quantity::Diamond:
      return "gem";
    // Boosters are the game's custom properties.
    case tovan::Quantity::CustomProperty:
      return "booster";
    default:
      return "";
  }
}

void ProductIcon::OnChanged(const tovan::Product& product) {
  if (!icon) return;
  const std::string_view sprite = IconOf(product.quantity);
  // A kind without an icon only disables the image, which keeps its earlier sprite; the next
  // product with an icon sets a new one and enables it again.
  icon->SetEnabled(!sprite.empty());
  if (!sprite.empty()) icon->SetSprite(SpriteNamed(sprite));
}

namespace {

/// The icon's square at the left end of `area` and the rest of the area, right of it with a small gap.
struct IconAndText {
  engine::ui::Image* icon;
  RectTransform* text;
};

// Cuts `area` in two by anchors, so the text part keeps following the area's width. With a height
// of 100 and `mostPixels` 72, the icon is 72 wide and centred 36 from the left edge; the text part
// is 80 narrower than the area and shifted right by 40, so it starts at 80 and still ends at the
// area's right edge.
IconAndText Split(RectTransform& area, std::string_view sprite, float mostPixels) {
  constexpr float kGap = 8.0f;
  // The height is read once, here: `area` must already have its size, and the icon does not follow
  // a later resize.
  const float side = std::min(area.rect().height, mostPixels);
  RectTransform* square = AddArea("Icon", &area, {0.0f, 0.5f}, {0.0f, 0.5f}, {side, side});
  square->SetAnchoredPosition({side * 0.5f, 0.0f});
  engine::ui::Image* icon = AddImage(*square, engine::Color::white(), false);
  icon->SetEnabled(!sprite.empty());
  if (!sprite.empty()) icon->SetSprite(SpriteNamed(sprite));
  RectTransform* text = AddArea("Text", &area, {0.0f, 0.0f}, {1.0f, 1.0f}, {-side - kGap, 0.0f});
  text->SetAnchoredPosition({(side + kGap) * 0.5f, 0.0f});
  return {icon, text};
}

}  // namespace

RectTransform* SplitForIcon(RectTransform& area, std::string_view sprite, float mostPixels) {
  return Split(area, sprite, mostPixels).text;
}

void DressAmountWithIcon(tovan::RewardView& reward, RectTransform& area, int fontSize, const std::string& addText,
                         engine::Color color) {
  // No product is known yet, so the icon starts disabled until ProductIcon::OnChanged gets a kind
  // that has one. Its side is capped in proportion to the text: font size 40 allows 56 pixels.
  const IconAndText parts = Split(area, "", static_cast<float>(fontSize) * 1.4f);
  // A text the scene gave the view moves onto the part right of the icon.
  if (engine::ui::Text* given = reward.txtAmount.Get()) {
    given->transform()->SetParent(parts.text, false);
    // The text still has the anchors of its former place; stretching it over the new parent makes
    // it fill the part beside the icon.
    PlaceArea(*RectTransform::Of(given->gameObject()), {0.0f, 0.0f}, {1.0f, 1.0f});
    StyleText(*given, fontSize, color);
  } else {
    reward.txtAmount = AddText(*parts.text, "", fontSize, color);
  }
  reward.addText = addText;
  auto* icon = parts.icon->gameObject()->AddComponent<ProductIcon>();
  icon->icon = parts.icon;
  reward.productBindings.emplace_back(icon);
}

tovan::TweenDisplayText* AddBalance(tovan::Quantity kind, engine::Transform* parent, Vector2 at, Vector2 size) {
  RectTransform* plate = AddArea(engine::EnumName(kind) + "Balance", parent, at, at, size);
  AddImage(*plate, kPlate, false)->SetSprite(SpriteNamed("disc"));
  // Passing the plate's own height as the cap replaces the default of 72, so the icon fills the
  // plate's height on larger plates too.
  RectTransform* line = SplitForIcon(*plate, IconOf(kind), size.y);
  engine::ui::Text* label = AddText(*line, "", static_cast<int>(size.y * 0.55f), kLabel);
  auto* count = line->gameObject()->AddComponent<tovan::TweenDisplayText>();
  count->text = label;
  count->toStringFormat = "";
  auto* source = line->gameObject()->AddComponent<tovan::PlayerDataText>();
  // Every kind but Diamond reads the gold balance, so `kind` must be Gold or Diamond for the icon
  // and the number to agree.
  source->dataEnum = kind == tovan::Quantity::Diamond ? tovan::DataEnum::Gem : tovan::DataEnum::Gold;
  source->tweenText = count;
  source->tween = true;
  return count;
}

}  // namespace Mobrix::SceneLook
