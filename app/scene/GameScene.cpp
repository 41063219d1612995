// GameScene: the assembly, in the order a scene file lists its objects: the root and its services first, so that
// every view made after it finds the kernel.
#include "app/scene/GameScene.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "app/scene/AdsItemPopupScene.h"
#include "app/scene/AssetsLocation.h"
#include "app/scene/BoardScene.h"
#include "app/scene/DayEventScene.h"
#include "app/scene/DeveloperPanel.h"
#include "app/scene/EffectLook.h"
#include "app/scene/GuideAndTimersScene.h"
#include "app/scene/LevelCheck.h"
#include "app/scene/LevelEndView.h"
#include "app/scene/MetaGameScene.h"
#include "app/scene/OfferScene.h"
#include "app/scene/PlayLoopScene.h"
#include "app/scene/ProfileScene.h"
#include "app/scene/SceneParts.h"
#include "app/scene/SettingsScene.h"
#include "app/scene/WinCoins.h"
#include "binding/visuals/IndexBindingColorChange.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "economy/meta/DependencyLevelSelector.h"
#include "economy/meta/LevelSelect.h"
#include "economy/meta/PlayFabManager2.h"
#include "economy/purchases/TovanPurchaser.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/PopupShowRewardInBox.h"
#include "economy/rewards/RewardView.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/PopupShop.h"
#include "economy/shop/ShopItemView.h"
#include "game/framework/BaseGameUI.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/DependencyPopupWinMiniMode.h"
#include "game/puzzle/EffectEnum.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/MetaGameKeys.h"
#include "game/puzzle/ProductGameAction.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/RootView.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/settings/GameSettingRemoteDatabase.h"
#include "kernel/settings/ShopDatabaseRemote.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Store.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"
#include "services/ads/LoadingTransition.h"
#include "services/ads/TovanAdsManager.h"
#include "services/ads/admob/AdsInstanceAdmob.h"
#include "services/analytics/AppFlyerController.h"
#include "services/analytics/FireBaseController.h"
#include "services/purchases/InAppShopItemView.h"
#include "ui/buttons/AdsItemButtonForShopItemView.h"
#include "ui/dialogs/ButtonWithText.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/PopMessage.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupMiniMode.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"
#include "ui/popups/ShowPopupButton.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LevelSelectScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/InfinitiveScrollRect.h"
#include "widgets/RxScrollItem.h"

#ifndef TOVAN_ASSETS_DIR
// Used when the build sets no folder. It is a relative path, and AssetsFolder hands it over as the
// last of its candidates.
#define TOVAN_ASSETS_DIR "assets"
#endif
#ifndef TOVAN_INSTALLED_ASSETS
#define TOVAN_INSTALLED_ASSETS "../share/tovan/assets"
#endif

namespace Mobrix::GameScene {
namespace {

/// Seconds of play between two ad breaks, drawn from this range.
constexpr int kAdBreakFromSeconds = 90;
constexpr int kAdBreakToSeconds = 150;
/// The level list, in canvas units of the 1080 x 1920 layout: buttons 150 apart, a bar left free at the top.
constexpr engine::Vector2 kLevelButtonSize{900.0f, 130.0f};
// With buttons 130 high this leaves a gap of 20 between rows.
constexpr float kLevelRowPitch = 150.0f;
constexpr float kLevelListTopBar = 200.0f;
/// Rows on the screen at once, and two more that scroll in.
constexpr int kLevelButtonsKept = 14;
constexpr engine::Color kLevelCurrent{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kLevelPlayed{0.55f, 0.8f, 0.5f, 1.0f};
constexpr engine::Color kLevelOpen{0.85f, 0.85f, 0.8f, 1.0f};
constexpr engine::Color kLevelLocked{0.4f, 0.42f, 0.48f, 1.0f};
constexpr engine::Color kLevelLabel{0.1f, 0.1f, 0.12f, 1.0f};

// Makes a new object and returns the component of type T on it. Without a parent the object stands
// at the top of the scene. The object holds the component, so callers keep the pointer merely to
// wire it up.
template <class T>
T* AddView(const std::string& name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

using SceneParts::AddHidden;

tovan::BuiltInButton* AddButton(const std::string& name, tovan::BuiltInFunction function, engine::Transform* parent) {
  auto* button = AddView<tovan::BuiltInButton>(name, parent);
  button->Enum = function;
  return button;
}

// The key is captured by value, because the prefab can run this builder after the function has
// returned.
engine::Prefab EffectTemplate(const std::string& name, EffectEnum key) {
  return engine::Prefab(name, [key](engine::GameObject& root) {
    root.AddComponent<tovan::EffectView>();
    EffectLook::Dress(root, key);
  });
}

/// The simulated store sells the catalogue's store products at their dollar prices.
void StockSimulatedStore(const tovan::ShopDatabase& shop) {
  // Goes through the store descriptors alone and replaces the catalogue in one call, so calling it
  // again does not pile up products.
  std::vector<sdk::CatalogueProduct> products;
  for (const tovan::StoreProductDescriptor& row : shop.storeProductDescriptors) {
    // The store's decimal price, not the float's binary neighbour.
    const double price = std::round(static_cast<double>(row.price) * 100.0) / 100.0;
    // A price of 4.99 held as a float becomes 4.98999977 as a double; times 100 and rounded it is
    // 499, so the store gets 4.99 and the text "$4.99". The row's description serves as both of
    // the product's texts.
    products.push_back(
        {row.storeProductId, {row.description, row.description, "USD", price, engine::Format("${0:F2}", price)}, true});
  }
  sdk::Store::SetCatalogue(std::move(products));
}

// Needs the records in `assets` loaded already: the remote defaults, the shop catalogue and the
// SDK defaults are all used here, the first by a pointer that stays in use.
void AddServices(tovan::RootView& root, GameAssets& assets) {
  engine::Transform* under = root.transform();
  auto* analytics = AddView<tovan::FireBaseController>("Analytics", under);
  auto* remote = AddView<tovan::RemoteConfigController>("RemoteConfig", analytics->transform());
  // A plain pointer: the assets object keeps the ownership, so it must live as long as the
  // controller does. Both hang on the same root object or below it.
  remote->defaultRemoteDatabase = assets.remoteDefaults.get();
  // Keys outside RemoteConfigKey cannot live in the defaults asset; they sit on the controller.
  remote->defaultConfigs2 = {{"ad_break_random_from", kAdBreakFromSeconds}, {"ad_break_random_to", kAdBreakToSeconds}};
  analytics->remoteConfigController = remote;
  root.fireBase = analytics;
  AddView<tovan::AppFlyerController>("Attribution", under);
  AddView<tovan::PlayFabManager2>("Profile", under);
  // Receipts are checked against the (simulated) store's public key.
  AddView<tovan::TovanPurchaser>("Purchaser", under)->receiptPublicKey = sdk::Store::TestPublicKey();
  // Build fills both records even when their files are missing, so these tests matter to a caller
  // that leaves them out.
  if (assets.shop) StockSimulatedStore(*assets.shop);
  if (assets.sdkDefaults) assets.sdkDefaults->Apply();
  // The ad network sits on the manager's own object, where the manager looks for its networks.
  auto* admob = AddView<tovan::TovanAdsManager>("Ads", under)->gameObject()->AddComponent<tovan::AdsInstanceAdmob>();
  // No real ad units here: every format serves the network's sample units.
  admob->FillTestAdsId();
}

/// The overlay around interstitials: it registers itself, hides and survives scene loads.
void AddLoadingTransition() {
  // Created without a parent, unlike the services, so it does not hang under the root object. Its
  // group and raycaster sit on the same object as the canvas, so they act on the whole overlay.
  auto* rect = engine::ui::RectTransform::Create("LoadingTransition");
  engine::GameObject* object = rect->gameObject();
  object->AddComponent<engine::ui::Canvas>();
  auto* overlay = object->AddComponent<tovan::LoadingTransition>();
  overlay->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
  overlay->graphicRaycaster = object->AddComponent<engine::ui::GraphicRaycaster>();
}

tovan::AudioManager* AddAudio() {
  auto* audio = AddView<tovan::AudioManager>("AudioManager");
  auto* music = AddView<engine::AudioSource>("Music", audio->transform());
  auto* sound = AddView<engine::AudioSource>("OneShot", audio->transform());
  // Music and one-shot sounds have a source each, and neither starts by itself when its object
  // wakes; playback is left to the manager.
  music->playOnAwake = sound->playOnAwake = false;
  audio->audioSourceMusic = music;
  audio->oneShotAudioSourceSound = sound;
  return audio;
}

tovan::PoolManager* AddPools() {
  auto* pools = AddView<tovan::PoolManager>("PoolManager");
  // The deduced pairs hold a plain character pointer whatever the length of the literal, so all
  // four have one type and can share the list. Each effect needs an entry here and a case in
  // EffectLook::Dress; without the case its template has no particles.
  for (const auto& [key, name] : {std::pair{EffectEnum::Collide, "collide"}, std::pair{EffectEnum::Emoji, "emoji"},
                                  std::pair{EffectEnum::Crash, "crash"}, std::pair{EffectEnum::AddCoinInScene, "coin"}})
    pools->effectDescriptors.push_back({static_cast<int>(key), EffectTemplate(name, key), 0});
  return pools;
}

/// The watch button of a continue popup: its video pays out as the game action of the continue.
void AddContinueByVideo(engine::Transform* popup, ProductGameAction action, const std::string& placement) {
  // The popup needs no knowledge of the reward: the watch view carries both the placement's name
  // for the log and the action to run.
  engine::GameObject* object = engine::ui::RectTransform::Create("WatchAdButton", popup)->gameObject();
  auto* watch = object->AddComponent<tovan::StandaloneAdsButtonView>();
  watch->watchAdsButton = object->AddComponent<engine::ui::Button>();
  watch->SetAdsLog(tovan::Quantity::GameAction, 1, placement);
  tovan::BaseAction<> pay;
  // The action is copied into the callback, which runs long after this function has ended. It
  // publishes the game action with an amount of 1 on the shared event, so whoever listens there
  // carries out the continue.
  pay.Add([action] { tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(action), 1, 0, 0}); });
  watch->SetAction(std::move(pay));
}

/// A plain button that shows the screen `key`.
engine::ui::Button* AddScreenButton(const std::string& name, tovan::ScreenEnum key, engine::Transform* parent) {
  auto* button = AddView<engine::ui::Button>(name, parent);
  button->onClick().AddListener([key] {
    // The root is looked up at the click, not when the button is made: during the build the screen
    // root has not been handed to the root view yet. A click with neither in place does nothing.
    if (tovan::RootView* root = tovan::RootView::rootView(); root && root->screenRoot)
      root->screenRoot->ShowScreen(key, false);
  });
  return button;
}

engine::ui::Text* AddItemLabel(const std::string& name, engine::Transform* parent, engine::Vector2 at, int fontSize) {
  // Both anchors are on one point, so the label is 400 wide around it. On a button 900 wide, the
  // number at 0.3 spans 70 to 470 and the stars at 0.75 span 475 to 875, which leaves 5 units
  // between them; wider labels would overlap.
  auto* area = engine::ui::RectTransform::Create(name, parent);
  area->SetAnchorMin(at);
  area->SetAnchorMax(at);
  area->SetSizeDelta({400.0f, 120.0f});
  auto* label = area->gameObject()->AddComponent<engine::ui::Text>();
  label->SetFontSize(fontSize);
  label->SetColor(kLevelLabel);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // A press on the text has to reach the button behind it.
  label->raycastTarget = false;
  return label;
}

/// A level button's face by its state's flags: the current level bright, played ones green, open ones pale, locked
/// ones grey; indexed by the state's value.
std::vector<engine::Color> LevelFaces() {
  using tovan::LevelSelectState;
  // The state is a set of bits that indexes the table directly, so the table needs an entry for
  // every combination. Twice the value of Indicate is enough as long as Indicate is the highest
  // flag; a flag added above it needs a longer table.
  const int most = static_cast<int>(LevelSelectState::Indicate) * 2;
  std::vector<engine::Color> faces;
  for (int value = 0; value < most; ++value) {
    const auto state = static_cast<LevelSelectState>(value);
    const auto has = [state](LevelSelectState flag) { return (state & flag) != LevelSelectState::None; };
    // The order of the tests settles mixed states: one that is both current and passed gets the
    // current colour, and passed wins over locked. Indicate alone does not change the colour, so
    // it counts as open.
    faces.push_back(has(LevelSelectState::Current)  ? kLevelCurrent
                    : has(LevelSelectState::Passed) ? kLevelPlayed
                    : has(LevelSelectState::Locked) ? kLevelLocked
                                                    : kLevelOpen);
  }
  return faces;
}

/// One button of the level list: its face coloured by its state, its level number from 1 and its stars.
void BuildLevelButton(engine::GameObject& root) {
  // Button and list content are both anchored at the middle of the bottom edge, which is what lets
  // level 1 stand lowest and the rest grow upwards.
  auto* rect = root.AddComponent<engine::ui::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetSizeDelta({kLevelButtonSize.x, kLevelButtonSize.y});
  auto* face = root.AddComponent<engine::ui::Image>();
  root.AddComponent<tovan::RxScrollItem>();
  auto* select = root.AddComponent<tovan::LevelSelect>();
  // The level view holds the button and three sets of bindings, for state, number and stars. The
  // template wires them to parts of its own object tree, so each copy changes its own look.
  select->btns.emplace_back(root.AddComponent<engine::ui::Button>());
  auto* look = root.AddComponent<tovan::IndexBindingColorChange>();
  look->target2 = face;
  look->colors = LevelFaces();
  select->stateBindings.emplace_back(look);
  auto* number =
      AddItemLabel("Number", rect, {0.3f, 0.5f}, 64)->gameObject()->AddComponent<tovan::IndexBindingTextChange>();
  // AddItemLabel has already put the text on this object, so the lookup finds it.
  number->textMesh = number->GetComponent<engine::ui::Text>();
  number->displayFormat = "Level {0}";
  // Levels are counted from 0 in the data, so index 0 reads "Level 1".
  number->numberAdd = 1;
  select->levelBindings.emplace_back(number);
  auto* stars =
      AddItemLabel("Stars", rect, {0.75f, 0.5f}, 64)->gameObject()->AddComponent<tovan::IndexBindingTextChange>();
  stars->textMesh = stars->GetComponent<engine::ui::Text>();
  stars->displayFormat = "{0} \u2605";
  select->starBindings.emplace_back(stars);
}

/// The level-select screen: a recycling list of every level over the screen below its top bar, level 1 at the
/// bottom, and a button back home.
tovan::LevelSelectScreen* AddLevelSelect(engine::Transform* under, int levelCount) {
  auto* screen = AddHidden<tovan::LevelSelectScreen>("LevelSelectScreen", under);
  engine::ui::RectTransform* view = engine::ui::RectTransform::Create("LevelList", screen->transform());
  view->SetAnchorMin({0.0f, 0.0f});
  view->SetAnchorMax({1.0f, 1.0f});
  // The anchors stretch the view over the screen, so a negative height shortens it by 200 around
  // its centre. The shift of -100 that follows puts the whole gap on top: on a screen 1920 high
  // the list covers 0 to 1720.
  view->SetSizeDelta({0.0f, -kLevelListTopBar});
  view->SetAnchoredPosition({0.0f, -kLevelListTopBar / 2.0f});
  engine::ui::RectTransform* content = engine::ui::RectTransform::Create("Content", view);
  content->SetAnchorMin({0.5f, 0.0f});
  content->SetAnchorMax({0.5f, 0.0f});
  content->SetSizeDelta({kLevelButtonSize.x, 0.0f});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::Ref<engine::ui::RectTransform>(content);
  scroll->horizontal = false;
  scroll->movementType = engine::ui::MovementType::Clamped;
  scroll->inertia = false;
  auto* list = view->gameObject()->AddComponent<tovan::InfinitiveScrollRect>();
  // The scroll rectangle and the recycling list must share this content: one moves it, the other
  // places the items on it.
  list->content = engine::Ref<engine::ui::RectTransform>(content);
  list->size = {kLevelButtonSize.x, kLevelRowPitch};
  list->nInit = levelCount;
  // The 1720 units below the bar hold about 11.5 rows of 150, so 12 with the last one cut; two
  // spare rows make 14. A taller list or a smaller pitch needs a larger number.
  list->nActive = kLevelButtonsKept;
  list->itemTemplate = engine::Prefab("LevelButton", BuildLevelButton);
  auto* selector = AddView<tovan::DependencyLevelSelector>("LevelSelector", screen->transform());
  selector->levelUnlockType = tovan::DependencyLevelSelector::LevelUnlockType::ByDay;
  selector->scrollRect = list;
  screen->dependencies.emplace_back(selector);
  AddScreenButton("HomeButton", tovan::ScreenEnum::Home, screen->transform());
  return screen;
}

/// A shop entry with its buy button and, when asked, a button that earns it by a rewarded video.
tovan::ShopItemView* AddShopItem(ShopItemKey key, bool byVideo, engine::Transform* shop) {
  // The key names the object too, as in "ShopItem_PackageGem1", which keeps the entries apart in
  // the scene tree.
  auto* view = AddView<tovan::ShopItemView>("ShopItem_" + engine::EnumName(key), shop);
  view->key = static_cast<int>(key);
  view->inStockActiveThis = false;
  view->buyButton = AddView<engine::ui::Button>("BuyButton", view->transform());
  view->priceAmountText = SceneParts::AddText("Price", view->buyButton->transform());
  if (byVideo) {
    // The ads component and the button it listens to sit on one object. Entries without a video
    // keep the view's ads button unset.
    engine::GameObject* watch = AddView<engine::ui::Button>("WatchButton", view->transform())->gameObject();
    view->adsButton = watch->AddComponent<tovan::AdsItemButtonForShopItemView>();
    view->adsButton->watchAdsButton = watch->GetComponent<engine::ui::Button>();
  }
  return view;
}

/// The shop popup: boosters for coins, gems on the store, gems for coins or coins for a video, magnets for gems.
void AddShop(engine::Transform* popupsUnder) {
  auto* shop = AddHidden<tovan::PopupShop>("PopupShop", popupsUnder);
  // This is the list of what the shop offers, in the order of its entries. The second gem package
  // is the one entry that can also be earned by a video.
  for (ShopItemKey key : {ShopItemKey::PackageGem1, ShopItemKey::PackageGem2, ShopItemKey::BuyBooster0,
                          ShopItemKey::BuyBooster1, ShopItemKey::BuyBooster2, ShopItemKey::SuperPack})
    shop->shop.emplace_back(AddShopItem(key, key == ShopItemKey::PackageGem2, shop->transform()));
  shop->close = AddView<engine::ui::Button>("CloseButton", shop->transform());
}

/// A hidden end-of-level banner with its text.
engine::Ref<tovan::ObservableView> AddLevelEnd(const std::string& name, const std::string& text,
                                               engine::Transform* parent) {
  // The banner is handed out as a view that can be waited for, which is all the game interface
  // needs to hold back the popup that follows.
  auto* banner = AddHidden<LevelEndView>(name, parent);
  AddView<engine::ui::Text>(name + "Text", banner->transform())->SetText(text);
  return engine::Ref<tovan::ObservableView>(banner);
}

/// The message dialog with its text, its yes and no buttons and its labelled OK button.
void AddMessageDialog(engine::Transform* dialogs) {
  auto* dialog = AddHidden<tovan::DialogMessage>("DialogMessage", dialogs);
  dialog->txtMessage = SceneParts::AddText("Message", dialog->transform());
  dialog->btnMessageYes = SceneParts::AddView<engine::ui::Button>("YesButton", dialog->transform());
  dialog->btnMessageNo = SceneParts::AddView<engine::ui::Button>("NoButton", dialog->transform());
  // The OK button differs from yes and no: its view wraps a button together with a caption, so the
  // button is added on the view's own object and assigned to it.
  auto* ok = SceneParts::AddView<tovan::ButtonWithText>("OkButton", dialog->transform());
  ok->button = ok->gameObject()->AddComponent<engine::ui::Button>();
  dialog->btnMessageOk = ok;
}

// Builds everything under one screen root: the screens first, then the popups, the dialogs and the
// messages. The later steps use the home and play screens, the game interface and the win popup
// made before them, so the order matters. The caller passes the result on to the root view.
tovan::ScreenRoot* AddInterface(engine::Camera* camera, int levelCount) {
  auto* screens = AddView<tovan::ScreenRoot>("ScreenRoot");
  engine::Transform* under = screens->transform();
  screens->playerCam = camera;

  // The loading screen waits for the kernel; the screen root then runs the game controller's start rule, which
  // shows the home screen.
  auto* loading = AddHidden<tovan::LoadingScreen>("LoadingScreen", under);
  screens->loadingScreen = loading;
  auto* home = AddHidden<tovan::HomeScreen>("HomeScreen", under);
  AddButton("PlayButton", tovan::BuiltInFunction::Play, home->transform());
  // The shop's store item: the no-ads purchase.
  auto* noAds = AddView<tovan::InAppShopItemView>("NoAdsButton", home->transform());
  // The view keeps its product as a number, so the enum value is cast; the shop entries in
  // AddShopItem do the same.
  noAds->key = static_cast<int>(ShopItemKey::NoAds);
  noAds->buyButton = noAds->gameObject()->AddComponent<engine::ui::Button>();
  AddScreenButton("LevelsButton", tovan::ScreenEnum::LevelSelect, home->transform());
  // The button is made first and the component that opens a popup joins it on the same object; the
  // variable holds the latter.
  auto* shopButton = AddView<engine::ui::Button>("ShopButton", home->transform())
                         ->gameObject()
                         ->AddComponent<tovan::ShowPopupButton>();
  shopButton->popupEnum = tovan::InScreenPopupEnum::Shop;
  screens->startScreen = home;
  auto* play = AddHidden<tovan::PlayScreen>("PlayScreen", under);
  AddButton("PauseButton", tovan::BuiltInFunction::Pause, play->transform());
  screens->playScreen = play;
  // The game's interface on the play screen; a win holds its level-clear banner before the win popup, a crash its
  // level-failed banner before the game-over popup.
  auto* gameUi = AddView<tovan::GameUIGeneric>("GameUI", play->transform());
  // The game interface has to be listed as a dependency of the play screen; being its child in the
  // tree does not do that.
  play->dependencies.emplace_back(gameUi);
  gameUi->finishingObservableWin = AddLevelEnd("LevelClear", "Level clear!", gameUi->transform());
  gameUi->finishingObservableLose = AddLevelEnd("LevelFailed", "Level failed!", gameUi->transform());
  // The level list is made inside this line, so it comes after the other three screens under the
  // root. A new screen has to be added to this list as well as created.
  screens->screens = {loading, home, play, AddLevelSelect(under, levelCount)};

  auto* popups = AddView<tovan::PopupManager>("PopupManager", under);
  screens->popupManager = popups;
  engine::Transform* popupsUnder = popups->transform();
  // Two popup levels: the level-end popups on 0, what opens over them on 1.
  for (const char* name : {"PopupLevel0", "PopupLevel1"}) {
    // The position in the list is the popup level's number. Both containers are made before the
    // popups, so they come first under the manager.
    tovan::PopupManagerLevel level;
    level.container = engine::GameObject::Create(name, popupsUnder)->transform();
    popups->levels.push_back(std::move(level));
  }
  auto* win = AddHidden<tovan::PopupWin>("PopupWin", popupsUnder);
  AddView<PlayLoopScene::NextLevelButton>("NextButton", win->transform())->Enum = tovan::BuiltInFunction::NextGame;
  // The coins take the level-clear banner by reference, so the game interface and its banners must
  // exist by now.
  win->dependencies.emplace_back(WinCoins::Add(win->transform(), *gameUi->finishingObservableWin));
  auto* gameOver = AddHidden<tovan::PopupGameOver>("PopupGameOver", popupsUnder);
  AddButton("RetryButton", tovan::BuiltInFunction::Retry, gameOver->transform());
  // Leaving from here and from the pause popup is the same built-in function; just the name of the
  // button differs.
  AddButton("HomeButton", tovan::BuiltInFunction::QuitGame, gameOver->transform());
  auto* pause = AddHidden<tovan::PopupPause>("PopupPause", popupsUnder);
  AddButton("ResumeButton", tovan::BuiltInFunction::Resume, pause->transform());
  AddButton("QuitButton", tovan::BuiltInFunction::QuitGame, pause->transform());
  auto* moreMoves = AddHidden<tovan::PopupContinue>("PopupContinue", popupsUnder);
  auto* moreTime = AddHidden<tovan::PopupContinue2>("PopupContinue2", popupsUnder);
  // A rewarded video pays for the continue; giving up is the other choice.
  AddContinueByVideo(moreMoves->transform(), ProductGameAction::ContinueClearBoard, "continue_moves");
  AddContinueByVideo(moreTime->transform(), ProductGameAction::ContinueWithTime, "continue_time");
  for (engine::Transform* offer : {moreMoves->transform(), moreTime->transform()})
    AddButton("GiveUpButton", tovan::BuiltInFunction::Surrender, offer);
  auto* miniModeWin = AddHidden<tovan::PopupWin_MiniMode>("PopupWin_MiniMode", popupsUnder);
  miniModeWin->dependencies.emplace_back(
      AddView<DependencyPopupWinMiniMode>("MiniModeReward", miniModeWin->transform()));
  AddHidden<tovan::PopupGameOver_MiniMode>("PopupGameOver_MiniMode", popupsUnder);
  AddHidden<tovan::PopupShowRewardInBox>("PopupShowRewardInBox", popupsUnder);
  // The reward display's popup: the product and a button that claims it.
  auto* reward = AddHidden<tovan::PopupShowReward>("PopupShowReward", popupsUnder);
  reward->productView = SceneParts::AddView<tovan::RewardView>("RewardProduct", reward->transform());
  reward->claimButton = AddView<engine::ui::Button>("ClaimButton", reward->transform());
  AddHidden<tovan::PopupRateUs>("PopupRateUs", popupsUnder);
  AddShop(popupsUnder);
  // Each of these adds its own buttons and popups to what stands already. They all get the same
  // popup parent, and the home screen, the play screen and the win popup are passed by reference,
  // so they must have been made above.
  MetaGameScene::Add(*home, popupsUnder, under);
  ProfileScene::Add(*home, popupsUnder);
  SettingsScene::Add(*home, popupsUnder);
  DayEventScene::Add(*home, popupsUnder);
  OfferScene::Add(*home, popupsUnder);
  AdsItemPopupScene::Add(popupsUnder);
  GuideAndTimersScene::Add(*home, popupsUnder);
  PlayLoopScene::Add(*play, *win, popupsUnder);

  auto* dialogs = AddView<tovan::DialogController>("DialogController", under);
  // Dialogs open in the controller's own object, which is also the parent of the two made here.
  dialogs->dialogContainer = dialogs->transform();
  AddMessageDialog(dialogs->transform());
  AddHidden<tovan::DialogAdBreak>("DialogAdBreak", dialogs->transform());
  screens->dialogController = dialogs;

  // Two message slots: the bus's broadcast messages name one by index.
  auto* messages = AddView<tovan::PopMessageParent>("PopMessages", under);
  for (const char* name : {"PopMessage0", "PopMessage1"})
    messages->popMessages.emplace_back(AddView<tovan::PopMessage>(name, messages->transform()));
  screens->popMessageParent = messages;
  return screens;
}

/// The game's tuning record carries the framework's fields too; one file holds both.
engine::JsonReadResult ReadRecord(CurrentGameSetting& setting, std::string_view text) {
  // This overload wins over the template below for the game's record. The same text is read twice:
  // first into the base part, then into the derived one. An error in the first pass ends the read,
  // so the message names the first problem found.
  if (engine::JsonReadResult base = engine::FromJsonText(static_cast<tovan::BaseCurrentGameSetting&>(setting), text);
      !base.ok())
    return base;
  engine::JsonReadResult result = engine::FromJsonText(setting, text);
  // Values outside their bounds are pulled back instead of turned away, unlike the check in the
  // template. It runs after both passes, when every field has its value.
  if (result.ok()) setting.ClampToBounds();
  return result;
}

template <class T>
engine::JsonReadResult ReadRecord(T& record, std::string_view text) {
  engine::JsonReadResult result = engine::FromJsonText(record, text);
  // A record type without CheckValues compiles to the plain read. Where the method exists, an
  // empty text means the values pass, and any other text becomes the error that makes LoadAsset
  // fall back to the defaults.
  if constexpr (requires { record.CheckValues(); }) {
    // The same bar as a remote replacement must pass.
    if (result.ok()) {
      if (std::string problem = record.CheckValues(); !problem.empty()) return engine::JsonReadResult::Failure(problem);
    }
  }
  return result;
}

/// The record of the file at `path` over the built-in defaults `fresh` makes; the defaults alone, after a log line,
/// when the file is missing or bad. A fresh record takes the file, so a failure half-way leaves nothing mixed.
template <class T>
std::unique_ptr<T> LoadAsset(const std::string& path, const std::string& what, std::unique_ptr<T> (*fresh)()) {
  // The result is not null as long as `fresh` makes a record, so callers can use it without a
  // test. `fresh` is a plain function pointer, so the lambdas passed to it must not capture
  // anything.
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError("tovan : GameScene: no " + what + " at " + path + "; the built-in defaults are used");
    return fresh();
  }
  std::unique_ptr<T> record = fresh();
  if (const engine::JsonReadResult result = ReadRecord(*record, *text); !result.ok()) {
    engine::Debug::LogError("tovan : GameScene: " + path + " is not a " + what + " (" + result.error() +
                            "); the built-in defaults are used");
    return fresh();
  }
  return record;
}

// Runs after the board is built, since it hands over the board's camera, hit plane and scene
// setting. The setting and the levels are passed as plain pointers into `assets`, which keeps
// owning them.
GameController* AddGame(GameAssets& assets, const BoardScene::Objects& board, GameController* controller) {
  controller->cam = board.camera;
  controller->hitPlane = board.hitPlane;
  controller->sceneSetting = engine::Ref<tovan::SceneSetting>(board.sceneSetting);
  controller->currentGameSetting = assets.currentGameSetting.get();
  controller->levelDatabase = assets.levels.get();
  controller->boardSetting = BoardScene::DefaultBoardSetting();
  // Both hooks take the check by which LoadLevels drops entries, so a level that arrives by
  // another way can be held to the same rule.
  controller->levelCheck = &LevelCheck::WhyNotPlayable;
  controller->boardCheck = &LevelCheck::WhyNotPlayable;
  controller->layerInputSelect.Set(BoardScene::kVehicleLayer);
  controller->layerStop = BoardScene::LayerStop();
  controller->layerCheckBlock = BoardScene::LayerCheckBlock();
  return controller;
}

}  // namespace

// The candidates go in this order: the environment variable, the program's folder, the installed
// folder, the build's folder. An unset variable is passed as a null pointer.
std::string AssetsFolder() {
  // The variable lets a run use other data without a rebuild.
  return AssetsLocation::Find(std::getenv("TOVAN_ASSETS_DIR"), AssetsLocation::ProgramFolder(), TOVAN_INSTALLED_ASSETS,
                              TOVAN_ASSETS_DIR);
}

// The folder is looked up on each call and not kept, so a change of the variable takes effect at
// the next path asked for.
std::string AssetPath(const std::string& fileName) { return AssetsFolder() + "/" + fileName; }

std::string LevelListPath() { return AssetPath("LevelDatabase.json"); }

// Fills `levels` with the entries that can be read and played, and logs the rest. The caller gets
// no result: an empty list is the sign that the file could not be used.
void LoadLevels(const std::string& path, LevelDatabase& levels) {
  // Cleared before anything can fail, so each early return leaves an empty list and not the levels
  // of an earlier load.
  levels.levels.clear();
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError("tovan : GameScene: no level list at " + path + "; the game has no levels");
    return;
  }
  // Levels are read one by one, so that one bad level costs only itself.
  engine::Json json;
  const engine::JsonReadResult parsed = engine::ParseJson(*text, json);
  // A text that fails to parse or is not an object gives the end position, and the tests below
  // stop there before looking at the element.
  const auto list = json.is_object() ? json.find("levels") : json.end();
  if (!parsed || list == json.end() || !list->is_array()) {
    engine::Debug::LogError("tovan : GameScene: " + path + " is not a level list (" +
                            (parsed ? "no array \"levels\"" : parsed.error()) + "); the game has no levels");
    return;
  }
  // The array is moved out and its key erased, so the read below sees just the database's other
  // fields. With the levels still inside, one bad entry would fail the whole file. The iterator
  // must not be used after the erase.
  const engine::Json levelList = std::move(*list);
  json.erase("levels");
  LevelDatabase read;
  if (const engine::JsonReadResult result = engine::FromJson(read, json); !result.ok()) {
    engine::Debug::LogError("tovan : GameScene: " + path + " is not a level list (" + result.error() +
                            "); the game has no levels");
    return;
  }
  // The header was read into a temporary, and this is the one field taken over from it. A new
  // field in the database has to be copied here too, or its value in the file is lost.
  levels.startLoopRandomFrom = read.startLoopRandomFrom;
  for (std::size_t i = 0; i < levelList.size(); ++i) {
    Level level;
    const engine::JsonReadResult result = engine::FromJson(level, levelList[i]);
    // The playability check runs on a level that was read in full; a failed read gives its own
    // message instead. An empty text means the level is kept.
    const std::string problem =
        result.ok() ? LevelCheck::WhyNotPlayable(level) : "it cannot be read: " + result.error();
    if (!problem.empty()) {
      // The number in the log is the place in the file, from 1. Dropped levels close the gap in
      // the list: if the third of five is bad, the file's fourth is played as the third, and four
      // remain.
      engine::Debug::LogError("tovan : GameScene: level " + std::to_string(i + 1) + " of " + path +
                              " is left out: " + problem);
      continue;
    }
    levels.levels.push_back(std::move(level));
  }
}

std::unique_ptr<tovan::GameSetting> LoadGameSetting(const std::string& path) {
  return LoadAsset<tovan::GameSetting>(path, "game setting", [] { return std::make_unique<tovan::GameSetting>(); });
}

std::unique_ptr<CurrentGameSetting> LoadCurrentGameSetting(const std::string& path) {
  // The defaults come from the board's own function and not from a bare constructor. The read goes
  // through the two-pass overload, which also clamps the values.
  return LoadAsset<CurrentGameSetting>(path, "current game setting", BoardScene::DefaultGameSetting);
}

std::unique_ptr<tovan::ShopDatabase> LoadShop(const std::string& path) {
  return LoadAsset<tovan::ShopDatabase>(path, "shop catalogue", [] { return std::make_unique<tovan::ShopDatabase>(); });
}

std::unique_ptr<tovan::DefaultRemoteDatabase> LoadRemoteDefaults(const std::string& path) {
  return LoadAsset<tovan::DefaultRemoteDatabase>(path, "remote-configuration defaults list",
                                                 [] { return std::make_unique<tovan::DefaultRemoteDatabase>(); });
}

std::unique_ptr<SimulatedSdkDefaults> LoadSdkDefaults(const std::string& path) {
  return LoadAsset<SimulatedSdkDefaults>(path, "list of simulated SDK defaults",
                                         [] { return std::make_unique<SimulatedSdkDefaults>(); });
}

// Builds the whole scene in one pass: the records, the services, the game with its board, the
// interface, then sound and pools. Each step hands pointers to the ones after it, so the order
// cannot be changed freely.
void Build(engine::Scene& /*scene*/) {
  // The layers get their names before the board is built and before AddGame asks for the layer
  // masks.
  BoardScene::NameLayers();
  engine::GameObject* rootObject = engine::GameObject::Create("Root");
  // This component owns the loaded records, and the controller, the remote configuration and the
  // root view point into it. It sits on the root object so that the records last as long as that
  // object.
  auto* assets = rootObject->AddComponent<GameAssets>();
  // The level list is filled in place, while the records below are replaced by new ones. All of it
  // must happen before the services and the game take their pointers, since a later replacement
  // would leave them pointing at a destroyed record.
  LoadLevels(LevelListPath(), *assets->levels);
  assets->gameSetting = LoadGameSetting(AssetPath(kGameSettingFile));
  assets->currentGameSetting = LoadCurrentGameSetting(AssetPath(kCurrentGameSettingFile));
  assets->shop = LoadShop(AssetPath(kShopFile));
  assets->remoteDefaults = LoadRemoteDefaults(AssetPath(kRemoteDefaultsFile));
  assets->sdkDefaults = LoadSdkDefaults(AssetPath(kSdkDefaultsFile));

  auto* root = rootObject->AddComponent<tovan::RootView>();
  AddServices(*root, *assets);
  // The controller comes before the board, which is built from the controller's own board data.
  // The rest of its fields are filled by AddGame once the board's objects exist.
  auto* controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
  const BoardScene::Objects board = BoardScene::Build(controller->Board());
  AddGame(*assets, board, controller);
  root->gameController = controller;
  // The count is taken after the load, so levels left out of the list get no button.
  root->screenRoot = AddInterface(board.camera, static_cast<int>(assets->levels->levels.size()));
  root->audioManager = AddAudio();
  root->poolManager = AddPools();
  AddLoadingTransition();
#if defined(TOVAN_DEVELOPER_BUILD)
  // Without a parent the panel's canvas stands at the top of the scene, apart from the game's
  // screens.
  DeveloperPanel::Add(nullptr);
#endif
  // The root view gets plain pointers to the two records; the assets component goes on owning
  // them.
  root->databases = {assets->gameSetting.get(), assets->shop.get()};
  // Remote configuration may retune the catalogue and the settings; a text received is in use from the next start.
  root->remoteDatabases = {AddView<tovan::ShopDatabaseRemote>("ShopDatabaseRemote", rootObject->transform()),
                           AddView<tovan::GameSettingRemoteDatabase>("GameSettingRemote", rootObject->transform())};
}

}  // namespace Mobrix::GameScene
