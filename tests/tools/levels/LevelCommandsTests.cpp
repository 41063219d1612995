// `tovan-levels` over level list files: listing, validating the shipped list and broken ones, and the edits that
// write the list back (or refuse and leave it as it was).
#include "tools/levels/LevelCommands.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace tovan::levels {
namespace {

const std::string kShippedList = std::string(TOVAN_SOURCE_DIR) + "/assets/LevelDatabase.json";

class LevelCommandsTest : public testkit::EngineFixture {
 protected:
  struct Result {
    int status;
    std::string out;
    std::string err;
  };

  Result Run(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = levels::Run(arguments, out, err);
    return {status, out.str(), err.str()};
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dataPath() + "/" + name;
    EXPECT_TRUE(engine::Files::WriteAllText(path, text));
    return path;
  }
  std::string Text(const std::string& path) { return engine::Files::ReadAllText(path).value_or(""); }
  // A copy of the shipped list to edit.
  std::string ShippedCopy() { return Write("levels.json", Text(kShippedList)); }
};

// A level record with one item per entry of `items` (type, key, col, row, direction) on road 0.
std::string LevelText(int id, const std::string& items, int moves = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"time":0,"moves":)" + std::to_string(moves) + R"(,"items":[)" +
         items + R"(],"paths":[],"setting":0})";
}
std::string Item(int type, int key, int col, int row, int direction) {
  return R"({"type":)" + std::to_string(type) + R"(,"key":)" + std::to_string(key) +
         R"(,"color":0,"position":{"col":)" + std::to_string(col) + R"(,"row":)" + std::to_string(row) +
         R"(},"direction":)" + std::to_string(direction) + R"(,"path":0})";
}

TEST_F(LevelCommandsTest, TheShippedListIsListedAndEveryLevelValidates) {
  const Result list = Run({"list", kShippedList});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out.substr(0, 3), "0: ");
  EXPECT_NE(list.out.find("\n29: id 29, "), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("walker"), std::string::npos);

  const Result validate = Run({"validate", kShippedList});
  EXPECT_EQ(validate.status, 0) << validate.err;
  EXPECT_EQ(validate.err, "");
  EXPECT_NE(validate.out.find(" levels, 0 invalid"), std::string::npos) << validate.out;
}

TEST_F(LevelCommandsTest, ValidateNamesEachBrokenLevel) {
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
  for (const std::string& level : levels) list += (&level == levels ? "" : ",") + level;
  const Result result = Run({"validate", Write("broken.json", list + "]}")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "level 1: item 0 (type 0, key 0 at 10/15) overlaps item 1 (type 0, key 0 at 10/16)\n"
            "level 1: 2 of its vehicles can never leave\n"
            "level 2: item 0 (type 0, key 7 at 10/15) has no template\n"
            "level 3: it has no items\n"
            "level 4: 1 of its vehicles can never leave\n"
            "level 5: it cannot be cleared within its limits\n");
  EXPECT_EQ(result.out, "6 levels, 5 invalid\n");
}

TEST_F(LevelCommandsTest, SaveReplacesOrAppendsAndAnIndexPastTheEndLeavesTheFileAlone) {
  const std::string list = ShippedCopy();
  const std::string before = Text(list);
  const std::string level = Write("level.json", LevelText(99, Item(0, 1, 10, 15, 2)));

  const Result refused = Run({"save", list, "31", level});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(log().Problems(),
            std::vector<std::string>{"SaveLevel: index 31 is outside the list of 30 levels (use 30 to append)"});
  EXPECT_EQ(Text(list), before);

  EXPECT_EQ(Run({"save", list, "30", level}).status, 0);
  EXPECT_EQ(Run({"add", list, level}).status, 0);
  const Result replaced = Run({"save", list, "0", level});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.out, list + ": 32 levels\n");
  const Result listed = Run({"list", list});
  EXPECT_EQ(listed.out.substr(0, listed.out.find('\n')), "0: id 99, 1 vehicles, 0 obstacles, no walker, time 0, "
                                                         "moves 0, road 0");
  EXPECT_NE(listed.out.find("\n31: id 99, "), std::string::npos);
}

TEST_F(LevelCommandsTest, RemoveThenPutBackGivesTheFileItWasByteForByte) {
  const std::string list = ShippedCopy();
  const std::string before = Text(list);
  const nlohmann::ordered_json last = nlohmann::ordered_json::parse(before)["levels"].back();
  ASSERT_EQ(Run({"remove", list, "29"}).status, 0);
  const std::string listed = Run({"list", list}).out;
  EXPECT_TRUE(listed.ends_with("\n29 levels\n")) << listed;
  ASSERT_EQ(Run({"add", list, Write("last.json", last.dump())}).status, 0);
  EXPECT_EQ(Text(list), before);

  EXPECT_EQ(Run({"remove", list, "30"}).status, 1);
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"RemoveLevel: index 30 is outside the list of 30 levels"});
}

TEST_F(LevelCommandsTest, RecolourGivesOneVehicleItsColourAndRefusesOneThatIsNotThere) {
  const std::string list = ShippedCopy();
  ASSERT_EQ(Run({"recolour", list, "2", "1", "3"}).status, 0);
  const nlohmann::ordered_json level = nlohmann::ordered_json::parse(Text(list))["levels"][2];
  EXPECT_EQ(level["items"][1]["color"], 4);
  EXPECT_EQ(level["items"][0]["color"], 0);

  const std::string before = Text(list);
  EXPECT_EQ(Run({"recolour", list, "2", "40", "3"}).status, 1);
  EXPECT_EQ(Run({"recolour", list, "99", "0", "3"}).err, "tovan-levels: there is no level 99\n");
  EXPECT_EQ(Run({"recolour", list, "2", "0", "-1"}).status, 2);
  EXPECT_EQ(Text(list), before);
}

TEST_F(LevelCommandsTest, MalformedCommandsAndFilesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
  };
  const std::string notJson = Write("bad.json", "{levels");
  const std::string wrongType = Write("wrong.json", R"({"levels":[{"id":"seven"}]})");
  const Case cases[] = {
      {{}, 2, "Usage: tovan-levels"},
      {{"shuffle", kShippedList}, 2, "Usage: tovan-levels"},
      {{"save", kShippedList, "two", "x.json"}, 2, "the index must be a whole number, not two"},
      {{"list", dataPath() + "/none.json"}, 1, "cannot read " + dataPath() + "/none.json"},
      {{"list", notJson}, 1, notJson + " is not JSON"},
      {{"validate", wrongType}, 1, wrongType + ": levels[0].id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace tovan::levels
