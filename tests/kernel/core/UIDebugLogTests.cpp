// The log entry point: console lines by channel, and the overlay's coloured, filterable ring of lines.
#include <gtest/gtest.h>

#include "kernel/core/UIDebugLog.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace kerneltest {

using tovan::LogType;
using tovan::UIDebugLog;

// Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, and 0.999 gives
// 254.7 and so 254. Values outside 0 to 1 are clamped, 2.0 to FF and -1.0 to 00.
TEST(UIDebugLogText, ToRGBHexIgnoresAlphaAndClamps) {
  EXPECT_EQ(UIDebugLog::ToRGBHex(engine::Color(1.0f, 0.5f, 0.0f, 1.0f)), "#FF7F00");
  EXPECT_EQ(UIDebugLog::ToRGBHex(engine::Color(2.0f, -1.0f, 0.2f, 0.0f)), "#FF0033");
  EXPECT_EQ(UIDebugLog::ToByte(0.999f), 254);
  // Converting NaN to an integer is undefined in C++, so it needs a defined result of its own.
  EXPECT_EQ(UIDebugLog::ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
}

class UIDebugLogTest : public testkit::EngineFixture {
 protected:
  /// An overlay on a text panel with a filter button and image per channel; `configure` may change its lists.
  UIDebugLog* MakeOverlay(const std::function<void(UIDebugLog&)>& configure = {}) {
    // The scope lasts until the function returns, so the fields below and the changes of
    // `configure` are all made inside it. The overlay must check its lists after that:
    // ShortListsAreAnErrorNotACrash expects errors that count the shortened lists.
    engine::ConstructionScope scope;
    auto* panel = engine::GameObject::Create("DebugLog");
    text = panel->AddComponent<engine::ui::Text>();
    UIDebugLog* overlay = panel->AddComponent<UIDebugLog>();
    overlay->txt = text;
    // This list, the colours, the buttons and the images are matched by index: entry 0 is Service
    // in red, entry 1 is Ads in (0, 0.5, 1), whose tag reads #007FFF.
    overlay->acceptedLogs = {LogType::Service, LogType::Ads};
    overlay->colors = {engine::Color(1.0f, 0.0f, 0.0f), engine::Color(0.0f, 0.5f, 1.0f)};
    // Three buttons for two channels: the spare one at index 2 is what the hiding test expects to
    // find inactive.
    for (int i = 0; i < 3; ++i) {
      auto* button = engine::GameObject::Create("Filter", panel->transform());
      overlay->filterToggle.push_back(button->AddComponent<engine::ui::Button>());
      overlay->filterImgs.push_back(button->AddComponent<engine::ui::Image>());
    }
    auto* clear = engine::GameObject::Create("Clear", panel->transform());
    overlay->deleteLog = clear->AddComponent<engine::ui::Button>();
    auto* close = engine::GameObject::Create("Close", panel->transform());
    overlay->close = close->AddComponent<engine::ui::Button>();
    // Runs last, so a test can replace or shorten the lists filled above.
    if (configure) configure(*overlay);
    return overlay;
  }

  // Set by the latest MakeOverlay and null before it. The panel owns the component, so don't read
  // this once that panel is destroyed.
  engine::ui::Text* text = nullptr;
};

// No overlay is made here, so the console output can't depend on one.
TEST_F(UIDebugLogTest, ConsoleLinesCarryTheChannelName) {
  UIDebugLog::Log("fetch done", LogType::Service);
  UIDebugLog::Log(42, LogType::Ads);
  UIDebugLog::LogError("bad", LogType::PopupAndScreen);
  // The third argument keeps the line off the console, which is why the errors below hold "bad"
  // alone.
  UIDebugLog::LogError("overlay only", LogType::Service, true);
  EXPECT_EQ(log().Messages(engine::LogType::Log),
            (std::vector<std::string>{"Service:Vorel fetch done", "Ads:Vorel 42"}));
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"PopupAndScreen:Vorel bad"}));
}

TEST_F(UIDebugLogTest, TheOverlayKeepsTheLastMaxLogLinesOfItsChannelsWithTheirColourTags) {
  MakeOverlay();
  for (int i = 1; i <= 6; ++i) UIDebugLog::Log("line " + std::to_string(i), LogType::Service);
  UIDebugLog::Log("not shown", LogType::Bypass);
  std::vector<std::string> expected;
  for (int i = 2; i <= 6; ++i) expected.push_back("<color=#FF0000>Service</color>: line " + std::to_string(i));
  EXPECT_EQ(UIDebugLog::Instance()->GetLog(), expected);
  // The panel joins the kept lines with a space and a line break, and puts nothing after the last
  // one.
  EXPECT_EQ(text->text(),
            expected[0] + " \n" + expected[1] + " \n" + expected[2] + " \n" + expected[3] + " \n" + expected[4]);
}

TEST_F(UIDebugLogTest, KeptTextsCarryNothingOfEarlierLinesAndALineLoggedWhileOneIsMadeLeavesItWhole) {
  MakeOverlay([](UIDebugLog& overlay) { overlay.maxLog = 2; });
  // More lines than the kept texts, each longer than the lines after them.
  for (int i = 0; i < 12; ++i) UIDebugLog::LogFormat(LogType::Service, "a long line number {0} of many", i);
  // A short line after long ones: if a reused text were not cut to its new length, the tail of "a
  // long line number" would show behind "ok".
  UIDebugLog::Log("ok", LogType::Ads);
  UIDebugLog::LogFormat(LogType::Ads, "{0}", 7);
  std::vector<std::string> console = log().Messages(engine::LogType::Log);
  ASSERT_EQ(console.size(), 14u);
  EXPECT_EQ(console[11], "Service:Vorel a long line number 11 of many");
  EXPECT_EQ(console[12], "Ads:Vorel ok");
  EXPECT_EQ(console[13], "Ads:Vorel 7");
  EXPECT_EQ(UIDebugLog::Instance()->GetLog(),
            (std::vector<std::string>{"<color=#007FFF>Ads</color>: ok", "<color=#007FFF>Ads</color>: 7"}));

  // Logs from inside the delivery of another log line, while the outer LogFormat call is still
  // running. The inner message doesn't match the condition, so the nesting ends after one level.
  const std::uint64_t listener = engine::Debug::AddListener([](const engine::LogEntry& entry) {
    if (entry.message == "Service:Vorel outer 1") UIDebugLog::LogFormat(LogType::Ads, "inner {0}", 2);
  });
  UIDebugLog::LogFormat(LogType::Service, "outer {0}", 1);
  // Removed before the checks, so no later line can set it off.
  engine::Debug::RemoveListener(listener);
  console = log().Messages(engine::LogType::Log);
  EXPECT_EQ(console.back(), "Ads:Vorel inner 2");
  // The inner line comes first because the console, and with it the listener, is served before the
  // overlay takes the outer line. The outer text must survive the nested call unchanged.
  EXPECT_EQ(UIDebugLog::Instance()->GetLog(), (std::vector<std::string>{"<color=#007FFF>Ads</color>: inner 2",
                                                                        "<color=#FF0000>Service</color>: outer 1"}));
}

TEST_F(UIDebugLogTest, HidingAChannelHidesItsLinesUntilShownAgain) {
  UIDebugLog* overlay = MakeOverlay();
  UIDebugLog::Log("service", LogType::Service);
  UIDebugLog::Log("ads", LogType::Ads);
  ASSERT_TRUE(overlay->filterToggle[0]->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->filterToggle[2]->gameObject()->activeSelf()) << "a button beyond the channels stays hidden";

  // A click flips the channel at the button's index, here Ads, and the panel text is rebuilt at
  // once.
  overlay->filterToggle[1]->Click();
  EXPECT_EQ(text->text(), "<color=#FF0000>Service</color>: service");
  // A hidden channel's image shows its colour at half strength with alpha still 1: (0, 0.5, 1)
  // becomes (0, 0.25, 0.5).
  EXPECT_EQ(overlay->filterImgs[1]->color(), engine::Color(0.0f, 0.25f, 0.5f, 1.0f));
  EXPECT_EQ(overlay->filterImgs[0]->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  // Lines for a hidden channel are still stored. GetLog leaves them out for now, and the second
  // click brings this one back in its place.
  UIDebugLog::Log("ads again", LogType::Ads);
  EXPECT_EQ(overlay->GetLog().size(), 1u);

  overlay->filterToggle[1]->Click();
  EXPECT_EQ(overlay->GetLog(),
            (std::vector<std::string>{"<color=#FF0000>Service</color>: service", "<color=#007FFF>Ads</color>: ads",
                                      "<color=#007FFF>Ads</color>: ads again"}));
}

TEST_F(UIDebugLogTest, ClearEmptiesTheLinesAndCloseHidesTheOverlayWhichStillListens) {
  UIDebugLog* overlay = MakeOverlay();
  UIDebugLog::Log("one", LogType::Service);
  // Clearing must empty both the shared lines and the text already on the panel.
  overlay->deleteLog->Click();
  EXPECT_EQ(text->text(), "");
  EXPECT_TRUE(UIDebugLog::logs().empty());

  overlay->close->Click();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  // Closing only deactivates the object, so the overlay has to go on taking lines while inactive.
  UIDebugLog::Log("while hidden", LogType::Service);
  EXPECT_EQ(UIDebugLog::logs().size(), 1u);
}

TEST_F(UIDebugLogTest, AChannelListedTwiceAddsALinePerEntryEachWithItsOwnPrefix) {
  MakeOverlay([](UIDebugLog& overlay) {
    overlay.acceptedLogs = {LogType::Service, LogType::Service};
    overlay.colors = {engine::Color(1.0f, 0.0f, 0.0f), engine::Color(0.0f, 1.0f, 0.0f)};
  });
  // One call adds two lines, and each takes the colour at its own index, so the prefix can't be
  // looked up by channel alone.
  UIDebugLog::Log("twice", LogType::Service);
  EXPECT_EQ(UIDebugLog::Instance()->GetLog(), (std::vector<std::string>{"<color=#FF0000>Service</color>: twice",
                                                                        "<color=#00FF00>Service</color>: twice"}));
}

TEST_F(UIDebugLogTest, ShortListsAreAnErrorNotACrash) {
  UIDebugLog* overlay = MakeOverlay([](UIDebugLog& overlay) {
    overlay.colors = {engine::Color(1.0f, 0.0f, 0.0f)};
    overlay.filterImgs.clear();
    overlay.filterToggle.resize(1);
  });
  EXPECT_EQ(log().Count("tovan : UIDebugLog has 1 colours for 2 accepted channels"), 1);
  EXPECT_EQ(log().Count("tovan : UIDebugLog has 0 filter images for 2 accepted channels"), 1);
  EXPECT_EQ(log().Count("tovan : UIDebugLog has 1 filter buttons for 2 accepted channels"), 1);
  // Ads is at index 1, where the shortened list has no colour, so its tag falls back to white.
  UIDebugLog::Log("ads", LogType::Ads);
  EXPECT_EQ(overlay->GetLog(), (std::vector<std::string>{"<color=#FFFFFF>Ads</color>: ads"}));
  // There is no image at index 0, so the click must hide Service without touching one. The Ads
  // line stays visible.
  overlay->filterToggle[0]->Click();
  EXPECT_TRUE(overlay->GetLog().size() == 1u);
}

TEST_F(UIDebugLogTest, LinesOutliveTheirOverlayAndOnlyTheConsoleHearsWithoutOne) {
  // The overlay starts inactive yet still stores the next line.
  UIDebugLog* overlay = MakeOverlay([](UIDebugLog& o) { o.deactivateOnStart = true; });
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  UIDebugLog::Log("kept", LogType::Service);
  // The instance is checked after a frame has run, once the destruction has taken effect.
  engine::Object::Destroy(overlay->gameObject());
  Step();
  EXPECT_EQ(UIDebugLog::Instance(), nullptr);
  // With no overlay to take it, this line isn't stored and the count stays at 1.
  UIDebugLog::Log("console only", LogType::Service);
  EXPECT_EQ(UIDebugLog::logs().size(), 1u);

  MakeOverlay();
  UIDebugLog::Log("new", LogType::Service);
  EXPECT_EQ(UIDebugLog::logs().size(), 2u) << "the lines are shared by every overlay of the process";
}

}  // namespace kerneltest
