// RootScene: the assembly.
#include "tests/support/game/RootScene.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"

namespace testkit {
namespace {

// Assembles the root scene inside the callback given to KernelScene's builder, so that its parts
// exist, are wired and are configured before Awake runs. Build picks the recording controller and
// reaches BuildOn through BuildWith. BuildOn creates the parts, links them into the root, lets
// configure change them and tops up the popup levels last.
template <class T>
T* AddView(const char* name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

std::unique_ptr<RootScene> RootScene::Build(const std::function<void(RootScene&)>& configure) {
  return BuildWith<TestGameController>(configure);
}

std::unique_ptr<RootScene> RootScene::BuildOn(
    const std::function<tovan::BaseGameController*(engine::GameObject*)>& addController,
    const std::function<tovan::AdsManager*(KernelScene&)>& addAds, const std::function<void(RootScene&)>& configure) {
  auto scene = std::make_unique<RootScene>();
  // Both databases are made before the callback runs, because the root receives plain pointers to
  // them; the returned scene keeps ownership and must outlive their use.
  scene->setting = std::make_unique<tovan::GameSetting>();
  scene->shop = std::make_unique<tovan::ShopDatabase>();
  RootScene& s = *scene;
  // The kernel member is assigned only when BuildWith returns. Inside the callback, configure
  // included, its pointers are still null, so the kernel is reached through k or the root member.
  s.kernel = KernelScene::BuildWith<tovan::RootView>([&s, &configure, &addController, &addAds](KernelScene& k) {
    // The cast holds because BuildWith was asked for a RootView as the kernel.
    s.root = static_cast<tovan::RootView*>(k.kernel);
    s.purchaser = k.AddService<tovan::TovanPurchaser>("Purchaser");
    s.ads = addAds(k);
    s.gameController = addController(engine::GameObject::Create("GameController"));
    // Null when BuildWith was given a controller type that is not a TestGameController;
    // gameController is set either way.
    s.controller = dynamic_cast<TestGameController*>(s.gameController);
    s.screenRoot = AddView<tovan::ScreenRoot>("ScreenRoot");
    s.popupManager = AddView<tovan::PopupManager>("PopupManager", s.screenRoot->transform());
    s.screenRoot->popupManager = s.popupManager;
    s.audio = AddView<tovan::AudioManager>("AudioManager");
    s.musicSource = engine::GameObject::Create("Music", s.audio->transform())->AddComponent<engine::AudioSource>();
    s.oneShotSource = engine::GameObject::Create("OneShot", s.audio->transform())->AddComponent<engine::AudioSource>();
    s.musicSource->playOnAwake = s.oneShotSource->playOnAwake = false;
    s.audio->audioSourceMusic = s.musicSource;
    s.audio->oneShotAudioSourceSound = s.oneShotSource;
    s.pools = AddView<tovan::PoolManager>("PoolManager");
    s.root->gameController = s.gameController;
    s.root->screenRoot = s.screenRoot;
    s.root->audioManager = s.audio;
    s.root->poolManager = s.pools;
    s.root->databases = {s.setting.get(), s.shop.get()};
    // Runs after the wiring, so configure can replace any link, and before the levels are counted
    // below.
    if (configure) configure(s);
    // A scene file gives the popup manager its two levels; a test that sets none gets them bare.
    for (int i = static_cast<int>(s.popupManager->levels.size()); i < 2; ++i) {
      // Fills only what configure left out: with one level set, i starts at 1 and just PopupLevel1
      // is added; with two or more, none.
      tovan::PopupManagerLevel level;
      level.container = engine::ui::RectTransform::Create("PopupLevel" + std::to_string(i), s.screenRoot->transform());
      s.popupManager->levels.push_back(std::move(level));
    }
  });
  return scene;
}

}  // namespace testkit
