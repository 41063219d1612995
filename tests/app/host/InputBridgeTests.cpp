// The input bridge: window events become the engine's one pointer, in its pixels (y from the bottom), with the
// mouse events SDL makes up from touches, other buttons and further fingers left out.
#include <gtest/gtest.h>

#include "app/host/InputBridge.h"
#include "platform/engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace tovan::host {
namespace {

using engine::Input;
using engine::Vector2;

// Hand-built SDL events go through one InputBridge, and the tests read the outcome from the
// engine's Input. Feed returns whether the bridge took the event, and Step must run before Input
// is read. Google Test builds a new fixture for each test, so no held finger or button in the
// bridge carries over to the next.
constexpr engine::Vector2Int kScreen{540, 960};

// SDL_Event is a union, so the fields are set through the member that matches the type; `button`
// is unused for a motion. `which` tells a real mouse from SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion.type = type;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// Unlike the mouse's whole pixels, `x` and `y` are fractions of the window, 0 to 1, with y from
// the top.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

class InputBridgeTest : public testkit::EngineFixture {
 protected:
  bool Feed(const SDL_Event& event) { return _bridge.Handle(event, kScreen); }
  Vector2 Pointer() const { return {Input::mousePosition().x, Input::mousePosition().y}; }

  InputBridge _bridge;
};

TEST_F(InputBridgeTest, TheLeftButtonIsThePointerAtItsPixelsCentreFromTheBottom) {
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Row 0 is the top one: x is 0 + 0.5, y is 960 - 0 - 0.5.
  EXPECT_EQ(Pointer(), Vector2(0.5f, 959.5f));
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEMOTION, 539, 959)));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Pointer(), Vector2(539.5f, 0.5f));
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONUP, 300, 400)));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The release comes at a new place without a motion before it, so its own position has to count:
  // 960 - 400 - 0.5 = 559.5.
  EXPECT_EQ(Pointer(), Vector2(300.5f, 559.5f));
}

TEST_F(InputBridgeTest, AMouseMovesThePointerWithoutAPress) {
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEMOTION, 10, 20)));
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Pointer(), Vector2(10.5f, 939.5f));
}

TEST_F(InputBridgeTest, OtherButtonsAndMouseEventsMadeUpFromTouchesAreLeftOut) {
  const SDL_Event ignored[] = {
      Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
      Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE),
      Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
      Mouse(SDL_MOUSEMOTION, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
  };
  for (const SDL_Event& event : ignored) EXPECT_FALSE(Feed(event));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(Feed(key));
  // A frame runs so that a press wrongly passed on would show in Input.
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputBridgeTest, TheFirstFingerDownIsThePointerUntilItLifts) {
  EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)));
  // A second finger, its moves and its lift change nothing.
  EXPECT_FALSE(Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));
  EXPECT_FALSE(Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f)));
  EXPECT_FALSE(Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f)));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // 0.5 * 540 and (1 - 0.25) * 960, with no half pixel added. Finger 8's events came later in the
  // same frame, so taking any of them would have moved this.
  EXPECT_EQ(Pointer(), Vector2(270.0f, 720.0f));
  EXPECT_TRUE(Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)));
  Step();
  EXPECT_EQ(Pointer(), Vector2(135.0f, 480.0f));
  EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.75f)));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Pointer(), Vector2(135.0f, 240.0f));
  // Once lifted, the next finger down takes over.
  EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f)));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The far corner maps to the window's very edge, x = 540, not to the last pixel's centre at
  // 539.5.
  EXPECT_EQ(Pointer(), Vector2(540.0f, 0.0f));
}

}  // namespace
}  // namespace tovan::host
