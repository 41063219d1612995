// BoardOccupancy: the way-out search from the board's cells gives the cast's answer for every vehicle and side, on
// the shipped levels and on random boards, as vehicles leave, walk and drive.
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "game/puzzle/BoardOccupancy.h"
#include "game/puzzle/LevelDatabase.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/game/puzzle/BoardFixture.h"

namespace Mobrix::testboard {
namespace {

using tovan::PointDirection;

class BoardOccupancyTest : public BoardFixture {
 protected:
  /// Every vehicle still rented, toward each of the four sides: the occupancy's answer against the cast's, both
  /// taken afresh and kept up to the board since the test began (through every leave, move and level before).
  void ExpectTheCastsAnswers(const std::string& where) {
    occupancy.Take(host.board);
    kept.Update(host.board);
    int compared = 0;
    for (VehicleView* vehicle : vehicles) {
      if (!vehicle->gameObject()->activeInHierarchy()) continue;
      for (PointDirection side :
           {PointDirection::Top, PointDirection::Right, PointDirection::Bottom, PointDirection::Left}) {
        ++compared;
        const bool cast = vehicle->CheckDepartable(side);
        ASSERT_EQ(occupancy.Departable(*vehicle, side), cast)
            << where << ", vehicle at " << vehicle->transform()->position().ToString() << " toward "
            << static_cast<int>(side);
        ASSERT_EQ(kept.Departable(*vehicle, side), cast)
            << where << " (kept), vehicle at " << vehicle->transform()->position().ToString() << " toward "
            << static_cast<int>(side);
      }
    }
    answers += compared;
  }

  /// Compares on the whole board, then after each vehicle in turn is returned to its pool.
  void ExpectTheCastsAnswersAsVehiclesLeave(const Level& level, const std::string& name) {
    Clear();
    Load(level);
    ExpectTheCastsAnswers(name + ", whole");
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
      vehicles[i]->Return();
      ExpectTheCastsAnswers(name + ", " + std::to_string(i + 1) + " gone");
    }
  }

  void Clear() {
    objects.clear();
    vehicles.clear();
    host.board.ReturnAll();
  }

  BoardOccupancy occupancy;
  BoardOccupancy kept;
  int answers = 0;
};

std::vector<Level> ShippedLevels() {
  std::ifstream file(std::string(TOVAN_SOURCE_DIR) + "/assets/LevelDatabase.json");
  std::stringstream text;
  text << file.rdbuf();
  LevelDatabase database;
  const engine::JsonReadResult read = engine::FromJson(database, engine::Json::parse(text.str()));
  EXPECT_TRUE(read.ok()) << read.error();
  return database.levels;
}

/// Vehicles of either axis and obstacles on random cells of a small board, so that lanes cross, touch and overlap.
Level RandomBoard(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  Level level;
  level.setting = 1;
  const int count = 4 + pick(24);
  for (int i = 0; i < count; ++i) {
    const bool obstacle = pick(6) == 0;
    level.items.emplace_back(obstacle ? ObjectType::Blocker : ObjectType::Car, 0, 1,
                             tovan::Point(pick(60) - 10, pick(80) - 10), pick(4), 0);
  }
  return level;
}

TEST_F(BoardOccupancyTest, GivesTheCastsAnswerOnEveryShippedLevelAsItsVehiclesLeave) {
  const std::vector<Level> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 30u);
  for (std::size_t i = 0; i < levels.size(); ++i)
    ExpectTheCastsAnswersAsVehiclesLeave(levels[i], "level " + std::to_string(i));
  EXPECT_GT(answers, 1000);
}

TEST_F(BoardOccupancyTest, GivesTheCastsAnswerOnRandomBoards) {
  for (unsigned seed = 1; seed <= 40; ++seed)
    ExpectTheCastsAnswersAsVehiclesLeave(RandomBoard(seed), "seed " + std::to_string(seed));
  EXPECT_GT(answers, 1000);
}

TEST_F(BoardOccupancyTest, GivesTheCastsAnswerWhileVehiclesDriveAndAWalkerWalks) {
  Load(ReadLevel("walker_crossing.json"));
  Level more = RandomBoard(7);
  for (const ObjectDescriptor& item : more.items) {
    ObjectView* view = host.board.Rent(item);
    view->SetData(item);
    if (auto* vehicle = dynamic_cast<VehicleView*>(view)) vehicles.push_back(vehicle);
  }
  Step();
  vehicles[0]->Departing(PointDirection::Top);
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (frame % 10 == 0) ExpectTheCastsAnswers("frame " + std::to_string(frame));
  }
}

TEST_F(BoardOccupancyTest, AKeptOccupancyFollowsAVehicleSetDownInAnotherLane) {
  Level level;
  level.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 10), 0, 0},
                 {ObjectType::Car, 0, 1, tovan::Point(40, 10), 0, 0}};
  Load(level);
  ExpectTheCastsAnswers("apart");
  EXPECT_TRUE(kept.Departable(*vehicles[0], PointDirection::Top));
  // Set down ahead of the first, in cells the occupancy had empty.
  vehicles[1]->transform()->SetPosition(vehicles[0]->transform()->position() + engine::Vector3(0.0f, 0.0f, 8.0f));
  ExpectTheCastsAnswers("one ahead of the other");
  EXPECT_FALSE(kept.Departable(*vehicles[0], PointDirection::Top));
}

TEST_F(BoardOccupancyTest, AnEmptyBoardOrAVehicleWithItsColliderOffIsTheCastsToAnswer) {
  occupancy.Take(host.board);
  Level level;
  level.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 10), 0, 0},
                 {ObjectType::Car, 0, 1, tovan::Point(10, 30), 0, 0}};
  Load(level);
  ExpectTheCastsAnswers("two in a column");
  EXPECT_FALSE(occupancy.Departable(*vehicles[0], PointDirection::Top));
  // Lifted by the magnet: its own collider is off, so the one vehicle ahead makes a single hit, which never blocks.
  vehicles[0]->OnMagnetizePickup();
  ExpectTheCastsAnswers("lifted");
  EXPECT_TRUE(occupancy.Departable(*vehicles[0], PointDirection::Top));
}

}  // namespace
}  // namespace Mobrix::testboard
