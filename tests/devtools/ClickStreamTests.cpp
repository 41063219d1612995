// The hidden tap target: a burst of enough taps, closed by a quiet spell, reveals the developer objects, stores the
// console switch for the next launch and is logged; shorter bursts do nothing.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <gtest/gtest.h>

#include "devtools/ClickStreamShowButton.h"
#include "devtools/DisableLogScript.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace devtoolstest {

// Fixture that builds a hidden panel and a tap target with its image, button and stream component.
// The pointers stay null until Build runs, and a second Build in one test replaces them, so a test
// that builds twice destroys the earlier objects itself. Each test steps one frame after Build
// before it taps or checks.
class ClickStream : public testkit::EngineFixture {
 protected:
  void Build(std::string setKeyTrue = "logEnabled") {
    engine::ConstructionScope scope;
    shown = engine::GameObject::Create("DeveloperPanel");
    engine::GameObject* target = engine::GameObject::Create("ClickStream");
    image = target->AddComponent<engine::ui::Image>();
    button = target->AddComponent<engine::ui::Button>();
    stream = target->AddComponent<tovan::ClickStreamShowButton>();
    stream->shows = {shown};
    stream->setKeyTrue = std::move(setKeyTrue);
  }
  /// Taps `taps` times, `gap` seconds apart, then waits 3 s.
  void Tap(int taps, float gap) {
    // The gap goes only between taps and the call returns right after the last click, so the
    // caller supplies the quiet spell: Tap(5, 0.1f) spans 0.4 s.
    for (int i = 0; i < taps; ++i) {
      if (i > 0) RunFor(gap);
      button->Click();
    }
  }

  engine::GameObject* shown = nullptr;
  engine::ui::Image* image = nullptr;
  engine::ui::Button* button = nullptr;
  tovan::ClickStreamShowButton* stream = nullptr;
};

TEST_F(ClickStream, StartsHiddenInvisibleAndLogged) {
  Build();
  Step();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 0));
  EXPECT_TRUE(log().Contains("clickStream"));
}

TEST_F(ClickStream, OnlyABurstOfFiveTapsClosedByAPauseReveals) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, float>> bursts;  // taps and their gap, each burst followed by a 2.1 s pause
    int revealedWith;                           // taps of the burst logged, 0 for none
  };
  // Taps 1.5 s apart still form one burst, while at 2.5 s each tap is a burst of its own. Two
  // bursts of four must not add up to eight.
  const Case cases[] = {
      {"five taps 1.5 s apart", {{5, 1.5f}}, 5},
      {"four, a pause, four", {{4, 0.2f}, {4, 0.2f}}, 0},
      {"six taps 2.5 s apart", {{6, 2.5f}}, 0},
      {"seven quick taps", {{7, 0.1f}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture lives through all the cases, so stored keys and log lines of the last case would
    // otherwise count in this one.
    engine::PlayerPrefs::DeleteAll();
    log().Clear();
    Build();
    Step();
    for (auto [taps, gap] : c.bursts) {
      Tap(taps, gap);
      RunFor(2.1f);
    }
    EXPECT_EQ(shown->activeSelf(), c.revealedWith > 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("logEnabled", 0), c.revealedWith > 0 ? 1 : 0);
    // The comparison with > 0 yields 1 or 0 expected lines. For a case without a reveal it looks
    // for "Count:0", which must not appear either.
    EXPECT_EQ(log().Count("DoubleClick Detected! Count:" + std::to_string(c.revealedWith)), c.revealedWith > 0);
    EXPECT_EQ(log().Count(engine::LogType::Log), 1 + (c.revealedWith > 0)) << "clickStream, then the burst alone";
    // The case's objects go and a frame passes before the next Build creates others with the same
    // names.
    engine::Object::Destroy(stream->gameObject());
    engine::Object::Destroy(shown);
    Step();
  }
}

TEST_F(ClickStream, TheBurstIsNotClosedBeforeTheQuietSpell) {
  Build();
  Step();
  Tap(5, 0.1f);
  // Together with the 0.2 s below, this brackets the closing time between 1.9 s and 2.1 s after
  // the last tap.
  RunFor(1.9f);
  EXPECT_FALSE(shown->activeSelf());
  RunFor(0.2f);
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(ClickStream, WithoutAKeyABurstRevealsAndStoresNothing) {
  Build("");
  Step();
  Tap(5, 0.1f);
  RunFor(2.1f);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("logEnabled"));
}

TEST_F(ClickStream, ABurstTurnsTheConsoleLogOnFromTheNextLaunch) {
  auto launchConsole = [] {
    engine::ConstructionScope scope;
    // The script's own setting is off, so the console can only come on in the second launch
    // through the value the burst stored.
    engine::GameObject::Create("Switch")->AddComponent<tovan::DisableLogScript>()->logEnable = false;
  };
  launchConsole();
  EXPECT_FALSE(engine::Debug::ConsoleEnabled());
  Build();
  Step();
  Tap(5, 1.5f);
  RunFor(2.1f);
  Relaunch();
  launchConsole();
  EXPECT_TRUE(engine::Debug::ConsoleEnabled());
  engine::Debug::SetConsoleEnabled(false);
}

}  // namespace devtoolstest

#endif
