// Board objects on the board scene: placement and reading back, template lookup, obstacles and their hit reaction,
// and the vehicle's geometric tests for hints and level checks.
#include <gtest/gtest.h>

#include "animation/effects/DirectionHitScriptBase.h"
#include "game/puzzle/ImpedimentView.h"
#include "tests/app/game/puzzle/BoardFixture.h"
#include "tests/support/animation/CountingAnimator.h"

namespace Mobrix::testboard {
namespace {

using engine::Vector3;
using tovan::PointDirection;

using BoardObjectTest = BoardFixture;

/// A hit reaction that records the sides it was hit on.
class RecordingHit : public tovan::DirectionHitScriptBase {
 public:
  TOVAN_TYPE(RecordingHit, tovan::DirectionHitScriptBase)
  std::vector<int> sides;

 protected:
  // The co_return makes this a coroutine that ends without waiting for a frame, so a hit costs no
  // time beyond the recording.
  engine::Routine OnHit(int direction) override {
    sides.push_back(direction);
    co_return;
  }
};

using testkit::CountingAnimator;

TEST(ObjectView, DirectionFromYawTruncatesAfterAHair) {
  struct Case {
    float yaw;
    int direction;
  };
  // Yaw is divided by 90 and cut, not rounded: 89.9 stays 0 where rounding would give 1. The
  // allowance lifts 269.9999 to 3 but not 269.9, so it lies between 0.0001 and 0.1 degrees. 359
  // stays 3 and does not wrap to 0.
  const Case cases[] = {{0.0f, 0}, {90.0f, 1}, {89.9f, 0}, {269.9f, 2}, {269.9999f, 3}, {270.0f, 3}, {359.0f, 3}};
  for (const Case& c : cases) EXPECT_EQ(ObjectView::DirectionOfYaw(c.yaw), c.direction) << c.yaw;
  EXPECT_EQ(ObjectView::DirectionOf(3), PointDirection::Left);
  // Only 0 to 3 name a side, so 4 is the first value refused.
  EXPECT_THROW(ObjectView::DirectionOf(4), std::out_of_range);
}

TEST_F(BoardObjectTest, ItemsArePlacedByCellAndTurnAndReadBack) {
  Level level;
  // Cells are 0.2 units wide, so column 10 and row 20 land at x = 2 and z = 4. Direction 3 is
  // three quarter turns, 270 degrees.
  level.items = {{ObjectType::Car, 1, 2, tovan::Point(10, 20), 3, 0},
                 {ObjectType::Blocker, 0, 0, tovan::Point(3, 4), 1, 0}};
  Load(level);
  ObjectView& car = *objects[0];
  EXPECT_EQ(car.transform()->position(), Vector3(2.0f, 0.0f, 4.0f));
  EXPECT_NEAR(car.transform()->eulerAngles().y, 270.0f, 1e-3f);
  EXPECT_EQ(car.PointDirection(), PointDirection::Left);
  EXPECT_TRUE(car.IsHorizontal());
  const ObjectDescriptor back = car.GetDescriptor();
  EXPECT_EQ(back, level.items[0]);
  // Position, direction and colour are compared one by one too, so the test does not rest on which
  // fields the descriptor's equality looks at.
  EXPECT_EQ(back.position, level.items[0].position);
  EXPECT_EQ(back.direction, 3);
  EXPECT_EQ(back.color, 2);
  EXPECT_EQ(objects[1]->GetDescriptor().direction, 1);
  EXPECT_EQ(static_cast<VehicleView&>(car).HalfExtents(), Vector3(1.1f, 1.0f, 0.4f)) << "the long side along x";

  engine::ConstructionScope scope;
  auto* animator = car.gameObject()->AddComponent<CountingAnimator>();
  static_cast<VehicleView&>(car).onRentAnims = {engine::Ref<tovan::BaseRxAnimator>(animator)};
  // The animator was added after Load had placed the car, so the count of 1 comes from this second
  // SetData alone.
  car.SetData(level.items[0]);
  EXPECT_EQ(animator->ins, 1) << "played in with its level item";
}

TEST_F(BoardObjectTest, TemplatesAreFoundByTypeAndKeyWhateverTheColour) {
  // The two keys differ only in their last number, the colour. Both must come from the same
  // template, and so compare equal on key and pool.
  ObjectView* red = host.board.Rent(ObjectKey(ObjectType::Car, 2, 1));
  ObjectView* blue = host.board.Rent(ObjectKey(ObjectType::Car, 2, 4));
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(red->key, blue->key);
  EXPECT_EQ(red->pool, blue->pool) << "one template pool";
  EXPECT_EQ(host.board.Rent(ObjectKey(ObjectType::Car, 7, 0)), nullptr);
  // The type and key follow the message without a space. Comparing the whole list also shows that
  // the two successful rents logged no error.
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"item not foundCar7"}));
  // The list is given but empty, which is a different case from leaving the argument out.
  const std::vector<ObjectKey> none;
  EXPECT_EQ(host.board.Rent(ObjectKey(ObjectType::Human, 3, 0), &none), nullptr);
  EXPECT_TRUE(log().Contains("item not found"));
  host.board.ReturnAll();
  // Returned objects are switched off rather than destroyed, which is why the reference to red can
  // still be read.
  EXPECT_FALSE(red->gameObject()->activeSelf());
}

TEST_F(BoardObjectTest, AnObstacleThatIsNotMightyOnlyBumpsAndFeelsTheSideItWasHitOn) {
  Level level;
  // Car and bin share row 10 with ten cells, or 2 units, between their centres, and the car faces
  // right, so the bin is the first thing it meets.
  level.items = {{ObjectType::Car, 0, 1, tovan::Point(5, 10), 1, 0},
                 {ObjectType::TrashBin, 0, 0, tovan::Point(15, 10), 0, 0}};
  Load(level);
  auto* bin = static_cast<ImpedimentView*>(objects[1]);
  engine::ConstructionScope scope;
  // Added only after Load, so every side it records comes from the departure below.
  auto* reaction = bin->gameObject()->AddComponent<RecordingHit>();
  bin->directionHitScript = engine::Ref<tovan::DirectionHitScriptBase>(reaction);
  vehicles[0]->Departing(PointDirection::Right);
  // The wait ends in the frame of the first hit. The comparison after it then also fails if one
  // bump were reported twice.
  ASSERT_GE(RunUntil([&] { return !reaction->sides.empty(); }, 5.0f), 0);
  EXPECT_EQ(reaction->sides, std::vector<int>{static_cast<int>(tovan::PointDirectionBase::Left)})
      << "hit from the left by a vehicle moving right";
  // The bump goes on after the contact, so the vehicle has to come to rest before the counts are
  // final.
  ASSERT_GE(RunUntil([&] { return !vehicles[0]->Busy; }, 2.0f), 0);
  EXPECT_EQ(host.crashes, 0);
  EXPECT_EQ(SoundCount(SoundEnum::CarHit), 1);
}

TEST_F(BoardObjectTest, AWalkingItemWithoutARouteRunnerStandsAndIsReported) {
  Level level;
  level.paths.push_back({});
  level.paths[0].SetPoint(0, tovan::Point(0, 0));
  // The route leads five cells, one unit, away from the origin, so a blocker that had walked along
  // it would show in the position check below.
  level.paths[0].SetPoint(1, tovan::Point(5, 0));
  level.items = {{ObjectType::Blocker, 0, 0, tovan::Point(0, 0), 0, 1}};
  Load(level);
  EXPECT_EQ(log().Count(engine::LogType::Error), 1);
  RunFor(1.0f);
  EXPECT_EQ(objects[0]->transform()->position(), Vector3::zero());
}

TEST_F(BoardObjectTest, HintsAndLevelChecksAskTheVehicleAboutItsWayOut) {
  Load(ReadLevel("bump_cross.json"));
  VehicleView& across = *vehicles[0];
  VehicleView& up = *vehicles[1];
  EXPECT_FALSE(across.CheckDepartable(PointDirection::Right)) << "the other vehicle is in its footprint";
  EXPECT_TRUE(across.CheckDepartable(PointDirection::Left));
  EXPECT_TRUE(up.CheckDepartable(PointDirection::Top));
  // Asked twenty times because a single answer could be right by chance. Right was refused above,
  // so Left has to come back each time.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(across.GetMoveOutDirection(), static_cast<int>(tovan::PointDirectionBase::Left));
  EXPECT_FALSE(across.CheckUnmovable());
  EXPECT_FALSE(across.CheckOverlap());

  Level boxed;
  // The blockers stand seven cells, 1.4 units, from the car's centre on both sides of its axis, so
  // neither way is open.
  boxed.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 10), 1, 0},
                 {ObjectType::Blocker, 0, 0, tovan::Point(17, 10), 0, 0},
                 {ObjectType::Blocker, 0, 0, tovan::Point(3, 10), 0, 0}};
  // Load appends, so without clearing, vehicles[0] would still be the crossing vehicle of the
  // first level. ReturnAll takes the old objects off the board so they cannot block the new car.
  objects.clear();
  vehicles.clear();
  host.board.ReturnAll();
  Load(boxed);
  EXPECT_EQ(vehicles[0]->GetMoveOutDirection(), -1);
  EXPECT_TRUE(vehicles[0]->CheckUnmovable());
}

TEST_F(BoardObjectTest, AWayOutIsBlockedByWhatLiesWithinTenUnitsAheadNotJustAtTheBumper) {
  // A vehicle across the board between two blockers the same number of cells (0.2 units) away on either side.
  struct Case {
    int cells;
    bool blocked;
  };
  // In units the distances are 1.4, 6 and 12. The middle case is far from touching yet within the
  // reach of 10, and the last lies beyond it.
  for (const Case c : {Case{7, true}, Case{30, true}, Case{60, false}}) {
    SCOPED_TRACE(c.cells);
    objects.clear();
    vehicles.clear();
    host.board.ReturnAll();
    Level level;
    level.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 10), 1, 0},
                   {ObjectType::Blocker, 0, 0, tovan::Point(10 + c.cells, 10), 0, 0},
                   {ObjectType::Blocker, 0, 0, tovan::Point(10 - c.cells, 10), 0, 0}};
    Load(level);
    // The hint's -1 and the level check must agree: a vehicle without a way out is the same thing
    // as an unmovable one.
    EXPECT_EQ(vehicles[0]->GetMoveOutDirection() == -1, c.blocked);
    EXPECT_EQ(vehicles[0]->CheckUnmovable(), c.blocked);
  }
}

TEST_F(BoardObjectTest, AVehicleAlreadyInItsEndZoneGoesToTheGateWithoutProbing) {
  // The front end is within the end zone; a bin right ahead is never probed.
  Level level;
  // The car stands at z = 6.4 and the bin at 7.2, only 0.8 ahead, so a probe would find it and the
  // hit sound would be played.
  level.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 32), 0, 0},
                 {ObjectType::TrashBin, 0, 0, tovan::Point(10, 36), 0, 0}};
  Load(level);
  vehicles[0]->Departing(PointDirection::Top);
  // No frame is stepped between the call and this check, so Departing itself must get as far as
  // the escape.
  EXPECT_TRUE(vehicles[0]->Escaped()) << "in the first frame";
  ASSERT_GE(RunUntil([&] { return vehicles[0]->OnTheRoad(); }, 5.0f), 0);
  EXPECT_EQ(SoundCount(SoundEnum::CarHit), 0);
}

TEST_F(BoardObjectTest, ALaneOfNoLengthIsAllEndZone) {
  MoveView* lane = host.board.RentMoveView();
  // The end zone's share is one over the length: 0.1 for a length of 10, so 0.95 is inside and 0.5
  // is not. A length of 0 would divide by zero, and the share becomes 1, the whole lane.
  lane->Length = 0.0f;
  lane->Recalculate(0.3f);
  EXPECT_EQ(lane->DeltaLength(), 1.0f);
  EXPECT_TRUE(lane->IsEscape(0.5f));
  lane->Length = 10.0f;
  lane->Recalculate(0.0f);
  EXPECT_FLOAT_EQ(lane->DeltaLength(), 0.1f);
  EXPECT_TRUE(lane->IsEscape(0.95f));
  EXPECT_FALSE(lane->IsEscape(0.5f));
}

}  // namespace
}  // namespace Mobrix::testboard

namespace Mobrix::testboard {
namespace {

TEST_F(BoardObjectTest, TheRoadProbeLooksUpstreamAndStaysOnTheRoadBeforeItsStart) {
  engine::ConstructionScope scope;
  auto* road = engine::GameObject::Create("road")->AddComponent<spline::SplineContainer>();
  // Handles of a third of the length space the four control points evenly, so the curve runs at a
  // steady pace and x can be read as the distance along the road.
  road->Spline().SetKnots({spline::BezierKnot({0, 0, 0}, {0, 0, 0}, {10.0f / 3.0f, 0, 0}),
                           spline::BezierKnot({10, 0, 0}, {-10.0f / 3.0f, 0, 0}, {0, 0, 0})});
  // The point lies one unit beside the road and is taken to its nearest place, x = 6. The probes
  // then sit 0.5, 2.5 and 3.5 units before it.
  CheckPoint probe = CheckPoint::Upstream(*road, nullptr, {6, 0, 1});
  ASSERT_EQ(probe.Positions.size(), 3u);
  EXPECT_NEAR(probe.Positions[0].x, 5.5f, 0.05f);
  EXPECT_NEAR(probe.Positions[1].x, 3.5f, 0.05f);
  EXPECT_NEAR(probe.Positions[2].x, 2.5f, 0.05f);
  EXPECT_EQ(probe.Layer, engine::LayerMask::GetMask("vehicle")) << "the vehicle layer's bit";

  CheckPoint early = CheckPoint::Upstream(*road, nullptr, {1, 0, 0});
  // From x = 1 only the first probe still fits on the road. The second would lie at -1.5 and the
  // third at -2.5.
  EXPECT_NEAR(early.Positions[0].x, 0.5f, 0.05f);
  EXPECT_EQ(early.Positions[1], Vector3(0, 0, 0)) << "clamped to the start of an open road";
  EXPECT_EQ(early.Positions[2], Vector3(0, 0, 0));

  road->Spline().SetClosed(true);
  // A new probe is made because the positions are worked out when it is built. The earlier one
  // keeps those of the open road.
  CheckPoint round = CheckPoint::Upstream(*road, nullptr, {1, 0, 0});
  // Out and back over 20 units: 2.5 and 3.5 units before x = 1 lie on the way back, at x = 1.5 and 2.5.
  EXPECT_NEAR(round.Positions[1].x, 1.5f, 0.1f) << "a closed road comes round from its end";
  EXPECT_NEAR(round.Positions[2].x, 2.5f, 0.1f);
  // The test puts no vehicle near the road, so the probe finds it free.
  EXPECT_FALSE(round.IsBusy());
}

}  // namespace
}  // namespace Mobrix::testboard
