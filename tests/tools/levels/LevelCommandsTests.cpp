// `tovan-levels` over level list files: listing, validating the shipped list and broken ones, and the edits that
// write the list back (or refuse and leave it as it was).
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "game/puzzle/LevelDatabase.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tests/support/EngineFixture.h"
#include "tools/levels/HeadlessBoard.h"
#include "tools/levels/LevelCommands.h"

namespace tovan::levels {
namespace {

// Calls the command line tool inside the test process, with string streams for its output, and
// checks the exit status, the texts and the list file left behind. Input is either the shipped
// list or JSON put together by LevelText and Item, written into the fixture's data folder and
// passed by path; edits meant to succeed work on a copy. Status 0 is success, 1 a well-formed
// command that its file or level defeats, and 2 arguments that cannot be used. Levels are numbered
// from 1 on the command line, items from 0.
const std::string kShippedList = std::string(TOVAN_SOURCE_DIR) + "/assets/LevelDatabase.json";

// Gives the tests one call that turns a command into a status and two texts, and helpers to write
// and read files under the fixture's dataPath().
class LevelCommandsTest : public testkit::EngineFixture {
 protected:
  struct Result {
    int status;
    std::string out;
    std::string err;
  };

  // The arguments start with the command itself, without a program name. The call below needs its
  // levels:: because this member hides the free function of the same name.
  Result Run(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = levels::Run(arguments, out, err);
    return {status, out.str(), err.str()};
  }

  // A failed write is reported but does not stop the test, and the path is returned either way.
  // Two calls with the same name in one test give the same path, so files needed together must
  // have different names.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dataPath() + "/" + name;
    EXPECT_TRUE(engine::Files::WriteAllText(path, text));
    return path;
  }
  // A file that cannot be read gives an empty text, so a comparison with its former content fails
  // instead of the test breaking off.
  std::string Text(const std::string& path) { return engine::Files::ReadAllText(path).value_or(""); }
  // A copy of the shipped list to edit.
  std::string ShippedCopy() { return Write("levels.json", Text(kShippedList)); }
};

// A level record with one item per entry of `items` (type, key, col, row, direction) on road 0.
std::string LevelText(int id, const std::string& items, int moves = 0) {
  // The caller joins the items with commas; an empty string gives a level without items. Time and
  // moves of 0 set no limit, which is why a level with one car and 0 moves still validates.
  return R"({"id":)" + std::to_string(id) + R"(,"time":0,"moves":)" + std::to_string(moves) + R"(,"items":[)" + items +
         R"(],"paths":[],"setting":0})";
}
// Type 0 is a car and type 2 a block, and the key picks the template within the type. Colour and
// path are fixed at 0, so a test that needs another colour replaces it in the finished text.
std::string Item(int type, int key, int col, int row, int direction) {
  return R"({"type":)" + std::to_string(type) + R"(,"key":)" + std::to_string(key) +
         R"(,"color":0,"position":{"col":)" + std::to_string(col) + R"(,"row":)" + std::to_string(row) +
         R"(},"direction":)" + std::to_string(direction) + R"(,"path":0})";
}

TEST_F(LevelCommandsTest, TheShippedListIsListedAndEveryLevelValidates) {
  const Result list = Run({"list", kShippedList});
  EXPECT_EQ(list.status, 0) << list.err;
  // Nine characters are exactly "level 1: ", so nothing may be printed before the first level.
  EXPECT_EQ(list.out.substr(0, 9), "level 1: ");
  // The leading line break ties the match to the start of a line. Level 100 has id 99 because ids
  // start at 0.
  EXPECT_NE(list.out.find("\nlevel 100: id 99, "), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("walker"), std::string::npos);

  const Result validate = Run({"validate", kShippedList});
  EXPECT_EQ(validate.status, 0) << validate.err;
  EXPECT_EQ(validate.err, "");
  EXPECT_NE(validate.out.find(" levels, 0 invalid"), std::string::npos) << validate.out;
}

TEST_F(LevelCommandsTest, ValidateNamesEachBrokenLevel) {
  // The one sound piece that most of the levels below reuse, so what is wrong in them comes from
  // what is added around it.
  const std::string car = Item(0, 0, 10, 15, 0);
  const std::string levels[] = {
      LevelText(0, car),
      LevelText(1, car + "," + Item(0, 0, 10, 16, 1)),
      LevelText(2, Item(0, 7, 10, 15, 0)),
      LevelText(3, ""),
      // Boxed in between two blocks on its own axis.
      LevelText(4, Item(2, 0, 10, 28, 0) + "," + car + "," + Item(2, 0, 10, 2, 0)),
      LevelText(5, car + "," + Item(0, 0, 4, 4, 1), 1),
  };
  std::string list = R"({"startLoopRandomFrom":5,"levels":[)";
  // Compares addresses to find the first element, which gets no comma before it. This works
  // because the loop takes the levels by reference; a copy would never have the address of the
  // array's start.
  for (const std::string& level : levels) list += (&level == levels ? "" : ",") + level;
  const Result result = Run({"validate", Write("broken.json", list + "]}")});
  EXPECT_EQ(result.status, 1);
  // The messages go by position, so id 1 is level 2. That level gets two lines, for the overlap
  // and for the two cars it locks. Level 6 has two cars and one move, so both could leave but not
  // within the limit.
  EXPECT_EQ(result.err,
            "level 2: item 0 (type 0, key 0 at 10/15) overlaps item 1 (type 0, key 0 at 10/16)\n"
            "level 2: 2 of its vehicles can never leave\n"
            "level 3: item 0 (type 0, key 7 at 10/15) has no template\n"
            "level 4: it has no items\n"
            "level 5: 1 of its vehicles can never leave\n"
            "level 6: it cannot be cleared within its limits\n");
  // Counts levels, not messages: six lines above, five invalid levels.
  EXPECT_EQ(result.out, "6 levels, 5 invalid\n");
}

TEST_F(LevelCommandsTest, SaveReplacesOrAppendsAndAnIndexPastTheEndLeavesTheFileAlone) {
  const std::string list = ShippedCopy();
  const std::string before = Text(list);
  const std::string level = Write("level.json", LevelText(99, Item(0, 1, 10, 15, 2)));

  // The list holds 100 levels, so 101 would append and 102 would leave a gap.
  const Result refused = Run({"save", list, "102", level});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "tovan-levels: there is no level 102 (level 101 appends)\n");
  EXPECT_EQ(Text(list), before);

  // From here the order counts: this save appends level 101, add appends level 102, and the save
  // to level 1 replaces, so the total stays at 102.
  EXPECT_EQ(Run({"save", list, "101", level}).status, 0);
  EXPECT_EQ(Run({"add", list, level}).status, 0);
  const Result replaced = Run({"save", list, "1", level});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.out, list + ": 102 levels\n");
  const Result listed = Run({"list", list});
  EXPECT_EQ(listed.out.substr(0, listed.out.find('\n')),
            "level 1: id 99, 1 vehicle, 0 obstacles, no walker, time 0, "
            "moves 0, road 0");
  // The saved level keeps its own id 99 although it stands at 101, and although level 100 has that
  // id already.
  EXPECT_NE(listed.out.find("\nlevel 101: id 99, "), std::string::npos);
}

TEST_F(LevelCommandsTest, RemoveThenPutBackGivesTheFileItWasByteForByte) {
  const std::string list = ShippedCopy();
  const std::string before = Text(list);
  // The ordered type keeps the keys in the order of the file. Plain nlohmann::json would sort them
  // by name, and the text put back could not match.
  const nlohmann::ordered_json last = nlohmann::ordered_json::parse(before)["levels"].back();
  // Takes the last level because add appends; one taken from the middle would come back in another
  // place.
  ASSERT_EQ(Run({"remove", list, "100"}).status, 0);
  const std::string listed = Run({"list", list}).out;
  EXPECT_TRUE(listed.ends_with("\n99 levels\n")) << listed;
  ASSERT_EQ(Run({"add", list, Write("last.json", last.dump())}).status, 0);
  EXPECT_EQ(Text(list), before);

  // The list is back at 100 levels, so 101 is the first number without a level.
  const Result refused = Run({"remove", list, "101"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "tovan-levels: there is no level 101\n");
  EXPECT_EQ(Text(list), before);
}

TEST_F(LevelCommandsTest, RecolourGivesOneVehicleItsColourAndRefusesOneThatIsNotThere) {
  const std::string list = ShippedCopy();
  // Level 3, item 1, colour 3: the level counts from 1 and the item from 0, so this is items[1] of
  // levels[2] in the file.
  ASSERT_EQ(Run({"recolour", list, "3", "1", "3"}).status, 0);
  const nlohmann::ordered_json level = nlohmann::ordered_json::parse(Text(list))["levels"][2];
  // The file holds the colour one higher than the argument, so 3 is stored as 4.
  EXPECT_EQ(level["items"][1]["color"], 4);
  EXPECT_EQ(level["items"][0]["color"], 0);

  const std::string before = Text(list);
  // 40 is a proper number without an item behind it, so the status is 1. The colour -1 and the
  // item 1x below are refused as arguments, with 2.
  EXPECT_EQ(Run({"recolour", list, "3", "40", "3"}).status, 1);
  EXPECT_EQ(Run({"recolour", list, "101", "0", "3"}).err, "tovan-levels: there is no level 101\n");
  EXPECT_EQ(Run({"recolour", list, "3", "0", "-1"}).status, 2);
  EXPECT_EQ(Run({"recolour", list, "3", "1x", "3"}).status, 2);
  EXPECT_EQ(Text(list), before);
}

TEST_F(LevelCommandsTest, EveryShippedLevelBuiltOnTheBoardIsCapturedBackAsItWas) {
  // The command's name comes first in the same vector, then the files, as roundtrip takes several
  // in one call.
  std::vector<std::string> files{"roundtrip", kShippedList};
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TOVAN_SOURCE_DIR) + "/assets/levels"))
    files.push_back(entry.path().string());
  // The command, the shipped list and at least one file from the folder; without this an empty
  // folder would go unnoticed.
  ASSERT_GE(files.size(), 3u);
  const Result result = Run(files);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // The shipped list counts for 100 levels and every further file for one, with 2 taken off for
  // the command and the list. Five entries make 103. A list of another length needs another number
  // here.
  EXPECT_EQ(result.out, std::to_string(100 + files.size() - 2) + " levels, 0 not captured as built\n");
}

TEST_F(LevelCommandsTest, RebuildListsTheBoardAsPlacedAndCaptureWritesItBackKeepingTheRestOfTheLevel) {
  // Id, limits, path and setting all differ from 0, so a capture that dropped one of them would
  // show up below.
  const std::string level = R"({"id":4,"time":90,"moves":12,"items":[)" + Item(0, 1, 10, 15, 3) + "," +
                            Item(2, 0, 20, 5, 0) + "," + Item(0, 0, 4, 20, 1) +
                            R"(],"paths":[{"cols":[1,2],"rows":[3,3]}],"setting":1})";
  const std::string list = Write("levels.json", R"({"startLoopRandomFrom":5,"levels":[)" + level + "]}");

  const Result rebuilt = Run({"rebuild", list, "1"});
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
  // Cells are 0.2 apart, so column 10 and row 15 stand at 2.00 and 3.00, and facing 3 is three
  // quarter turns, 270 degrees.
  EXPECT_NE(rebuilt.out.find("Car0: Car 1 colour 0 at 10/15 facing 3 route 0, standing at (2.00, 3.00) turned "
                             "270.00\n"),
            std::string::npos)
      << rebuilt.out;
  // The third item, yet named Car1: the number counts cars, and the block between them does not
  // use one up.
  EXPECT_NE(rebuilt.out.find("Car1: Car 0 colour 0 at 4/20 facing 1 route 0, standing at (0.80, 4.00) turned 90.00\n"),
            std::string::npos)
      << rebuilt.out;
  EXPECT_NE(rebuilt.out.find(": Blocker 0 colour 0 at 20/5 facing 0 route 0, standing at (4.00, 1.00) turned 0.00\n"),
            std::string::npos)
      << rebuilt.out;
  EXPECT_TRUE(rebuilt.out.ends_with("\n3 objects\n")) << rebuilt.out;

  const std::string out = dataPath() + "/captured.json";
  const Result captured = Run({"capture", list, "1", out});
  EXPECT_EQ(captured.status, 0) << captured.err;
  EXPECT_EQ(captured.out, out + ": 3 items, the board as the level describes it\n");
  std::optional<Mobrix::Level> read = engine::TryParse<Mobrix::Level>(Text(out));
  ASSERT_TRUE(read.has_value());
  const Mobrix::Level original = *engine::TryParse<Mobrix::Level>(level);
  EXPECT_EQ(read->id, 4);
  EXPECT_EQ(read->time, 90);
  EXPECT_EQ(read->moves, 12);
  EXPECT_EQ(read->setting, 1);
  ASSERT_EQ(read->paths.size(), 1u);
  EXPECT_EQ(engine::ToJsonText(read->paths[0]), engine::ToJsonText(original.paths[0]));
  ASSERT_EQ(read->items.size(), 3u);
  // The captured items may come in another sequence than the level's, so each original is looked
  // up by its JSON text. With the count of 3 checked above, nothing extra can slip in.
  std::vector<std::string> items;
  for (const Mobrix::ObjectDescriptor& item : read->items) items.push_back(engine::ToJsonText(item));
  for (const Mobrix::ObjectDescriptor& item : original.items)
    EXPECT_NE(std::find(items.begin(), items.end(), engine::ToJsonText(item)), items.end()) << item.GetString();
}

TEST_F(LevelCommandsTest, TheRoundTripNamesWhatDidNotComeBack) {
  HeadlessBoard board;
  Mobrix::Level level =
      *engine::TryParse<Mobrix::Level>(LevelText(0, Item(0, 0, 10, 15, 0) + "," + Item(0, 9, 4, 4, 1)));
  // The car with key 9 does not come back, and the message describes it in full. The other car
  // does, so it is not named.
  EXPECT_EQ(RoundTrip(board, level),
            std::vector<std::string>{"built Car 9 colour 0 at 4/4 facing 1 route 0, not captured"});
  // Drops the second item, so the same board is used again with a level that comes back whole.
  level.items.resize(1);
  EXPECT_EQ(RoundTrip(board, level), std::vector<std::string>{});
  EXPECT_EQ(board.Objects().size(), 1u) << "each build starts from an empty board";
}

TEST_F(LevelCommandsTest, MalformedCommandsAndFilesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
  };
  const std::string notJson = Write("bad.json", "{levels");
  const std::string wrongType = Write("wrong.json", R"({"levels":[{"id":"seven"}]})");
  std::string colour5 = LevelText(0, Item(0, 0, 10, 15, 0));
  // Replaces nine characters, the length of the quoted name, the colon and one digit. The search
  // must find its text, as replace throws on npos.
  colour5.replace(colour5.find(R"("color":0)"), 9, R"("color":5)");
  std::string outOfPalette = colour5;
  // Starts from the text that already says 5, so it has to look for 5, not 0. The new value is the
  // lowest a 32-bit int can hold.
  outOfPalette.replace(outOfPalette.find(R"("color":5)"), 9, R"("color":-2147483648)");
  // The files are written while this table is built, so they exist before the loop starts. The
  // edits that name the shipped list itself all have arguments that must be refused, while the
  // save with a proper level number gets a copy. x.json need not exist, because the level number
  // is refused before it matters.
  const Case cases[] = {
      {{}, 2, "Usage: tovan-levels"},
      {{"shuffle", kShippedList}, 2, "Usage: tovan-levels"},
      {{"save", kShippedList, "two", "x.json"}, 2, "the level must be a whole number from 1, not two"},
      {{"save", kShippedList, "2x", "x.json"}, 2, "the level must be a whole number from 1, not 2x"},
      {{"remove", kShippedList, "0"}, 2, "the level must be a whole number from 1, not 0"},
      {{"list", dataPath() + "/none.json"}, 1, "cannot read " + dataPath() + "/none.json"},
      {{"list", notJson}, 1, notJson + " is not JSON"},
      {{"validate", wrongType}, 1, wrongType + ": levels[0].id"},
      {{"rebuild", kShippedList, "101"}, 1, "there is no level 101"},
      {{"capture", kShippedList, "-1", dataPath() + "/out.json"}, 2, "the level must be a whole number from 1, not -1"},
      {{"rebuild",
        Write("road.json", R"({"levels":[{"id":0,"items":[)" + Item(0, 0, 10, 15, 0) + R"(],"setting":7}]})"), "1"},
       1,
       "level 1: there is no road 7"},
      {{"roundtrip", notJson}, 1, notJson + " is not JSON"},
      {{"recolour", kShippedList, "1", "0", "4"}, 2, "the colour from 0 to 3"},
      {{"recolour", kShippedList, "1", "0", "2147483647"}, 2, "the colour from 0 to 3"},
      {{"rebuild", Write("colour.json", R"({"levels":[)" + outOfPalette + "]}"), "1"},
       1,
       "level 1: a vehicle has colour -2147483648 of 4"},
      {{"validate", Write("colours.json", R"({"levels":[)" + outOfPalette + "]}")},
       1,
       "level 1: a vehicle has colour -2147483648 of 4"},
      {{"save", ShippedCopy(), "1", Write("colour5.json", colour5)},
       1,
       "cannot be played: a vehicle has colour 5 of 4"},
      {{"list", Write("deep.json", std::string(40, '[') + std::string(40, ']'))},
       1,
       "is not JSON: a text nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    // Looks for a part of the message, so the text around the reason may change without breaking
    // the case.
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace tovan::levels
