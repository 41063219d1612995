// The recording pointer: hidden and anchored bottom-left at creation; once on, it sits under the mouse and shows
// its pressed picture only while the primary button is held.
#include <gtest/gtest.h>

#include "game/puzzle/MouseScriptAlwaysOn2.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace {

// Runs the pointer through two engine steps and checks its position and picture after each: first
// with the primary button held, then released at another spot. The test builds the canvas, both
// sprites and the image by hand and hands them to the pointer before switching it on. Position
// checks compare mouse coordinates directly with the anchored position.
class MouseScriptAlwaysOn2Test : public testkit::EngineFixture {};

TEST_F(MouseScriptAlwaysOn2Test, FollowsThePointerAndShowsWhetherTheButtonIsHeld) {
  engine::Screen::SetResolution(1000, 2000);
  auto* canvas = engine::ui::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::ui::Canvas>();
  canvas->UpdatePlacement();
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("Pointer", canvas->transform());
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  auto* pointer = rect->gameObject()->AddComponent<MouseScriptAlwaysOn2>();
  pointer->on = std::make_shared<engine::Sprite>("pressed", 32.0f, 32.0f);
  pointer->off = std::make_shared<engine::Sprite>("released", 32.0f, 32.0f);
  pointer->img = engine::Ref<engine::ui::Image>(image);
  EXPECT_FALSE(rect->gameObject()->activeSelf()) << "off until a developer turns it on";
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
  // Both anchors at (0, 0) make the anchored position count from the canvas's bottom-left corner,
  // so a mouse at (300, 400) must give exactly that pair below.
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.0f, 0.0f));

  rect->gameObject()->SetActive(true);
  engine::Input::Down({300.0f, 400.0f});
  Step();
  EXPECT_NEAR(rect->anchoredPosition().x, 300.0f, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition().y, 400.0f, 0.01f);
  EXPECT_EQ(image->spriteName(), "pressed");

  engine::Input::Move({700.0f, 1500.0f});
  // The move and the release fall in the same step, so one step has to refresh both position and
  // picture.
  engine::Input::Up();
  Step();
  EXPECT_NEAR(rect->anchoredPosition().x, 700.0f, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition().y, 1500.0f, 0.01f);
  EXPECT_EQ(image->spriteName(), "released");
}

}  // namespace

#endif
