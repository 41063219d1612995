// The program's options: what each accepts, the defaults it fills in and the mistakes it refuses.
#include <vector>

#include <gtest/gtest.h>

#include "app/host/CommandLine.h"

namespace tovan::host {
namespace {

// Takes the vector by value so that a test can pass a braced list, which starts at the first
// option, without the program's name.
ParsedCommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLine, NoArgumentsRunTheWindowUntilItCloses) {
  // An empty error means success. Optional fields stay empty rather than zero, so an option left
  // out can be told from one given.
  ParsedCommandLine parsed = Parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_FALSE(parsed.options.frames.has_value());
  EXPECT_FALSE(parsed.options.seed.has_value());
  EXPECT_EQ(parsed.options.dataFolder, "");
  EXPECT_FALSE(parsed.options.PlaysLevels());
}

TEST(CommandLine, ReadsEveryOption) {
  // The -7 after --seed is read as its value although it begins with a dash like an option.
  ParsedCommandLine parsed = Parse({"--headless", "--frames", "120", "--data", "/tmp/x", "--seed", "-7", "--autoplay",
                                    "--levels", "3-12", "--days", "4"});
  ASSERT_EQ(parsed.error, "");
  const HostOptions& options = parsed.options;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.dataFolder, "/tmp/x");
  EXPECT_EQ(options.seed, -7);
  EXPECT_TRUE(options.autoplay);
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(options.levels, (LevelRange{3, 12}));
  EXPECT_EQ(options.days, 4);
  EXPECT_TRUE(options.PlaysLevels());
}

TEST(CommandLine, TheLogShowsWarningsUnlessToldAndQuietKeepsErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    engine::LogLevel level;
  };
  // An explicit --log wins over --quiet: the last case gives both, with --quiet second, and still
  // expects Info. Without --log, --quiet raises the default from Warning to Error.
  const Case cases[] = {
      {{}, engine::LogLevel::Warning},
      {{"--quiet"}, engine::LogLevel::Error},
      {{"-q"}, engine::LogLevel::Error},
      {{"--log", "debug"}, engine::LogLevel::Debug},
      {{"--log", "info", "--quiet"}, engine::LogLevel::Info},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    ParsedCommandLine parsed = Parse(c.arguments);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.ConsoleLevel(), c.level);
  }
  EXPECT_TRUE(Parse({"--version"}).options.version);
}

TEST(CommandLine, LevelsAloneAskForLevelPlay) {
  ParsedCommandLine parsed = Parse({"--levels", "5"});
  ASSERT_EQ(parsed.error, "");
  // A single number is a range of one level: 5 becomes 5 to 5.
  EXPECT_EQ(parsed.options.levels, (LevelRange{5, 5}));
  EXPECT_TRUE(parsed.options.PlaysLevels());
}

TEST(CommandLine, AScreenshotWaitsOneSecondOfFramesUnlessTold) {
  // The default count is filled in only when --frames is missing; the 3 given below is kept.
  EXPECT_EQ(Parse({"--screenshot", "a.png"}).options.frames, kDefaultScreenshotFrames);
  ParsedCommandLine told = Parse({"--screenshot", "a.bmp", "--frames", "3"});
  EXPECT_EQ(told.options.frames, 3);
  EXPECT_EQ(told.options.screenshotPath, "a.bmp");
}

TEST(CommandLine, RefusesMistakesWithAReason) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  // Messages are compared whole, so rewording one means changing it here. A missing value and an
  // unfit one differ: --data alone needs a value, --data with an empty string needs a folder.
  // Numbers must be used up entirely, so 10x fails, and 99999999999, beyond a 32-bit int, is
  // refused like 0 instead of wrapping. The -4 after --levels counts as its value, not as an
  // unknown option.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
      {{"--frames", "10x"}, "--frames needs a whole number of at least 1"},
      {{"--frames", "99999999999"}, "--frames needs a whole number of at least 1"},
      {{"--seed", "one"}, "--seed needs a whole number"},
      {{"--seed", ""}, "--seed needs a whole number"},
      {{"--levels", "0-3"}, "--levels needs a range like 1-10 (levels start at 1)"},
      {{"--levels", "7-3"}, "--levels needs a range like 1-10 (levels start at 1)"},
      {{"--levels", "1-"}, "--levels needs a range like 1-10 (levels start at 1)"},
      {{"--levels", "-4"}, "--levels needs a range like 1-10 (levels start at 1)"},
      {{"--levels", "1-3", "--days", "0"}, "--days needs a whole number of at least 1"},
      {{"--levels", "1-3", "--days", "two"}, "--days needs a whole number of at least 1"},
      {{"--levels", "1-3", "--days"}, "--days needs a value"},
      {{"--headless", "--days", "3"}, "--days needs --levels: the calendar moves between the range's levels"},
      {{"--data", ""}, "--data needs a folder"},
      {{"--data"}, "--data needs a value"},
      {{"--log", "verbose"}, "--log needs error, warning, info or debug"},
      {{"--log"}, "--log needs a value"},
      {{"--headless", "--screenshot", "a.bmp"}, "--screenshot needs the window: leave out --headless"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"headless"}, "unknown option headless"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(Parse(c.arguments).error, c.error);
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  std::string usage = UsageText();
  // The list is kept by hand, so an option added to the parser is checked here only once its name
  // joins it.
  for (const char* option : {"--headless", "--frames", "--screenshot", "--data", "--seed", "--autoplay", "--levels",
                             "--days", "--log", "--quiet", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace tovan::host
