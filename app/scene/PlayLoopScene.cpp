// PlayLoopScene: the booster bar, the win popup's additions and the rate popup's close button.
#include "app/scene/PlayLoopScene.h"

#include <string>

#include "app/scene/SceneParts.h"
#include "binding/buttons/IntegerPropertyExchangeButton.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "game/puzzle/ProductGameAction.h"
#include "model/Product.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/popups/EndOfLevelButtons.h"
#include "ui/popups/InScreenPopupEnum.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"
#include "ui/popups/ShowPopupButton.h"
#include "ui/screens/PlayScreen.h"

namespace Mobrix::PlayLoopScene {
namespace {

using SceneParts::AddView;

/// The magnet: one from the player's stock lifts the next vehicle pressed; with none in stock the shop opens.
void AddMagnet(engine::Transform* play) {
  auto* exchange = AddView<tovan::IntegerPropertyExchangeButton>(kMagnetButton, play);
  engine::GameObject* object = exchange->gameObject();
  auto* stock = object->AddComponent<tovan::IndexPropertySourceRetriever>();
  stock->dataEnum = tovan::DataEnum::CustomPlayerDataProperty;
  stock->customPropertyEnum = static_cast<int>(CustomPlayerDataProperty::Booster_1_Magnetize);
  exchange->source = stock;
  exchange->button = object->AddComponent<engine::ui::Button>();
  exchange->returnProduct =
      tovan::Product(tovan::Quantity::GameAction, 1, static_cast<int>(ProductGameAction::Magnetize), 0, 0);
  exchange->boosterName = "magnet";
  exchange->customCondition = static_cast<int>(CustomGameCondition::Magnetize);
  auto* shop = AddView<tovan::ShowPopupButton>("ToShop", exchange->transform());
  shop->popupEnum = tovan::InScreenPopupEnum::Shop;
  exchange->showPopupButton = shop;
  auto* count = AddView<tovan::IndexBindingTextChange>("Count", exchange->transform());
  auto* text = count->gameObject()->AddComponent<engine::ui::Text>();
  text->raycastTarget = false;
  count->textMesh = text;
  count->displayFormat = "{0}";
  exchange->bindings.emplace_back(count);
}

/// The rate popup opens over the win popup.
constexpr int kPromptPopupLevel = 1;

}  // namespace

void NextLevelButton::OnClick() {
  if (!prompts) {
    tovan::BuiltInButton::OnClick();
    return;
  }
  prompts->TriggerOnClick();
}

void Add(tovan::PlayScreen& play, tovan::PopupWin& win, engine::Transform* popupsUnder) {
  AddMagnet(play.transform());
  // The next-level button asks for a rating once, at the remote configuration's level, else for an interstitial
  // (the ads manager's policy decides); the prompts sit apart from its face, so that a click runs them once.
  for (NextLevelButton* button : win.gameObject()->GetComponentsInChildren<NextLevelButton>(true)) {
    auto* prompts =
        engine::GameObject::Create("Prompts", button->transform())->AddComponent<tovan::CustomNextGameButton>();
    prompts->rateUsPopupLevel = kPromptPopupLevel;
    prompts->showInters = true;
    prompts->showIntersLog = "next_level";
    button->prompts = prompts;
  }
  engine::GameObject::Create(kWinHomeButton, win.transform())->AddComponent<tovan::BuiltInButton>()->Enum =
      tovan::BuiltInFunction::QuitGame;
  for (const auto& child : popupsUnder->gameObject()->children()) {
    if (auto* rate = child->GetComponent<tovan::PopupRateUs>(); rate && !rate->close)
      rate->close = AddView<engine::ui::Button>("CloseButton", rate->transform());
  }
}

}  // namespace Mobrix::PlayLoopScene
