// The dressed scene as a player meets it headless: the popups move as UI rectangles, the play screen's readouts
// follow the level, and a press at the win popup's Next button, through the pointer, starts the next level.
#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/Launch.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneLook.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "kernel/core/RootView.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/Quantity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"
#include "ui/dialogs/PopMessage.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {
namespace {

class SceneLookTest : public scenetest::LaunchedScene {
 protected:
  void SetUp() override { Launch(5, SceneLook::Build); }

  static bool Playing(int level) {
    return tovan::RootView::rootView() && Controller().GameState() == GameState::Playing &&
           Controller().Level() == level;
  }
  static tovan::PopupWin* WinShown() {
    tovan::PopupManager* popups = Screens().popupManager.Get();
    auto* win = popups ? dynamic_cast<tovan::PopupWin*>(popups->GetCurrentPopup()) : nullptr;
    return win && win->gameObject()->activeInHierarchy() ? win : nullptr;
  }
  /// From the home screen into level 1 through its Play button.
  void StartLevelOne() {
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    auto* play = Screens().startScreen->gameObject()->GetComponentInChildren<tovan::BuiltInButton>();
    ASSERT_NE(play, nullptr);
    play->TriggerOnClick();
    ASSERT_TRUE(RunUntil([] { return Playing(0); }, 5.0f)) << _messages.str();
  }

  /// The text of the label named `name` under `root`.
  static std::string TextOf(engine::GameObject& root, const std::string& name) {
    for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>())
      if (text->gameObject()->name() == name) return text->text();
    ADD_FAILURE() << "no text " << name << " under " << root.name();
    return "";
  }

  testkit::LogCapture _log;
};

TEST_F(SceneLookTest, AClickAtTheWinPopupsNextButtonStartsTheNextLevel) {
  StartLevelOne();
  tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
  ASSERT_TRUE(RunUntil([] { return WinShown() != nullptr; }, 10.0f)) << _messages.str();
  _launch->Step(kFrame);  // the readouts follow from the next frame on
  ASSERT_NE(WinShown(), nullptr);
  tovan::PopupWin& win = *WinShown();
  EXPECT_EQ(TextOf(*win.gameObject(), "Level"), "Level 1");
  // The stars the win earned light one after another; the others stay dark.
  const int stars = tovan::BaseFrameworkView::PlayerData().levelProgress[0];
  const auto* row = win.gameObject()->GetComponentInChildren<SceneLook::StarRow>();
  ASSERT_NE(row, nullptr);
  const auto lit = [row] {
    return std::count_if(row->stars.begin(), row->stars.end(),
                         [](const auto& star) { return star->color() == SceneLook::kStarLit; });
  };
  EXPECT_EQ(lit(), 0) << "none at once";
  RunUntil([] { return false; }, 1.5f);
  EXPECT_EQ(lit(), stars);

  engine::GameObject* next = nullptr;
  for (tovan::BuiltInButton* button : win.gameObject()->GetComponentsInChildren<tovan::BuiltInButton>())
    if (button->GetBuiltInFunction() == tovan::BuiltInFunction::NextGame) next = button->gameObject();
  ASSERT_NE(next, nullptr);
  engine::ui::Image* face = nullptr;
  for (engine::ui::Image* image : next->GetComponentsInChildren<engine::ui::Image>())
    if (image->gameObject()->name() == "Face") face = image;
  ASSERT_NE(face, nullptr) << "the Next button has no face to press";
  // An overlay canvas lies on the screen's pixels.
  const std::array<engine::Vector3, 4> corners = engine::ui::RectTransform::Of(face->gameObject())->GetWorldCorners();
  engine::Input::Down({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  _launch->Step(kFrame);
  engine::Input::Up();
  ASSERT_TRUE(RunUntil([] { return Playing(1); }, 10.0f)) << "the press at the Next button did not start level 2";
  EXPECT_EQ(WinShown(), nullptr);

  // Showing and closing the popups moves them as UI rectangles: none is refused on the way.
  EXPECT_EQ(_log.Count("SetParentAndExpand"), 0);
}

TEST_F(SceneLookTest, ABroadcastMessageIsLoggedAndShownInItsSlotUntilItsTimeIsUp) {
  StartLevelOne();
  tovan::PopMessageParent* messages = Screens().popMessageParent.Get();
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->popMessages.size(), 2u);
  EXPECT_FALSE(messages->gameObject()->activeSelf()) << "hidden until a message comes";
  // A currency the game cannot sell is refused with a broadcast message.
  Controller().HandlerShowNotEnough(static_cast<int>(tovan::Quantity::Spin));
  _launch->Step(kFrame);
  EXPECT_TRUE(_log.Contains("Not enough spine"));
  ASSERT_TRUE(messages->gameObject()->activeSelf());
  tovan::PopMessage& slot = *messages->popMessages[0];
  EXPECT_TRUE(slot.gameObject()->activeSelf());
  EXPECT_FALSE(messages->popMessages[1]->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(*slot.gameObject(), "Text"), "Not enough spine");
  EXPECT_TRUE(RunUntil([&] { return !messages->gameObject()->activeSelf(); }, 2.5f)) << "the message never hides";
}

TEST_F(SceneLookTest, ThePlayScreensReadoutsShowTheLevelAndOnlyTheLimitsItHas) {
  // Shipped levels: the first has no limits, the fourth a move limit, the eighth moves and 65 seconds.
  struct Case {
    int level;
    std::string moves;
    std::vector<std::string> time;  // what may show, a second of count-down apart
  };
  const std::vector<Case> cases{{0, "", {""}}, {3, "Moves 14", {""}}, {7, "Moves 14", {"Time 1:05", "Time 1:04"}}};
  StartLevelOne();
  for (const Case& c : cases) {
    SCOPED_TRACE("level index " + std::to_string(c.level));
    Controller().StartLevel(c.level);
    ASSERT_TRUE(RunUntil([&] { return Playing(c.level); }, 5.0f)) << _messages.str();
    _launch->Step(kFrame);
    engine::GameObject& play = *Screens().playScreen->gameObject();
    EXPECT_EQ(TextOf(play, "Level"), "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(TextOf(play, "Moves"), c.moves);
    EXPECT_NE(std::find(c.time.begin(), c.time.end(), TextOf(play, "Time")), c.time.end()) << TextOf(play, "Time");
  }
}

}  // namespace
}  // namespace Mobrix
