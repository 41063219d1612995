// The developer programs as a person runs them: help and version on standard output, numbers read strictly, the
// same words for the same things; and the format check.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::tools {
namespace {

using host::testing::ProgramRun;

// Runs the built command-line tools as separate processes and judges them by exit status and by
// what lands on each output stream. The level tools are checked for help, strict number reading
// and matching counts on the shipped level database; the format check is run on small sources
// written to a temporary folder. Failures print the run's output, and the loops add a trace naming
// the case.
TEST(ToolPrograms, HelpAndVersionGoToStandardOutput) {
  for (const std::string program : {TOVAN_LEVELGEN, TOVAN_LEVELS}) {
    SCOPED_TRACE(program);
    const ProgramRun help = ProgramRun::OfProgram(program, {"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(help.standardOutput.rfind("Usage: tovan-", 0), 0u) << help.output;
    EXPECT_EQ(help.standardError, "");
    const ProgramRun version = ProgramRun::OfProgram(program, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.standardOutput.find("tovan-level"), std::string::npos) << version.output;
    EXPECT_EQ(version.standardError, "");
  }
}

TEST(ToolPrograms, TheLevelGeneratorRefusesNumbersItCannotReadWhole) {
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  // The numbers fail for different reasons: trailing text, a negative sign and a value too large.
  // Each message must repeat the argument as typed; an unknown option gets the usage text instead.
  const Case cases[] = {
      {{"--out", "x.json", "--count", "5x"}, "--count needs a whole number of 0 or more, not 5x"},
      {{"--out", "x.json", "--seed", "-1"}, "--seed needs a whole number of 0 or more, not -1"},
      {{"--out", "x.json", "--seed", "99999999999"}, "--seed needs a whole number of 0 or more, not 99999999999"},
      {{"--bogus"}, "Usage: tovan-levelgen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ProgramRun run = ProgramRun::OfProgram(TOVAN_LEVELGEN, c.arguments);
    EXPECT_EQ(run.status, 2);
    // Refusals belong on standard error alone, so a script reading the output never takes a
    // message for data.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_NE(run.standardError.find(c.says), std::string::npos) << run.output;
  }
}

TEST(ToolPrograms, BothCountLevelsFromOneAndAgreeOnTheirWords) {
  const ProgramRun listed =
      ProgramRun::OfProgram(TOVAN_LEVELS, {"list", TOVAN_SOURCE_DIR "/assets/LevelDatabase.json"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  // The position counts from 1 while the id of the same level is 0, so the two must not be mixed
  // up.
  EXPECT_EQ(listed.standardOutput.rfind("level 1: id 0, 3 vehicles, 0 obstacles, ", 0), 0u) << listed.output;
  const ProgramRun checked =
      ProgramRun::OfProgram(TOVAN_LEVELGEN, {"--check", TOVAN_SOURCE_DIR "/assets/LevelDatabase.json"}, {}, 120);
  ASSERT_EQ(checked.status, 0) << checked.output;
  // The check's table counts levels from 1 too: its first row is level 1, with its 3 vehicles and no obstacle.
  const std::string firstRow = checked.standardOutput.substr(checked.standardOutput.find('\n') + 1, 27);
  EXPECT_EQ(checked.standardOutput.rfind("level vehicles obstacles ", 0), 0u) << checked.output;
  EXPECT_EQ(firstRow, "    1        3         0   ") << checked.output;
  for (const ProgramRun* run : {&listed, &checked}) {
    // A count of one needs the singular noun. The leading space keeps 11 or 21 from matching.
    EXPECT_EQ(run->standardOutput.find(" 1 obstacles"), std::string::npos);
    EXPECT_EQ(run->standardOutput.find(" 1 vehicles"), std::string::npos);
  }
}

TEST(ToolPrograms, TheFormatCheckPassesAFormattedFileAndNamesOneThatIsNot) {
  struct Case {
    const char* text;
    int status;
  };
  // The third text is spaced normally but its includes are out of order, so the check must cover
  // include order as well.
  const Case cases[] = {
      {"int main() { return 0; }\n", 0},
      {"int  main( ) {return 0;}\n", 1},
      {"#include <vector>\n#include <gtest/gtest.h>\n#include <algorithm>\n", 1},
  };
  host::testing::TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = folder / "source.cpp";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // program starts; opening it again replaces the previous case's text.
    std::ofstream(file) << c.text;
    const ProgramRun run = ProgramRun::OfProgram(TOVAN_SOURCE_DIR "/tools/check-format", {file});
    EXPECT_EQ(run.status, c.status) << run.output;
    // Holds both ways: the file is named when the status is 1 and not named when it is 0.
    EXPECT_EQ(run.output.find(file + " is not formatted") != std::string::npos, c.status == 1) << run.output;
  }
}

}  // namespace
}  // namespace tovan::tools
