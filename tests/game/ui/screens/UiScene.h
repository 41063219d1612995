// UiScene: the application root with an interface laid out as a scene file would: a screen root holding a home, a
// play, a shop and a level-select screen, an event system, a top bar, and a popup manager with two levels (each with
// a container and a recording backdrop toggle) and the popups a test adds before Awake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/game/RootScene.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LevelSelectScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace uitest {

/// A toggle that records every effective value it is told.
class RecordingToggle : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(RecordingToggle, tovan::ToggleScript)
  std::vector<bool> values;
  void LoadComponent() override {}
  void Trigger(bool val) override { values.push_back(val); }
  bool Last() const { return !values.empty() && values.back(); }
};

/// An animator whose In and Out each last a fixed time of real time; it counts its phases.
class TimedAnimator : public tovan::BaseRxAnimator {
 public:
  TOVAN_TYPE(TimedAnimator, tovan::BaseRxAnimator)
  float seconds = 0.25f;
  int ins = 0;
  int outs = 0;

  /// On a new object under `parent`, kept visible after its Out.
  static TimedAnimator* Create(const std::string& name, engine::Transform* parent, float seconds = 0.25f) {
    auto* animator = engine::GameObject::Create(name, parent)->AddComponent<TimedAnimator>();
    animator->seconds = seconds;
    animator->settings.deactiveAfterOut = false;
    return animator;
  }
  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_In() override {
    ++ins;
    co_await engine::WaitForSecondsRealtime{seconds};
  }
  engine::Routine ThisDoAnimate_Out() override {
    ++outs;
    co_await engine::WaitForSecondsRealtime{seconds};
  }
  engine::Routine ThisDoAnimate_InThenOut() override {
    ++ins;
    co_await engine::WaitForSecondsRealtime{seconds};
    ++outs;
    co_await engine::WaitForSecondsRealtime{seconds};
  }
};

/// Popups of their own classes, so the manager keeps one of each.
class PopupA : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupA, tovan::BasePopup)
};
class PopupB : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupB, tovan::BasePopup)
};
/// Named as the table names the Pause popup.
class PopupPause : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupPause, tovan::BasePopup)
};

struct UiScene {
  std::unique_ptr<testkit::RootScene> root;
  tovan::HomeScreen* home = nullptr;
  tovan::PlayScreen* play = nullptr;
  tovan::ShopScreen* shop = nullptr;
  tovan::LevelSelectScreen* levelSelect = nullptr;
  engine::ui::EventSystem* events = nullptr;
  RecordingToggle* topBar = nullptr;
  /// One backdrop toggle per popup level.
  std::vector<RecordingToggle*> backdrops;

  tovan::ScreenRoot* screenRoot() const { return root->screenRoot; }
  tovan::PopupManager* popups() const { return root->popupManager; }

  /// A popup of class P under the popup manager; call it from the configure step (before Awake).
  template <class P>
  static P* AddPopup(testkit::RootScene& s, const std::string& name) {
    return engine::ui::RectTransform::Create(name, s.popupManager->transform())->gameObject()->AddComponent<P>();
  }
  /// A screen of class S under the screen root, listed in its screens.
  template <class S>
  static S* AddScreen(testkit::RootScene& s, const std::string& name) {
    S* screen = engine::ui::RectTransform::Create(name, s.screenRoot->transform())->gameObject()->AddComponent<S>();
    s.screenRoot->screens.emplace_back(screen);
    return screen;
  }

  /// Builds the scene; `configure` runs last, before Awake (add popups, screens and settings there).
  static std::unique_ptr<UiScene> Build(const std::function<void(testkit::RootScene&, UiScene&)>& configure = {});
};

}  // namespace uitest
