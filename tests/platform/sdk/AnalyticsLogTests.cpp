// The simulated analytics' event log in the data folder: one line per event in a stable text form that no text can
// break, kept across relaunches, following the data folder, and a folder that cannot take it named once.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/sdk/Analytics.h"
#include "tests/support/EngineFixture.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;
using sdk::Analytics;
using sdk::Parameter;

class AnalyticsLog : public testkit::EngineFixture {
 protected:
  std::string LogText(const fs::path& folder) const {
    std::ostringstream text;
    text << std::ifstream(folder / Analytics::kLogFileName, std::ios::binary).rdbuf();
    return text.str();
  }
  std::string LogText() const { return LogText(dataPath()); }
};

TEST_F(AnalyticsLog, EachEventIsOneLineOfItsNameAndTypedParametersInOrder) {
  struct Case {
    std::string name;
    std::vector<Parameter> parameters;
    std::string line;
  };
  const Case cases[] = {
      {"app_open", {}, "app_open"},
      {"level_start",
       {Parameter::Integer("level", 12), Parameter::Integer("coins", -40), Parameter::Text("mode", "normal")},
       "level_start level=12 coins=-40 mode=\"normal\""},
      // Doubles in their shortest exact form; a whole one keeps a point so it does not read as an integer.
      {"level_end",
       {Parameter::Double("time", 17.25), Parameter::Double("whole", 3.0), Parameter::Double("tiny", 1e-7),
        Parameter::Double("third", 1.0 / 3.0)},
       "level_end time=17.25 whole=3.0 tiny=1e-07 third=0.3333333333333333"},
      // No text can end the line early or close its quotes.
      {"said",
       {Parameter::Text("text", "a \"quote\", a \\ and\nnext line\x01"), Parameter::Text("empty", "")},
       "said text=\"a \\\"quote\\\", a \\\\ and\\nnext line\\x01\" empty=\"\""},
      {"odd\nname", {Parameter::Integer("odd\rkey", 1)}, "odd\\nname odd\\x0dkey=1"},
  };
  std::string expected;
  for (const Case& c : cases) {
    Analytics::LogEvent(c.name, c.parameters);
    expected += c.line + "\n";
  }
  EXPECT_EQ(LogText(), expected);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(AnalyticsLog, ARelaunchGoesOnWithTheSameLogAndAnotherDataFolderGetsItsOwn) {
  Analytics::LogEvent("first", std::vector{Parameter::Integer("n", 1)});
  Relaunch();
  Analytics::LogEvent("second");
  EXPECT_EQ(LogText(), "first n=1\nsecond\n");

  const fs::path other = fs::path(dataPath()) / "other";
  fs::create_directory(other);
  engine::Application::SetPersistentDataPath(other.string());
  Analytics::LogEvent("third");
  EXPECT_EQ(LogText(other), "third\n");
  EXPECT_EQ(LogText(), "first n=1\nsecond\n");
  // The events are still recorded for the game's own checks.
  EXPECT_EQ(Analytics::EventNames(), (std::vector<std::string>{"second", "third"}));
}

TEST_F(AnalyticsLog, AFolderThatCannotTakeTheLogIsNamedOnceAndTheEventsStillCount) {
  const fs::path blocked = fs::path(dataPath()) / "blocked";
  std::ofstream(blocked) << "a file, not a folder";
  engine::Application::SetPersistentDataPath(blocked.string());
  for (int i = 0; i < 3; ++i) Analytics::LogEvent("lost");
  const std::string path = (blocked / Analytics::kLogFileName).string();
  EXPECT_EQ(log().Problems(),
            (std::vector<std::string>{"Analytics: could not open the event log " + path + " (Not a directory)"}));
  EXPECT_EQ(Analytics::EventsNamed("lost").size(), 3u);
}

TEST_F(AnalyticsLog, WithoutADataFolderNothingIsWritten) {
  engine::Application::SetPersistentDataPath("");
  Analytics::LogEvent("nowhere");
  EXPECT_TRUE(log().Problems().empty());
  EXPECT_FALSE(fs::exists(fs::path(dataPath()) / Analytics::kLogFileName));
  EXPECT_EQ(Analytics::EventNames(), std::vector<std::string>{"nowhere"});
}

}  // namespace
}  // namespace sdktest
