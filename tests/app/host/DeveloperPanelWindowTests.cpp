// The developer panel in the desktop window under a private X server (developer builds): five mouse clicks on the
// invisible top-left corner, 1.5 s apart, then a pause, reveal the service test panel.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <SDL.h>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/scene/DeveloperPanel.h"
#include "devtools/ClickStreamShowButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/app/host/WindowTest.h"

namespace tovan::host {
namespace {

struct PanelSight {
  bool hiddenBefore = false;
  bool shownAfter = false;
  int clicks = 0;
};

/// Clicks the corner at 3, 4.5, 6, 7.5 and 9 s of game time (press, then release a frame later), and looks at the
/// panel before the first click and 2.5 s after the last.
class CornerTapper : public engine::Behaviour {
 public:
  TOVAN_TYPE(CornerTapper, engine::Behaviour)
  PanelSight* sight = nullptr;

 protected:
  void Update() override {
    const float now = engine::Time::time();
    if (_released) {
      _released = false;
      Push(SDL_MOUSEBUTTONUP);
    }
    if (sight->clicks < 5 && now >= 3.0f + 1.5f * static_cast<float>(sight->clicks)) {
      if (sight->clicks == 0) sight->hiddenBefore = Panel() && !Panel()->activeInHierarchy();
      Push(SDL_MOUSEBUTTONDOWN);
      _released = true;
      ++sight->clicks;
    }
    if (sight->clicks == 5 && now >= 11.5f) {
      sight->shownAfter = Panel() && Panel()->activeInHierarchy();
      engine::Application::Quit();
    }
  }

 private:
  static engine::GameObject* Panel() {
    engine::GameObject* target = engine::GameObject::Find(Mobrix::DeveloperPanel::kTapTarget);
    auto* stream = target ? target->GetComponent<tovan::ClickStreamShowButton>() : nullptr;
    return stream && !stream->shows.empty() ? stream->shows.front().Get() : nullptr;
  }
  /// 20 pixels in from the window's top-left corner, inside the 80-pixel target.
  static void Push(Uint32 type) {
    SDL_Event event{};
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button = SDL_MouseButtonEvent{type, 0, 0, 0, SDL_BUTTON_LEFT, state, 1, 0, 20, 20};
    SDL_PushEvent(&event);
  }

  bool _released = false;
};

using DeveloperPanelWindow = testing::WindowTest;

TEST_F(DeveloperPanelWindow, FiveClicksOnTheCornerRevealTheTestPanel) {
  PanelSight sight;
  HostOptions options;
  options.frames = 3000;
  const int result = Run(options, testing::GameWith<CornerTapper>("Tapper", sight));
  ASSERT_EQ(result, 0) << _messages.str();
  EXPECT_EQ(sight.clicks, 5);
  EXPECT_TRUE(sight.hiddenBefore);
  EXPECT_TRUE(sight.shownAfter) << _messages.str();
}

}  // namespace
}  // namespace tovan::host

#endif
