// SceneLook: canvases laid out for a 1080x1920 portrait screen and scaled to the real one.
#include "app/scene/SceneLook.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/base/RxAnimatorDoNothing.h"
#include "animation/tweens/TweenDisplayScript.h"
#include "animation/tweens/TweenScaleScript.h"
#include "app/scene/CurrencyLook.h"
#include "app/scene/GameScene.h"
#include "app/scene/LookParts.h"
#include "app/scene/MetaGameLook.h"
#include "app/scene/MoreScreensLook.h"
#include "app/scene/ShopLook.h"
#include "app/scene/WinCoins.h"
#include "binding/buttons/BuiltInButton.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/BaseShopItemView.h"
#include "economy/shop/PopupAdsItem.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/ProductGameAction.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "services/purchases/InAppShopItemView.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/PopMessage.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupShop.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/LevelSelectScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

/// Seconds of game time the loading screen shows at the least.
constexpr float kLoaderSeconds = 1.0f;
/// The play screen's balance plates, centred this far below the screen's top, under its top bar.
constexpr float kPlayBalanceFromTop = 200.0f;
constexpr Vector2 kPlayBalance{260.0f, 80.0f};

/// The loading screen holds for its loader's time even when the kernel is ready at once, so that it is seen.
void DressLoading(tovan::LoadingScreen& screen) {
  RectTransform* canvas = AddCanvas("LoadingCanvas", screen.transform(), 10);
  AddImage(*AddArea("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kLoadingBackground, true);
  AddLabel("Title", canvas, {0.5f, 0.6f}, {900.0f, 200.0f}, "Tovan", 140, kLabel);
  engine::ui::Text* loading = AddLabel("Loading", canvas, {0.5f, 0.4f}, {900.0f, 100.0f}, "Loading...", 60, kLabel);
  auto* loader = loading->gameObject()->AddComponent<tovan::RxAnimatorDoNothing>();
  loader->timeIn = kLoaderSeconds;
  screen.rxLoadings.emplace_back(loader);
}

/// The home screen's background, balance and title, and a face for its Play button that the pointer clicks through
/// a UI button on the button's own object, as the button base expects; the shop's button beside the balance.
void DressHome(engine::Transform* screen, tovan::BuiltInButton* play) {
  RectTransform* canvas = AddCanvas("HomeCanvas", screen, 0);
  AddImage(*AddArea("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kHomeBackground, true);
  AddBalance(tovan::Quantity::Gold, canvas, {0.19f, 0.962f}, {340.0f, 100.0f});
  AddBalance(tovan::Quantity::Diamond, canvas, {0.5f, 0.962f}, {240.0f, 100.0f});
  AddLabel("Title", canvas, {0.5f, 0.8f}, {900.0f, 200.0f}, "Tovan", 140, kLabel);
  if (!play) return;
  play->gameObject()->AddComponent<engine::ui::Button>();
  RectTransform* face = AddCanvas("PlayCanvas", play->transform(), 1);
  RectTransform* shape = AddArea("Face", face, {0.5f, 0.33f}, {0.5f, 0.33f}, {560.0f, 200.0f});
  AddImage(*shape, kPlayFace, true);
  AddLabel("Label", shape, {0.5f, 0.5f}, {560.0f, 200.0f}, "Play", 90, kDarkLabel);
  for (const auto& child : screen->gameObject()->children())
    if (child->name() == "LevelsButton") {
      AddPlainButtonFace(*child, 1, {0.5f, 0.225f}, {560.0f, 140.0f}, "Levels", kSecondFace);
    } else if (child->name() == "ShopButton") {
      AddPlainButtonFace(*child, 1, {0.86f, 0.962f}, {260.0f, 110.0f}, "Shop", kSecondFace);
    }
}

/// The level list on a canvas of the screen, over a background that takes the drags, between a bar at the top (its
/// title and the way home) and a strip at the bottom kept for the banner; both are drawn over the list, so a row
/// scrolled past either end goes under it.
void DressLevelSelect(tovan::LevelSelectScreen& screen) {
  constexpr float kTopBar = 200.0f;
  constexpr float kBottomStrip = 280.0f;
  RectTransform* canvas = AddCanvas("LevelSelectCanvas", screen.transform(), 0);
  AddImage(*AddArea("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kHomeBackground, true);
  RectTransform* ends = AddCanvas("LevelSelectEnds", screen.transform(), 1);
  RectTransform* bar = AddArea("TopBar", ends, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, kTopBar});
  bar->SetPivot({0.5f, 1.0f});
  AddImage(*bar, kHomeBackground, true);
  AddLabel("Title", bar, {0.35f, 0.5f}, {600.0f, 140.0f}, "Levels", 90, kLabel);
  RectTransform* strip = AddArea("BottomStrip", ends, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kBottomStrip});
  strip->SetPivot({0.5f, 0.0f});
  AddImage(*strip, kHomeBackground, true);
  // The list moves under the canvas, so the children are gathered first.
  std::vector<engine::GameObject*> children;
  for (const auto& child : screen.gameObject()->children()) children.push_back(child.get());
  for (engine::GameObject* child : children) {
    if (child->name() == "LevelList") {
      child->transform()->SetParent(canvas, false);
      RectTransform* list = RectTransform::Of(child);
      PlaceArea(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -kTopBar - kBottomStrip});
      list->SetAnchoredPosition({0.0f, (kBottomStrip - kTopBar) * 0.5f});
      AddImage(*list, kPlayBar, true);
    } else if (child->name() == "HomeButton") {
      AddPlainButtonFace(*child, 2, {0.86f, 1.0f - kTopBar * 0.5f / kReferencePixels.y}, {260.0f, 120.0f}, "Home",
                         kSecondFace);
    }
  }
}

/// The no-ads buy button under the Play button: its face with the store's price.
void DressNoAds(tovan::InAppShopItemView& view) {
  RectTransform* canvas = AddCanvas("NoAdsCanvas", view.transform(), 1);
  RectTransform* shape = AddArea("NoAdsFace", canvas, {0.5f, 0.13f}, {0.5f, 0.13f}, {560.0f, 130.0f});
  AddImage(*shape, kSecondFace, true);
  AddLabel("Label", shape, {0.5f, 0.65f}, {560.0f, 70.0f}, "No ads", 56, kDarkLabel);
  view.textPrice2 = AddLabel("Price", shape, {0.5f, 0.25f}, {560.0f, 60.0f}, "", 44, kDarkLabel);
}

GameReadout* AddReadout(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, int fontSize,
                        std::function<std::string(const GameController&)> read) {
  engine::ui::Text* label = AddLabel(name, parent, at, size, "", fontSize, kLabel);
  auto* readout = label->gameObject()->AddComponent<GameReadout>();
  readout->text = label;
  readout->read = std::move(read);
  return readout;
}

/// A counter's readout beside its icon: small enough that the longest ("Time 9:59", "Level 100") stays on one line
/// in the plate's part right of the icon.
constexpr int kCounterFont = 34;

/// A counter of the top bar: its readout on a round-ended plate with the icon of what it counts (by its name) on the
/// plate's left end, both shown while the readout says something.
void AddCounter(const std::string& name, engine::Transform* bar, Vector2 at, Vector2 size,
                std::function<std::string(const GameController&)> read) {
  static constexpr std::pair<std::string_view, const char*> kIcons[] = {
      {"Level", "flag"}, {"Moves", "arrow"}, {"Time", "clock"},       {"Coins", "coin"},
      {"Gems", "gem"},   {"Stars", "star"},  {"Boosters", "booster"},
  };
  const Vector2 plateSize = size - Vector2(20.0f, 24.0f);
  engine::ui::Image* plate = AddImage(*AddArea(name + "Plate", bar, at, at, plateSize), kPlate, false);
  plate->SetSprite(std::make_shared<engine::Sprite>("disc", 64.0f, 64.0f));
  plate->SetEnabled(false);
  engine::ui::Image* icon = nullptr;
  for (const auto& [counted, sprite] : kIcons) {
    if (name != counted) continue;
    RectTransform* area = AddArea(name + "Icon", bar, at, at, {plateSize.y, plateSize.y});
    area->SetAnchoredPosition({(plateSize.y - plateSize.x) * 0.5f, 0.0f});
    icon = AddImage(*area, Color::white(), false);
    icon->SetSprite(std::make_shared<engine::Sprite>(sprite, 64.0f, 64.0f));
    icon->SetEnabled(false);
  }
  GameReadout* readout = AddReadout(name, bar, at, size, icon ? kCounterFont : 56, std::move(read));
  readout->plate = engine::Ref<engine::ui::Image>(plate);
  if (!icon) return;
  // The text keeps to the plate's part right of the icon, on one line.
  RectTransform* line = RectTransform::Of(readout->gameObject());
  line->SetSizeDelta({plateSize.x - plateSize.y, size.y});
  line->SetAnchoredPosition({plateSize.y * 0.5f, 0.0f});
  // A second readout that reads nothing shows the icon with the plate.
  auto* shown = readout->gameObject()->AddComponent<GameReadout>();
  shown->text = readout->text;
  shown->plate = engine::Ref<engine::ui::Image>(icon);
}

/// A bar along the top with the level, the moves and the time left, and the pause button, and the coins and gems
/// under it; the board below is left to the pointer.
void DressPlay(tovan::PlayScreen& screen) {
  RectTransform* canvas = AddCanvas("PlayCanvas", screen.transform(), 0);
  // The balance on a strip under the bar; the screen's counter commands drive it too.
  const float strip = 1.0f - kPlayBalanceFromTop / kReferencePixels.y;
  screen.tweenCoin = AddBalance(tovan::Quantity::Gold, canvas, {0.16f, strip}, kPlayBalance);
  screen.tweenGem = AddBalance(tovan::Quantity::Diamond, canvas, {0.42f, strip}, kPlayBalance);
  RectTransform* bar = AddArea("TopBar", canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 140.0f});
  bar->SetPivot({0.5f, 1.0f});
  AddImage(*bar, kPlayBar, false);
  const Vector2 cell{300.0f, 120.0f};
  AddCounter("Level", bar, {0.16f, 0.5f}, cell, LevelLine);
  AddCounter("Moves", bar, {0.45f, 0.5f}, cell, MovesLine);
  AddCounter("Time", bar, {0.72f, 0.5f}, cell, TimeLine);
  for (tovan::BuiltInButton* button : screen.gameObject()->GetComponentsInChildren<tovan::BuiltInButton>(true))
    if (button->GetBuiltInFunction() == tovan::BuiltInFunction::Pause)
      AddButtonFace(*button, 1, {0.93f, 0.965f}, {110.0f, 110.0f}, "II", kSecondFace);
}

/// Each message slot writes into a label of its own canvas, drawn over the popups: slot 0 low, the others above it.
void DressMessages(const tovan::PopMessageParent& messages) {
  float height = 0.25f;
  for (const auto& slot : messages.popMessages) {
    if (!slot) continue;
    RectTransform* canvas = AddCanvas("MessageCanvas", slot->transform(), kPopupOrder + 10);
    RectTransform* shape = AddArea("Panel", canvas, {0.5f, height}, {0.5f, height}, {960.0f, 140.0f});
    AddImage(*shape, kPlayBar, false);
    slot->text = AddLabel("Text", shape, {0.5f, 0.5f}, {960.0f, 140.0f}, "", 56, kLabel);
    height += 0.5f;
  }
}

/// A counting display of the win popup on a label at `at` of its panel.
tovan::TweenDisplayText* AddCount(const std::string& name, RectTransform* panel, Vector2 at, Vector2 size,
                                  const std::string& format) {
  engine::ui::Text* label = AddLabel(name, panel, at, size, "", 64, kLabel);
  auto* count = label->gameObject()->AddComponent<tovan::TweenDisplayText>();
  count->text = label;
  count->displayFormat = format;
  count->toStringFormat = "";
  return count;
}

/// The win popup: the level, its stars lighting up one by one, what the level paid, the earned coins counting down
/// into the gold beside a coin (which swells as they arrive), and the next-level button below them.
void DressWin(tovan::PopupWin& win) {
  RectTransform* panel = DressPopup(win, "Level complete", {"Next"}, kPopupPanelPixels, 0.34f);
  AddReadout("Level", panel, {0.5f, 0.68f}, {800.0f, 120.0f}, 70, LevelLine);
  RectTransform* row = AddArea("Stars", panel, {0.5f, 0.54f}, {0.5f, 0.54f}, {540.0f, 160.0f});
  auto* stars = row->gameObject()->AddComponent<StarRow>();
  for (const float x : {0.2f, 0.5f, 0.8f})
    stars->stars.emplace_back(AddLabel("Star", row, {x, 0.5f}, {160.0f, 160.0f}, "★", 130, kStarDark));
  if (auto* coins = win.GetComponentInChildren<WinCoins>(true))
    coins->earnedLine =
        AddText(*SplitForIcon(*AddArea("EarnedLine", panel, {0.5f, 0.42f}, {0.5f, 0.42f}, {520.0f, 90.0f}), "coin"), "",
                60, kLabel);
  win.earnedCoin = AddCount("Earned", panel, {0.27f, 0.3f}, {280.0f, 100.0f}, "+{0}");
  // Drained, the count says nothing rather than "+0": the line above keeps what was earned.
  win.earnedCoin->excludeCase = {0, ""};
  RectTransform* gold = AddArea("Gold", panel, {0.65f, 0.3f}, {0.65f, 0.3f}, {320.0f, 100.0f});
  RectTransform* goldText = SplitForIcon(*gold, "coin");
  win.coinText = AddCount("Count", goldText, {0.5f, 0.5f}, goldText->rect().size(), "{0}");
  auto* swell = gold->gameObject()->AddComponent<tovan::TweenScaleScript>();
  swell->from = engine::Vector3::one();
  swell->to = engine::Vector3(1.2f, 1.2f, 1.0f);
  swell->time = 0.25f;
  swell->yoyo = true;
  win.tweenOnCoinUp.emplace_back(swell);
}

/// The font share of a popup button's label long enough to need a smaller size than the default to fit on one line.
constexpr float kLongLabelShare = 0.34f;

/// A continue offer: what ended the level as its title, the video that buys the continue, and giving up below it.
void DressContinue(tovan::BasePopup& offer, const std::string& title, const std::string& watchLabel) {
  DressPopup(offer, title, {"Give up"}, kPopupPanelPixels, 0.37f);
  if (auto* watch = offer.gameObject()->GetComponentInChildren<tovan::StandaloneAdsButtonView>(true))
    AddPlainButtonFace(*watch->gameObject(), kPopupOrder + 1, {0.5f, 0.47f}, kPopupButtonPixels, watchLabel, kPlayFace,
                       kLongLabelShare);
}

/// The rate prompt over the win popup it opens on (its canvas and face above the win's), with its close button.
void DressRateUs(tovan::PopupRateUs& rate) {
  RectTransform* panel = DressPopup(rate, "Rate us", {}, {860.0f, 560.0f});
  panel->parent()->GetComponent<engine::ui::Canvas>()->sortingOrder = kPopupOrder + 2;
  AddLabel("Ask", panel, {0.5f, 0.55f}, {760.0f, 120.0f}, "Enjoying the game?", 56, kLabel);
  if (rate.close)
    AddPlainButtonFace(*rate.close->gameObject(), kPopupOrder + 3, {0.5f, 0.43f}, {420.0f, 120.0f}, "Later",
                       kSecondFace);
}

void DressPopups(tovan::PopupManager& popups, const tovan::ShopDatabase* catalogue) {
  for (const auto& child : popups.gameObject()->children()) {
    if (auto* rate = child->GetComponent<tovan::PopupRateUs>()) DressRateUs(*rate);
    if (auto* shop = child->GetComponent<tovan::PopupShop>()) DressShop(*shop, catalogue);
    if (auto* video = child->GetComponent<tovan::PopupAdsItem>()) DressAdsItem(*video);
    if (auto* reward = child->GetComponent<tovan::PopupShowReward>()) DressReward(*reward);
    if (auto* win = child->GetComponent<tovan::PopupWin>()) {
      DressWin(*win);
    } else if (auto* gameOver = child->GetComponent<tovan::PopupGameOver>()) {
      AddReadout("Reason", DressPopup(*gameOver, "Game over", {"Retry", "Home"}), {0.5f, 0.64f}, {800.0f, 120.0f}, 70,
                 LossLine);
    } else if (auto* moves = child->GetComponent<tovan::PopupContinue>()) {
      DressContinue(*moves, "Out of moves", "More moves: video");
    } else if (auto* time = child->GetComponent<tovan::PopupContinue2>()) {
      DressContinue(*time, "Out of time", "More time: video");
    } else if (auto* pause = child->GetComponent<tovan::PopupPause>()) {
      DressPopup(*pause, "Paused", {"Resume", "Quit"});
    }
  }
}

/// The value the controller shows for game-save key `key`: -1 when the level has no such limit.
int SavedValue(const GameController& controller, GameSaveKey key) {
  return controller.CurrentGameSave ? controller.CurrentGameSave->Get(static_cast<int>(key)) : -1;
}

/// The shop catalogue the scene loaded; none without one.
const tovan::ShopDatabase* Catalogue() {
  engine::GameObject* root = engine::GameObject::Find("Root");
  const GameAssets* assets = root ? root->GetComponent<GameAssets>() : nullptr;
  return assets ? assets->shop.get() : nullptr;
}

tovan::BuiltInButton* PlayButtonUnder(engine::GameObject& screen) {
  for (tovan::BuiltInButton* button : screen.GetComponentsInChildren<tovan::BuiltInButton>(true))
    if (button->GetBuiltInFunction() == tovan::BuiltInFunction::Play) return button;
  return nullptr;
}

}  // namespace

void Dress() {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::GameObject* screensObject = engine::GameObject::Find("ScreenRoot");
  auto* screens = screensObject ? screensObject->GetComponent<tovan::ScreenRoot>() : nullptr;
  if (!screens) return;
  if (tovan::LoadingScreen* loading = screens->loadingScreen.Get()) DressLoading(*loading);
  if (tovan::BaseScreen* home = screens->startScreen.Get()) {
    DressHome(home->transform(), PlayButtonUnder(*home->gameObject()));
    if (tovan::PopupManager* popups = screens->popupManager.Get()) DressMetaGame(*popups, *home);
    for (auto* noAds : home->gameObject()->GetComponentsInChildren<tovan::InAppShopItemView>(true)) DressNoAds(*noAds);
  }
  if (tovan::PlayScreen* play = screens->playScreen.Get()) DressPlay(*play);
  for (const engine::Ref<tovan::BaseScreen>& screen : screens->screens)
    if (auto* levels = dynamic_cast<tovan::LevelSelectScreen*>(screen.Get())) DressLevelSelect(*levels);
  if (tovan::PopupManager* popups = screens->popupManager.Get()) DressPopups(*popups, Catalogue());
  if (tovan::DialogController* dialogs = screens->dialogController.Get())
    if (auto* message = dialogs->gameObject()->GetComponentInChildren<tovan::DialogMessage>(true))
      DressMessage(*message);
  if (tovan::PopMessageParent* messages = screens->popMessageParent.Get()) DressMessages(*messages);
  MoreScreensLook::Dress(*screens);
}

void GameReadout::Update() {
  tovan::RootView* root = tovan::RootView::rootView();
  auto* controller = root ? dynamic_cast<const GameController*>(root->gameController.Get()) : nullptr;
  if (controller && text && read) text->SetText(read(*controller));
  if (plate && text) plate->SetEnabled(!text->text().empty());
}

std::string LevelLine(const GameController& controller) { return "Level " + std::to_string(controller.Level() + 1); }

std::string MovesLine(const GameController& controller) {
  const int moves = SavedValue(controller, GameSaveKey::Moves);
  return moves < 0 ? "" : "Moves " + std::to_string(moves);
}

std::string TimeLine(const GameController& controller) {
  const int seconds = SavedValue(controller, GameSaveKey::TimeRemain);
  if (seconds < 0) return "";
  char line[32];
  std::snprintf(line, sizeof line, "Time %d:%02d", seconds / 60, seconds % 60);
  return line;
}

std::string LossLine(const GameController& controller) {
  const std::string& cause = controller.LoseCause();
  if (cause == "crash_old_lady") return "Hit the walker";
  if (cause == "time_out") return "Out of time";
  if (cause == "out_of_moves") return "Out of moves";
  return "";
}

int StarsEarned() {
  // The session keeps the stars of the last win less one.
  const int winStar = static_cast<int>(CustomSessionDataProperty::WinStar);
  return tovan::BaseFrameworkView::SessionData().GetCustomProperty(winStar).Value() + 1;
}

void StarRow::Update() {
  _seconds += engine::Time::unscaledDeltaTime();
  const int earned = StarsEarned();
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const bool lit = static_cast<int>(i) < earned && _seconds >= secondsApart * static_cast<float>(i + 1);
    if (stars[i]) stars[i]->SetColor(lit ? kStarLit : kStarDark);
  }
}

void Build(engine::Scene& scene) {
  GameScene::Build(scene);
  Dress();
}

}  // namespace Mobrix::SceneLook
