// GameScene: the assembly.
#include "tests/game/framework/GameScene.h"

#include "economy/shop/PopupPackItem.h"
#include "kernel/core/Kernel.h"
#include "kernel/enums/EnumTypes.h"
#include "kernel/remote/RemoteConfigController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace gametest {
namespace {

// Returns the component so that the caller can wire it to other objects straight away. Passing
// false leaves the new object inactive, as the screens and popups need before they are shown.
template <class T>
T* AddChild(const char* name, engine::Transform* parent, bool active = true) {
  // Interface objects are UI rectangles, so screens and popups can be stretched over their parents.
  engine::GameObject* object = engine::ui::RectTransform::Create(name, parent)->gameObject();
  T* component = object->AddComponent<T>();
  object->SetActive(active);
  return component;
}

}  // namespace

// The values are taken by copy, so they stay valid while the routine is suspended. They are
// recorded ahead of the waiting, so a run stopped halfway is still listed, and with zero frames
// the loop never suspends.
engine::Routine FrameFinish::Ie(std::vector<int> values) {
  runs.push_back(values);
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
}

std::vector<tiles::TileLevel> MakeLevels(int count) {
  std::vector<tiles::TileLevel> list;
  for (int i = 0; i < count; ++i) {
    tiles::TileLevel level;
    level.id = i;
    level.time = 30.0f + static_cast<float>(i);
    // The column counts up from 0 and the row is the level's index, so level 2 has tiles in
    // columns 0, 1 and 2 of row 2. The first tile is at column 0 in each level, which the level
    // choice tests use to recognise a local level.
    for (int t = 0; t <= i; ++t) level.tiles.push_back({t % 3, t % 4, -1, t, i});
    list.push_back(level);
  }
  return list;
}

void GameFixture::SetUp() {
  // The base fixture is set up before the enums are registered. RelaunchGame repeats the same four
  // registrations, so an enum added here is needed there too.
  EngineFixture::SetUp();
  tovan::EnumTypes::Register<tiles::GameSaveKey>();
  tovan::EnumTypes::Register<tiles::TutorialButtonEnum>();
  tovan::EnumTypes::Register<tiles::LogPlacement>();
  tovan::EnumTypes::Register<tiles::LogItemType>();
  levels->levels = MakeLevels(8);
  // No ad break unless a test asks for one.
  remoteDefaults = {{"ad_break_random_from", 100000}, {"ad_break_random_to", 100000}};
}

void GameFixture::RelaunchGame() {
  // The old scene is released before the engine is relaunched. The raw pointers to the game and
  // its interface keep their old values until the next Build assigns them, so nothing may use them
  // in between.
  scene.reset();
  Relaunch();
  tovan::EnumTypes::Register<tiles::GameSaveKey>();
  tovan::EnumTypes::Register<tiles::TutorialButtonEnum>();
  tovan::EnumTypes::Register<tiles::LogPlacement>();
  tovan::EnumTypes::Register<tiles::LogItemType>();
}

void GameFixture::Build(const std::function<void(testkit::RootScene&)>& configure) {
  scene = testkit::RootScene::BuildWith<tiles::TileGame>([this, &configure](testkit::RootScene& s) {
    // The cast holds because BuildWith is instantiated with TileGame as the game controller type.
    _game = static_cast<tiles::TileGame*>(s.gameController);
    _game->levels = levels.get();
    _game->tuning = tuning.get();
    engine::Transform* ui = s.screenRoot->transform();
    homeScreen = AddChild<tovan::BaseScreen>("Home", ui, false);
    playScreen = AddChild<tovan::PlayScreen>("PlayScreen", ui, false);
    gameUi = AddChild<tovan::GameUIGeneric>("GameUI", playScreen->transform());
    playScreen->dependencies = {gameUi};
    s.screenRoot->playScreen = playScreen;
    s.screenRoot->screens = {homeScreen, playScreen};
    s.screenRoot->startScreen = homeScreen;
    engine::Transform* popupParent = s.popupManager->transform();
    popupWin = AddChild<tovan::PopupWin>("PopupWin", popupParent, false);
    popupGameOver = AddChild<tovan::PopupGameOver>("PopupGameOver", popupParent, false);
    popupPause = AddChild<tovan::PopupPause>("PopupPause", popupParent, false);
    popupRateUs = AddChild<tovan::PopupRateUs>("PopupRateUs", popupParent, false);
    popupShop = AddChild<tovan::PopupShop>("PopupShop", popupParent, false);
    popupPack = AddChild<tovan::PopupPack>("PopupPack", popupParent, false);
    for (int key : {0, 4, 5}) {
      auto* pack =
          AddChild<tovan::PopupPackItem>(("Pack" + std::to_string(key)).c_str(), popupPack->transform(), false);
      pack->key = key;
      popupPack->items.emplace_back(pack);
    }
    popups = s.popupManager;
    dialogs = AddChild<tovan::DialogController>("Dialogs", ui);
    adBreak = AddChild<tovan::DialogAdBreak>("DialogAdBreak", dialogs->transform(), false);
    message = AddChild<tovan::DialogMessage>("DialogMessage", dialogs->transform(), false);
    // The container is the controller's own transform, the same parent under which both dialogs
    // were just created.
    dialogs->dialogContainer = dialogs->transform();
    s.screenRoot->dialogController = dialogs;
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    adsNetwork = s.ads->gameObject()->AddComponent<ScriptedAds>();
    // The kernel scene is filled in once the build returns: find the remote configuration below the root.
    auto* remote = s.root->gameObject()->GetComponentInChildren<tovan::RemoteConfigController>(true);
    for (const auto& [key, value] : remoteDefaults) remote->defaultConfigs2.emplace_back(key, value);
    s.root->databases.push_back(levels.get());
    // The caller's function runs last, when the fixture's pointers are assigned and the screens
    // are listed, so it can override any of these settings or append to them.
    if (configure) configure(s);
  });
}

void GameFixture::Load() {
  Step();
  // A failed assertion returns from Load alone; the calling test carries on.
  ASSERT_TRUE(tovan::Kernel::IsReady());
  RunFor(1.5f);
}

void GameFixture::LoadWithoutTutorial(const std::function<void(testkit::RootScene&)>& configure) {
  Build([&configure](testkit::RootScene& s) {
    // The short delay is set ahead of the caller's function, which can still choose another value.
    s.setting->time.delayStartInput = 0.1f;
    if (configure) configure(s);
  });
  Load();
  // The tutorial step is written after Load, which has checked that the kernel is ready.
  tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;
}

void GameFixture::PlayAndBuild() {
  game().HandlerButtonPlay(false);
  RunFor(0.25f);
}

}  // namespace gametest
