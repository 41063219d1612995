// UiScene: the assembly.
#include "tests/game/ui/screens/UiScene.h"

namespace uitest {

// The lambda runs inside RootScene::Build, before `u.root` is assigned, so `configure` must reach
// the screen root and the popup manager through its RootScene argument: screenRoot() and popups()
// would dereference a null `root`. The pointers filled in here are ready by then.
std::unique_ptr<UiScene> UiScene::Build(const std::function<void(testkit::RootScene&, UiScene&)>& configure) {
  auto ui = std::make_unique<UiScene>();
  UiScene& u = *ui;
  u.root = testkit::RootScene::Build([&u, &configure](testkit::RootScene& s) {
    engine::Transform* rootTransform = s.screenRoot->transform();
    u.home = AddScreen<tovan::HomeScreen>(s, "Home");
    u.play = AddScreen<tovan::PlayScreen>(s, "Play");
    u.shop = AddScreen<tovan::ShopScreen>(s, "Shop");
    u.levelSelect = AddScreen<tovan::LevelSelectScreen>(s, "LevelSelect");
    u.events = engine::GameObject::Create("EventSystem", rootTransform)->AddComponent<engine::ui::EventSystem>();
    s.screenRoot->eventSystem = u.events;
    u.topBar = engine::GameObject::Create("TopBar", rootTransform)->AddComponent<RecordingToggle>();
    s.screenRoot->topBar = {u.topBar};
    // Level i pairs the container "Level<i>" with the toggle "Backdrop<i>", and `backdrops[i]`
    // keeps a typed pointer to that same toggle, so a test can read what level i told it.
    for (int i = 0; i < 2; ++i) {
      tovan::PopupManagerLevel level;
      level.container = engine::ui::RectTransform::Create("Level" + std::to_string(i), rootTransform);
      RecordingToggle* backdrop =
          engine::GameObject::Create("Backdrop" + std::to_string(i), rootTransform)->AddComponent<RecordingToggle>();
      level.toggles = {backdrop};
      u.backdrops.push_back(backdrop);
      s.popupManager->levels.push_back(std::move(level));
    }
    // The default argument is an empty std::function, and calling an empty one throws.
    if (configure) configure(s, u);
  });
  return ui;
}

}  // namespace uitest
