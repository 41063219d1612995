// The generator's curve and the shipped level list: every level is sound and clears within its limits, the
// difficulty rises, and the files read back as they were written.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelJson.h"

namespace tovan::levelgen {
namespace {

// Reads the level list from the assets folder into boards, solves them and holds their scores,
// waves, limits and knots against the rules the generator works by. The shipped tests each read
// the file again, so they share nothing but this path. The generator tests go the other way: a
// plan and a seed make a level, which the same solver checks and which then goes through JSON and
// back. Indexes start at 0 in the code, while several failure messages print index + 1.
const std::string kShippedList = std::string(TOVAN_SOURCE_DIR) + "/assets/LevelDatabase.json";

int CountOf(const Board& board, ObjectType type) {
  return static_cast<int>(
      std::count_if(board.pieces.begin(), board.pieces.end(), [&](const Piece& p) { return p.type == type; }));
}

TEST(ShippedLevels, EveryLevelIsSoundAndClearsWithinItsLimits) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(kShippedList, errors);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  // An empty list would skip the loop below and leave its checks unmade, so the test stops here if
  // the list is short.
  ASSERT_GE(levels.size(), 30u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const ReadLevel& level = levels[i];
    SCOPED_TRACE("level id " + std::to_string(level.id));
    EXPECT_EQ(level.id, static_cast<int>(i)) << "ids are the level numbers the game looks up";
    EXPECT_EQ(Problems(level.board), std::vector<std::string>{});
    const Solution solution = Solve(level.board);
    // Compared with an empty list, not by size, so that a failure prints the indexes of the pieces
    // that cannot leave.
    EXPECT_EQ(solution.stuck, std::vector<int>{});
    EXPECT_TRUE(WithinLimits(level.board, solution, level.time, level.moves))
        << "moves " << level.moves << ", time " << level.time << ", needs " << solution.order.size()
        << " moves and about " << EstimateSeconds(level.board, solution) << " s";
  }
}

TEST(ShippedLevels, DifficultyRisesAlongTheList) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(kShippedList, errors);
  // Has to stop the test, not just report: front() and back() are undefined on an empty vector.
  ASSERT_GE(levels.size(), 30u);
  const ReadLevel& first = levels.front();
  const ReadLevel& last = levels.back();
  EXPECT_LT(CountOf(first.board, ObjectType::Car), CountOf(last.board, ObjectType::Car));
  EXPECT_LT(Solve(first.board).waves, Solve(last.board).waves);
  // Neither count can be negative, so a sum of 0 proves that both are 0.
  EXPECT_EQ(CountOf(first.board, ObjectType::Blocker) + CountOf(first.board, ObjectType::TrashBin), 0);
  // A time of 0 sets no limit, so the first level runs without a clock.
  EXPECT_EQ(first.time, 0);
  EXPECT_GT(last.time, 0);
  EXPECT_GT(last.moves, 0);
  // The walker arrives at the sixth level and stays.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Index 5 is the sixth level. From there the count must be exactly 1, so a second walker fails
    // as well as a missing one.
    EXPECT_EQ(CountOf(levels[i].board, ObjectType::Human), i >= 5 ? 1 : 0) << "level id " << i;
  }
}

TEST(ShippedLevels, AHundredLevelsRiseWithBreathersEveryFifthHarderAndTheWalkerATrapInAThird) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(kShippedList, errors);
  ASSERT_GE(levels.size(), 100u);
  std::vector<Difficulty> measured;
  std::vector<float> scores;
  for (const ReadLevel& level : levels) {
    // The measures depend on the limits too, so the level's own time and moves go in. Both vectors
    // stay parallel to the list: entry i belongs to level i + 1.
    measured.push_back(Measure(level.board, Solve(level.board), level.time, level.moves));
    scores.push_back(measured.back().score);
  }
  EXPECT_EQ(RuleBreaks(scores), std::vector<std::string>{});
  // Rising: each twenty levels measure harder on the whole than the twenty before them.
  const auto mean = [&](std::size_t from) {
    float sum = 0.0f;
    for (std::size_t i = from; i < from + 20; ++i) sum += scores[i];
    return sum / 20.0f;
  };
  // Starts at 20 because mean(from - 20) needs a full block before it. A last block of fewer than
  // twenty is left out: with 110 levels the last comparison is 81 to 100 against 61 to 80.
  for (std::size_t from = 20; from + 20 <= scores.size(); from += 20)
    EXPECT_GT(mean(from), mean(from - 20)) << "levels " << from + 1 << " to " << from + 20;
  // With breathers: the level after a fifth one is easier than it.
  for (std::size_t i = 5; i < scores.size(); i += 5) EXPECT_LT(scores[i], scores[i - 1]) << "level " << i + 1;
  // The walker is a hazard: in at least a third of the levels from the sixth on the hint's first way out, sent at
  // once, runs into her, and some vehicles must wait to cross her way.
  int trapped = 0, crossings = 0;
  for (std::size_t i = 5; i < measured.size(); ++i) {
    trapped += measured[i].firstMoveHits ? 1 : 0;
    crossings += measured[i].crossings;
  }
  // A third without division, so nothing is rounded away: with 100 levels, 95 count, and 32 traps
  // pass (96) where 31 fail (93).
  EXPECT_GE(3 * trapped, static_cast<int>(measured.size()) - 5);
  // Summed over the levels from the sixth on but held against the whole list, so they average more
  // than one crossing each.
  EXPECT_GT(crossings, static_cast<int>(measured.size()));
}

// Whether some vehicle stays shut in, both ways, whichever single other vehicle has left: it needs two others gone.
bool SomeVehicleNeedsTwoOthersGone(const Board& board) {
  const std::size_t count = board.pieces.size();
  const auto isCar = [&](std::size_t i) { return board.pieces[i].type == ObjectType::Car; };
  for (std::size_t car = 0; car < count; ++car) {
    if (!isCar(car)) continue;
    bool shut = true;
    // Tries the other vehicles one at a time and stops at the first whose leaving opens a way out,
    // since this vehicle then needs just that one gone.
    for (std::size_t other = 0; other < count && shut; ++other) {
      if (other == car || !isCar(other)) continue;
      std::vector<bool> gone(count, false);
      gone[other] = true;
      const int facing = board.pieces[car].direction;
      const int index = static_cast<int>(car);
      // Both ways must stay shut; a free way backwards counts as a way out.
      shut = !CanDepart(board, gone, index, facing) && !CanDepart(board, gone, index, Reverse(facing));
    }
    if (shut) return true;
  }
  return false;
}

TEST(ShippedLevels, OrderMattersFromLevelThirteen) {
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(kShippedList, errors);
  ASSERT_GE(levels.size(), 100u);
  int knots = 0;
  for (std::size_t i = 12; i < levels.size(); ++i) {
    // The kind of knot comes from the plan, not from the board, so the shipped list must match the
    // plan for a list of its own length. Index 12 is level 13.
    const KnotKind knot = PlanFor(static_cast<int>(i), static_cast<int>(levels.size())).knot;
    if (knot == KnotKind::None) continue;
    SCOPED_TRACE("level " + std::to_string(i + 1));
    if (knot == KnotKind::Lock) {
      EXPECT_TRUE(SomeVehicleNeedsTwoOthersGone(levels[i].board));
    } else {
      // The four vehicles of a ring leave in four waves of one; other vehicles on the board may
      // add waves, hence at least 4.
      EXPECT_GE(Solve(levels[i].board).waves, 4) << "a ring opens one vehicle at a time";
    }
    ++knots;
  }
  // Keeps the test from passing on a plan that lays few knots or none.
  EXPECT_GE(knots, 30);
}

// Five is the shortest list with a fifth level to compare. In the ten scores written out by hand,
// 5 beats 4 and passes, while the last 9 only equals the 9 at level 7 and is reported.
TEST(LevelGenerator, AListHoldsEveryFifthLevelHarderThanTheFourBeforeIt) {
  std::vector<std::string> errors;
  const std::vector<GeneratedLevel> levels = GenerateList(5, 11, errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(levels.size(), 5u);
  std::vector<float> scores;
  for (const GeneratedLevel& level : levels) scores.push_back(level.difficulty.score);
  EXPECT_EQ(RuleBreaks(scores), std::vector<std::string>{});
  // The rule itself: a fifth level that only equals the best of the four before it breaks it.
  EXPECT_EQ(RuleBreaks({1, 2, 3, 4, 5, 1, 9, 1, 1, 9}),
            std::vector<std::string>{"level 10 scores 9.0, not above the four before it (up to 9.0)"});
}

TEST(LevelGenerator, EveryPlannedLevelIsProvenAndSurvivesItsFile) {
  constexpr int kCount = 30;
  // Samples the first and last levels of the plan and two between them, one of which is the level
  // where the walker arrives.
  for (int index : {0, 5, 14, 29}) {
    SCOPED_TRACE("level " + std::to_string(index));
    const std::optional<GeneratedLevel> level = Generate(PlanFor(index, kCount), 77);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(CountOf(level->board, ObjectType::Car), level->plan.cars);
    EXPECT_TRUE(WithinLimits(level->board, level->solution, level->time, level->moves));

    ReadLevel read;
    std::string error;
    // Dumps to text and parses again, so the level passes through the same form it has in a file.
    ASSERT_TRUE(FromJson(nlohmann::json::parse(ToJson(*level).dump()), read, error)) << error;
    EXPECT_EQ(read.id, index);
    EXPECT_EQ(read.time, level->time);
    EXPECT_EQ(read.moves, level->moves);
    ASSERT_EQ(read.board.pieces.size(), level->board.pieces.size());
    for (std::size_t i = 0; i < read.board.pieces.size(); ++i) {
      EXPECT_EQ(read.board.pieces[i].Bounds(), level->board.pieces[i].Bounds());
      EXPECT_EQ(read.board.pieces[i].type, level->board.pieces[i].type);
    }
    // A departure names its piece by index, so equal orders also need the pieces to come back in
    // the same sequence and facing the same way.
    EXPECT_EQ(Solve(read.board).order, level->solution.order);
  }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameLevel) {
  const LevelPlan plan = PlanFor(12, 30);
  EXPECT_EQ(ToJson(*Generate(plan, 5)), ToJson(*Generate(plan, 5)));
  EXPECT_NE(ToJson(*Generate(plan, 5)), ToJson(*Generate(plan, 6)));
}

TEST(LevelJson, ALevelListWithBrokenLevelsNamesEachAndKeepsTheRest) {
  const std::string path = ::testing::TempDir() + "/broken-levels.json";
  {
    // The inner block closes the stream, which flushes the text before the list is read.
    std::ofstream file(path);
    // The first entry is sound without a setting; the other three fail in different ways. The
    // messages number them by position from 0, so the bare 4 is level 3.
    file << R"({"levels": [{"id": 0, "items": []}, {"id": "one"}, {"id": 2, "setting": 9}, 4]})";
  }
  std::vector<std::string> errors;
  const std::vector<ReadLevel> levels = ReadLevelList(path, errors);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(errors, (std::vector<std::string>{path + ": level 1: \"id\" is not a whole number",
                                              path + ": level 2: no road preset 9",
                                              path + ": level 3: a level is not an object"}));
  // Emptied so that the three messages above cannot mix with the one for the file that is not
  // there.
  errors.clear();
  ReadLevelList(path + ".missing", errors);
  EXPECT_EQ(errors, std::vector<std::string>{path + ".missing: cannot be read"});
}

}  // namespace
}  // namespace tovan::levelgen
