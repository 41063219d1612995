// The game save: keys through the remap with the bad-key error, the bounded state history, clearing the moves, the
// deep copy and the stored form.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/GameSave.h"
#include "platform/storage/JsonRecord.h"
#include "tests/game/framework/TileGame.h"
#include "tests/support/EngineFixture.h"

namespace gametest {
namespace {

using Save = tovan::GameSave<tiles::TileState>;

// The marker goes into the column of a single tile, so one number identifies a whole board and a
// history can be compared as a plain list.
tiles::TileState StateOf(int marker) { return tiles::TileState({tiles::Tile{0, 0, -1, marker, 0}}); }

// INT_MIN stands for a null state, so a missing board fails the comparison instead of being
// dereferenced.
int MarkerOf(const tiles::TileState* state) { return state ? state->tiles.at(0).col : INT_MIN; }

std::vector<int> Markers(const Save& save) {
  std::vector<int> markers;
  for (const tiles::TileState& state : save.states) markers.push_back(state.tiles.at(0).col);
  return markers;
}

class GameSaveTest : public testkit::EngineFixture {};

}  // namespace

TEST_F(GameSaveTest, KeysReadAndWriteThroughTheRemapAndABadKeyIsLoggedAndHarmless) {
  // The remap is indexed by key and gives a position in the values: key 0 goes to position 2, key
  // 1 to position 0 and key 2 to position 1. Set(1, 7) therefore changes the first value, not the
  // second.
  Save save({2, 0, 1}, {10, 20, 30});
  EXPECT_EQ(save.Get(0), 30) << "key 0 sits at position 2";
  save.Set(1, 7);
  EXPECT_EQ(save.properties, (std::vector<int>{7, 20, 30}));
  save.SetBool(2, true);
  EXPECT_TRUE(save.GetBool(2));
  save.Set(2, 2);
  EXPECT_FALSE(save.GetBool(2)) << "only exactly 1 reads true";

  // Keys outside the remap, and a damaged remap pointing outside the values.
  Save damaged({0, 5, -3}, {1, 2, 3});
  // Keys -1, 3 and INT_MAX miss the three-entry remap itself, while 1 and 2 are valid keys that
  // lead to positions 5 and -3. Both the key and the position it maps to need a range check.
  for (int key : {-1, 3, INT_MAX, 1, 2}) {
    // Clearing here limits the expected count of 2 to this key's Get and Set.
    log().Clear();
    EXPECT_EQ(damaged.Get(key), 0) << key;
    damaged.Set(key, 99);
    EXPECT_EQ(damaged.properties, (std::vector<int>{1, 2, 3})) << key;
    EXPECT_EQ(log().Count("not valid,dirty,only for safe production"), 2) << key;
  }
}

TEST_F(GameSaveTest, TheHistoryKeepsAtMostMaxStateDroppingTheOldest) {
  Save save = Save::FromKeys({0, 1, 2}, 5);
  EXPECT_EQ(save.properties, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(save.remap, (std::vector<int>{0, 1, 2}));
  for (int i = 1; i <= 5; ++i) save.AddState(StateOf(i));
  EXPECT_EQ(Markers(save), (std::vector<int>{1, 2, 3, 4, 5}));
  save.AddState(StateOf(6));
  EXPECT_EQ(Markers(save), (std::vector<int>{2, 3, 4, 5, 6})) << "the start board is no longer held";
  // The first state is the oldest one still held, so it moves from marker 1 to marker 2 once the
  // sixth state arrives.
  EXPECT_EQ(MarkerOf(save.FirstState()), 2);
  EXPECT_EQ(MarkerOf(save.GetLastState()), 6);

  // With room for one state, each addition replaces the only entry.
  Save one = Save::FromKeys({0}, 1);
  one.AddState(StateOf(1));
  one.AddState(StateOf(2));
  EXPECT_EQ(Markers(one), (std::vector<int>{2}));
}

TEST_F(GameSaveTest, TakeOutLastStateNeverRemovesTheFirst) {
  Save save = Save::FromKeys({0}, 5);
  EXPECT_EQ(save.TakeOutLastState(), nullptr) << "an empty history gives none";
  EXPECT_EQ(save.GetLastState(), nullptr);
  EXPECT_EQ(save.FirstState(), nullptr);
  save.AddState(StateOf(1));
  EXPECT_EQ(MarkerOf(save.TakeOutLastState()), 1);
  EXPECT_EQ(save.Count(), 1) << "a one-state history keeps its state";
  save.AddState(StateOf(2));
  save.AddState(StateOf(3));
  // From 1, 2, 3 each call drops the last state and returns the one that is then last: 3 goes and
  // 2 is returned, 2 goes and 1 is returned, then 1 stays and is returned again.
  EXPECT_EQ(MarkerOf(save.TakeOutLastState()), 2);
  EXPECT_EQ(MarkerOf(save.TakeOutLastState()), 1);
  EXPECT_EQ(MarkerOf(save.TakeOutLastState()), 1);
  EXPECT_EQ(save.Count(), 1);
}

TEST_F(GameSaveTest, ClearMovesKeepsTheFirstOrStartsAgainFromTheGivenState) {
  Save save = Save::FromKeys({0}, 5);
  save.ClearMoves();
  EXPECT_EQ(save.Count(), 0) << "nothing to clear";
  for (int i = 1; i <= 4; ++i) save.AddState(StateOf(i));
  save.ClearMoves();
  EXPECT_EQ(Markers(save), (std::vector<int>{1}));
  // A given state replaces even the first one, which the call without an argument keeps.
  save.ClearMoves(StateOf(9));
  EXPECT_EQ(Markers(save), (std::vector<int>{9}));
  Save empty = Save::FromKeys({0}, 5);
  empty.ClearMoves(StateOf(4));
  EXPECT_EQ(Markers(empty), (std::vector<int>{4}));
}

TEST_F(GameSaveTest, CloneIsDeep) {
  Save save({1, 0}, {5, 6});
  save.continued = 2;
  save.won = true;
  save.maxState = 3;
  save.AddState(StateOf(1));
  Save copy = save.Clone();
  // The original is changed after the copy at each depth, down to a tile inside a state, so any
  // shared storage would show in the copy.
  save.properties[0] = 50;
  save.remap[0] = 0;
  save.states[0].tiles[0].col = 77;
  save.continued = 0;
  EXPECT_EQ(copy.properties, (std::vector<int>{5, 6}));
  EXPECT_EQ(copy.remap, (std::vector<int>{1, 0}));
  EXPECT_EQ(Markers(copy), (std::vector<int>{1}));
  EXPECT_EQ(copy.continued, 2);
  EXPECT_TRUE(copy.won);
  EXPECT_EQ(copy.maxState, 3);
}

TEST_F(GameSaveTest, TheStoredFormKeepsEveryFieldInOrderAndReadsBack) {
  Save save({0, 1}, {4, 9});
  save.continued = 1;
  save.won = true;
  save.AddState(StateOf(3));
  // Comparing the exact text makes a renamed or reordered field fail. The maxState of 5 is the
  // default, since this test never sets it.
  const std::string text = engine::ToJsonText(save);
  EXPECT_EQ(text, R"({"remap":[0,1],"properties":[4,9],"continued":1,"won":true,"maxState":5,)"
                  R"("states":[{"tiles":[{"type":0,"dir":0,"path":-1,"col":3,"row":0}]}]})");
  std::optional<Save> back = engine::TryParse<Save>(text);
  ASSERT_TRUE(back);
  // Writing the parsed save out again compares all stored fields at once.
  EXPECT_EQ(engine::ToJsonText(*back), text);
}

}  // namespace gametest
