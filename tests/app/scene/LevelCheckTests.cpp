// LevelCheck: every field of a level the board reads is held to what the board's templates, palette and roads
// offer, whatever the level's source; a saved board is held to the same rules.
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/LevelCheck.h"

namespace Mobrix {
namespace {

/// A level the board plays: two vehicles and a walker on route 1, on road 0.
Level Playable() {
  // The road is left at its default, so a case that needs another road sets `setting` itself.
  Level level;
  // The second vehicle sits at the upper edge of what is accepted: its key 2 and colour 4 pass,
  // while key 3 and colour 5 are refused below.
  level.items = {ObjectDescriptor(ObjectType::Car, 0, 0, tovan::Point(15, 7), 2, 0),
                 ObjectDescriptor(ObjectType::Car, 2, 4, tovan::Point(8, 21), 1, 0),
                 ObjectDescriptor(ObjectType::Human, 0, 0, tovan::Point(10, 10), 0, 1)};
  // Two points, 10/10 and 12/10, held as parallel lists that must stay equally long. The walker's
  // path 1 names this first route, so routes count from 1.
  tovan::ArrayPoint route;
  route.cols = {10, 12};
  route.rows = {10, 10};
  level.paths = {route};
  return level;
}

TEST(LevelCheck, EveryFieldTheBoardReadsIsHeldToWhatTheBoardOffers) {
  struct Case {
    const char* name;
    std::function<void(Level&)> edit;
    std::string problem;
  };
  // Each row spoils one field of the playable level and expects the exact message, with the
  // refused value in it. The INT_MIN and INT_MAX rows hold the check to refusing a value before
  // any arithmetic or lookup relies on it.
  const Case cases[] = {
      {"playable", [](Level&) {}, ""},
      {"colour 5", [](Level& l) { l.items[0].color = 5; }, "a vehicle has colour 5 of 4"},
      {"colour -1", [](Level& l) { l.items[0].color = -1; }, "a vehicle has colour -1 of 4"},
      {"colour INT_MIN", [](Level& l) { l.items[1].color = INT_MIN; }, "a vehicle has colour -2147483648 of 4"},
      {"colour INT_MAX", [](Level& l) { l.items[1].color = INT_MAX; }, "a vehicle has colour 2147483647 of 4"},
      {"no items", [](Level& l) { l.items.clear(); }, "it has no items"},
      {"vehicle key 3", [](Level& l) { l.items[0].key = 3; }, "an item has no template (type 0, key 3)"},
      {"key INT_MIN", [](Level& l) { l.items[0].key = INT_MIN; }, "an item has no template (type 0, key -2147483648)"},
      {"unknown type", [](Level& l) { l.items[0].type = static_cast<ObjectType>(9); },
       "an item has no template (type 9, key 0)"},
      {"direction 4", [](Level& l) { l.items[0].direction = 4; }, "an item faces direction 4"},
      {"off the board", [](Level& l) { l.items[0].position = tovan::Point(INT_MAX, 7); },
       "an item stands off the board at 2147483647/7"},
      {"route 2 of 1", [](Level& l) { l.items[2].path = 2; }, "an item walks route 2 of 1"},
      {"route uneven", [](Level& l) { l.paths[0].rows.pop_back(); }, "a route has 2 columns and 1 rows"},
      {"route off the board", [](Level& l) { l.paths[0].cols[1] = -1000; }, "a route leaves the board at -1000/10"},
      {"road INT_MIN", [](Level& l) { l.setting = INT_MIN; }, "the board has no road -2147483648"},
  };
  // Every case edits its own fresh level, so one row's fault can't hide the next row's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level = Playable();
    c.edit(level);
    EXPECT_EQ(LevelCheck::WhyNotPlayable(level), c.problem);
  }
}

TEST(LevelCheck, ASavedBoardIsHeldToTheRulesOfItsLevel) {
  const Level level = Playable();
  // The state has its own objects and the level is const, so the colour fault below exists in the
  // saved board alone.
  BoardState state(level.items);
  EXPECT_EQ(LevelCheck::WhyNotPlayable(state, level), "");
  state.objects[1].color = 5;
  EXPECT_EQ(LevelCheck::WhyNotPlayable(state, level), "a vehicle has colour 5 of 4");
  state.objects.clear();
  EXPECT_EQ(LevelCheck::WhyNotPlayable(state, level), "it has no items");
  // Here the saved objects are fine and only the level's road is wrong: the road is judged from
  // the level, the items from the state.
  Level unplayable = level;
  unplayable.setting = 99;
  EXPECT_EQ(LevelCheck::WhyNotPlayable(BoardState(level.items), unplayable), "the board has no road 99");
}

}  // namespace
}  // namespace Mobrix
