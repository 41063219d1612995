// MetaScene: the application root with the local profile service, a dialog host with its message dialog, and a game
// controller that records the levels it is asked to start and answers the guide question from a list.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/meta/PlayFabManager2.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"

namespace economytest {

class MetaGameController : public testkit::TestGameController {
 public:
  TOVAN_TYPE(MetaGameController, testkit::TestGameController)

  std::vector<int> selected;
  std::vector<int> started;
  /// Guide ids the controller lets run.
  std::vector<int> allowedNavigations;
  std::vector<std::pair<int, bool>> navigationQuestions;

  void SelectLevel(int level) override { selected.push_back(level); }
  void StartLevel(int level) override { started.push_back(level); }
  bool CheckNavigation(int nav, bool skipScreenCheck) override {
    navigationQuestions.emplace_back(nav, skipScreenCheck);
    return std::find(allowedNavigations.begin(), allowedNavigations.end(), nav) != allowedNavigations.end();
  }
};

class MetaScene : public testkit::EngineFixture {
 public:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Launch();
  }
  /// Builds the scene and runs until every service has started.
  void Launch() {
    scene = testkit::RootScene::BuildWith<MetaGameController>([this](testkit::RootScene& s) {
      profile = engine::GameObject::Create("Profile", s.root->transform())->AddComponent<tovan::PlayFabManager2>();
      dialogs =
          engine::GameObject::Create("Dialogs", s.screenRoot->transform())->AddComponent<tovan::DialogController>();
      dialogs->dialogContainer = dialogs->transform();
      s.screenRoot->dialogController = dialogs;
      message = engine::ui::RectTransform::Create("DialogMessage", dialogs->transform())
                    ->gameObject()
                    ->AddComponent<tovan::DialogMessage>();
      message->gameObject()->SetActive(false);
      Configure(s);
    });
    RunFor(1.5f);
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  /// Quits, starts again over the same data and builds the scene anew.
  void RelaunchScene() {
    Relaunch();
    Launch();
  }
  /// Adds scene parts before Awake.
  virtual void Configure(testkit::RootScene&) {}
  MetaGameController& Game() const { return *static_cast<MetaGameController*>(scene->gameController); }

  std::unique_ptr<testkit::RootScene> scene;
  tovan::PlayFabManager2* profile = nullptr;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogMessage* message = nullptr;
};

}  // namespace economytest
