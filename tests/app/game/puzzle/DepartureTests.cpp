// A vehicle's departure: the free exit onto the road, the busy road gate, scoring, the check point and the return,
// the backward exit, the bump against another vehicle and the crash into the walker.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/app/game/puzzle/BoardFixture.h"

namespace Mobrix::testboard {
namespace {

using engine::Vector3;
using tovan::PointDirection;

using DepartureTest = BoardFixture;

// Direction 0 faces up the board and 1 faces right. The road setting is left at its default, and
// after Load the car is vehicles[0].
Level OneCar(int col, int row, int direction) {
  Level level;
  level.items.emplace_back(ObjectType::Car, 0, 1, tovan::Point(col, row), direction, 0);
  return level;
}

TEST_F(DepartureTest, AFreeExitJoinsTheRoadIsScoredFinishesAndIsReturnedPastZ20) {
  Level level = OneCar(5, 5, 0);
  // A parked vehicle inside the gate's probe boxes: not on the road, so never traffic.
  level.items.emplace_back(ObjectType::Car, 0, 2, tovan::Point(20, 33), 1, 0);
  Load(level);
  VehicleView& car = *vehicles[0];
  car.Departing(PointDirection::Top);
  // Busy is already set when Departing returns, before any frame has run.
  EXPECT_TRUE(car.Busy);
  ASSERT_GE(RunUntil([&] { return car.Escaped(); }), 0);
  EXPECT_EQ(SoundCount(SoundEnum::DriftSound), 1) << "a free road: the gate gives way at once";
  EXPECT_EQ(ActiveEffects(EffectEnum::Emoji), 0);

  // Escaping and scoring are two moments: the car is past the gate first and is handed to the
  // host's Eat only when it reaches the lane's end.
  ASSERT_GE(RunUntil([&] { return !host.eaten.empty(); }), 0);
  EXPECT_EQ(host.eaten, std::vector<VehicleView*>{&car}) << "scored as it leaves the lane";
  EXPECT_TRUE(car.OnTheRoad());
  EXPECT_FALSE(car.Finished);
  EXPECT_NEAR(car.transform()->position().z, 7.2f, 0.1f) << "at the lane's front end, on the top road";

  // Finishing and returning are separate as well. The win check comes at the check point while the
  // car is still active, and the car drives on until it is returned.
  ASSERT_GE(RunUntil([&] { return car.Finished; }), 0);
  EXPECT_GT(car.transform()->position().z, BoardScene::kCheckPointZ);
  // The check point is polled, so the car is always a little past it when noticed. A margin of 1
  // unit in a tenth of a second allows speeds up to 10 units a second.
  EXPECT_LT(car.transform()->position().z, BoardScene::kCheckPointZ + 1.0f) << "noticed within a tenth of a second";
  EXPECT_EQ(host.winChecks, 1);
  EXPECT_TRUE(car.gameObject()->activeSelf());

  ASSERT_GE(RunUntil([&] { return !car.gameObject()->activeSelf(); }), 0);
  EXPECT_FALSE(car.Busy);
  EXPECT_EQ(host.winChecks, 1) << "one win check per finished vehicle";
  EXPECT_EQ(host.eaten.size(), 1u);
}

TEST_F(DepartureTest, TheGateWaitsForFiveFreeChecksAndAFurtherFifteenHundredthsOfASecond) {
  // Both cars face the top road from row 28, ten cells apart. The second is sent first so that it
  // is driving there when the first reaches its gate.
  Level level = OneCar(5, 28, 0);
  level.items.emplace_back(ObjectType::Car, 0, 2, tovan::Point(15, 28), 0, 0);
  Load(level);
  VehicleView& waiting = *vehicles[0];
  VehicleView& traffic = *vehicles[1];
  traffic.Departing(PointDirection::Top);
  // Both flags are needed: the traffic has left its lane and is still under way.
  ASSERT_GE(RunUntil([&] { return traffic.OnTheRoad() && traffic.Busy; }), 0) << "the traffic drives the road";

  waiting.Departing(PointDirection::Top);
  ASSERT_GE(RunUntil([&] { return waiting.Escaped(); }), 0);
  // The traffic has already made its own drift sound, so the count is taken here and one more is
  // expected once the gate opens.
  const int drifts = SoundCount(SoundEnum::DriftSound);
  EXPECT_GE(ActiveEffects(EffectEnum::Emoji), 1) << "the waiting vehicle shows its emoji";
  // Built the same way as the host's CreateCheckPoints, at the lane's front end, so the test sees
  // the road as the gate does.
  CheckPoint probe = CheckPoint::Upstream(*host.SplineContainer(), &waiting, waiting.GetMoveView()->EndPoint());
  ASSERT_TRUE(probe.IsBusy());

  const Vector3 held = waiting.transform()->position();
  const int free = RunUntil([&] { return !probe.IsBusy(); });
  // Zero would mean the road was free from the start and the wait below proved nothing, and -1
  // that it never became free.
  ASSERT_GT(free, 0);
  EXPECT_EQ(waiting.transform()->position(), held) << "the vehicle does not move while it waits";
  const int moved = RunUntil([&] { return !(waiting.transform()->position() == held); });
  // Five free checks (this frame and four more), then 0.15 s, which is ten frames of 1/64 s.
  EXPECT_GE(moved, 14);
  // Four further checks and ten frames make 14. The two frames on top leave room for the order in
  // which the gate and the test look at the road.
  EXPECT_LE(moved, 16);
  EXPECT_EQ(SoundCount(SoundEnum::DriftSound), drifts + 1);
  ASSERT_GE(RunUntil([&] { return host.eaten.size() == 2; }), 0);
}

TEST_F(DepartureTest, ABackwardDepartureRunsTheExitCurveBeforeItIsScored) {
  Load(OneCar(5, 5, 0));
  VehicleView& car = *vehicles[0];
  // Leaving backward takes the car out over the start of its lane, so this point is where the exit
  // is expected to end.
  const Vector3 exitEnd = car.GetMoveView()->StartPoint();
  car.Departing(PointDirection::Bottom);
  // Going backward, the car counts as on the road before it is scored, so the two states are
  // waited for one after the other.
  ASSERT_GE(RunUntil([&] { return car.OnTheRoad(); }), 0);
  EXPECT_TRUE(host.eaten.empty()) << "not yet: the exit curve comes first";
  ASSERT_GE(RunUntil([&] { return !host.eaten.empty(); }), 0);
  EXPECT_NEAR(car.transform()->position().z, exitEnd.z, 0.1f);
  ASSERT_GE(RunUntil([&] { return car.Finished; }, 30.0f), 0);
}

TEST_F(DepartureTest, ABumpShakesTheMoverForFifteenHundredthsAndLeavesTheOtherInPlace) {
  Load(ReadLevel("bump_cross.json"));
  VehicleView& mover = *vehicles[0];
  VehicleView& other = *vehicles[1];
  // Noted before anything moves, so the comparison after the bump can be exact.
  const Vector3 otherAt = other.transform()->position();
  mover.Departing(PointDirection::Right);
  ASSERT_GE(RunUntil([&] { return SoundCount(SoundEnum::CarHit) == 1; }), 0);
  EXPECT_EQ(SoundCount(SoundEnum::HornShort), 1);
  EXPECT_EQ(ActiveEffects(EffectEnum::Collide), 1);
  EXPECT_EQ(ActiveEffects(EffectEnum::Emoji), 1) << "the one run into shows its emoji";
  EXPECT_TRUE(mover.Busy);
  const Vector3 probe = mover.transform()->position();
  // The mover reaches 0.8 ahead of its centre and the other 0.4 to the side, so the two terms are
  // the facing edges. The 0.1 is tolerance.
  EXPECT_LT(probe.x + 0.8f, other.transform()->position().x - 0.4f + 0.1f) << "stopped one step short";

  float widest = 0.0f;
  const int frames = RunUntil([&] {
    // The condition is asked once a frame, which makes it the place to sample the shake. The
    // widest offset so far is kept, since the final position alone would show none.
    widest = std::max(widest, std::fabs(mover.transform()->position().x - probe.x));
    return !mover.Busy;
  });
  // 0.15 s at 64 frames a second is 9.6, so ten frames at least. The upper limit leaves three
  // more.
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 13);
  EXPECT_GT(widest, 0.05f) << "a visible shake";
  // The board setting's standDamp is the limit of the shake. The small addition only covers float
  // rounding.
  EXPECT_LE(widest, host.setting.standDamp + 1e-4f);
  EXPECT_NEAR(mover.transform()->position().x, probe.x, 1e-4f) << "it ends where the curve ends";
  EXPECT_EQ(other.transform()->position(), otherAt);
  EXPECT_FALSE(other.Busy);
  EXPECT_FALSE(mover.Escaped());
  EXPECT_TRUE(host.eaten.empty());

  // Being run into must not leave the other vehicle stuck, so it is sent off as well.
  other.Departing(PointDirection::Top);
  ASSERT_GE(RunUntil([&] { return other.OnTheRoad(); }), 0) << "the other one leaves freely";
}

TEST_F(DepartureTest, AVehicleOnTheRoadNeverBlocksADepartingOne) {
  // Both face right on one line; the front one leaves first and is on the road when the second passes its place.
  Level level = OneCar(10, 10, 1);
  // The second car starts 2 units behind the first on the same row, so its way out leads through
  // the place the first has left.
  level.items.emplace_back(ObjectType::Car, 0, 2, tovan::Point(0, 10), 1, 0);
  Load(level);
  vehicles[0]->Departing(PointDirection::Right);
  // The first car must have reached the road before the second starts, or it would still count as
  // an obstacle in the lane.
  ASSERT_GE(RunUntil([&] { return vehicles[0]->OnTheRoad(); }), 0);
  vehicles[1]->Departing(PointDirection::Right);
  ASSERT_GE(RunUntil([&] { return vehicles[1]->OnTheRoad(); }), 0);
  EXPECT_EQ(SoundCount(SoundEnum::CarHit), 0);
}

TEST_F(DepartureTest, RunningIntoTheWalkerCrashesAndThrowsTheVehicle) {
  Load(ReadLevel("walker_crossing.json"));
  VehicleView& car = *vehicles[0];
  car.Departing(PointDirection::Top);
  ASSERT_GE(RunUntil([&] { return host.crashes > 0; }), 0);
  // The wait ends with the first crash, so this also fails if one contact were counted twice in
  // that frame.
  EXPECT_EQ(host.crashes, 1);
  EXPECT_EQ(SoundCount(SoundEnum::Crash), 1);
  EXPECT_EQ(SoundCount(SoundEnum::CarHit), 0) << "a crash, not a bump";
  EXPECT_EQ(ActiveEffects(EffectEnum::Crash), 1);
  Step();
  EXPECT_FALSE(car.Busy);
  EXPECT_FALSE(car.body->isKinematic()) << "thrown one frame later";
  EXPECT_EQ(car.gameObject()->layer(), BoardScene::kFlyingLayer);
  // The flying layer lasts about half a second, and 0.55 s is just enough to see the vehicle layer
  // restored. The crash count must not have risen during the flight.
  RunFor(0.55f);
  EXPECT_EQ(car.gameObject()->layer(), BoardScene::kVehicleLayer);
  EXPECT_EQ(host.crashes, 1);
}

TEST_F(DepartureTest, EveryRoadPresetTakesAVehiclePastTheCheckPointAndBeyondZ20) {
  for (int preset = 0; preset < static_cast<int>(BoardScene::kRoadPresets.size()); ++preset) {
    // Each round needs an empty board and empty lists, as Load only adds to them and vehicles[0]
    // has to be this round's car.
    host.board.ReturnAll();
    objects.clear();
    vehicles.clear();
    Level level = OneCar(10, 10, 1);
    level.setting = preset;
    Load(level);
    VehicleView& car = *vehicles[0];
    car.Departing(PointDirection::Right);
    ASSERT_GE(RunUntil([&] { return car.Finished; }, 60.0f), 0) << "preset " << preset;
    ASSERT_GE(RunUntil([&] { return !car.gameObject()->activeSelf(); }, 60.0f), 0) << "preset " << preset;
  }
  // The host's count runs on over all rounds, so it equals the number of presets only if each car
  // was checked once.
  EXPECT_EQ(host.winChecks, static_cast<int>(BoardScene::kRoadPresets.size()));
}

TEST_F(DepartureTest, AFollowerWithoutSpeedLeavesAtOnceInsteadOfDividingByZero) {
  Load(OneCar(5, 5, 0));
  VehicleView& car = *vehicles[0];
  // Set after Load, when the car exists, and before it departs. A duration taken as length over
  // speed would divide by zero here and could turn the position into NaN, which the check below
  // looks for.
  car.splineAnimate->SetMaxSpeed(0.0f);
  car.Departing(PointDirection::Top);
  ASSERT_GE(RunUntil([&] { return !host.eaten.empty(); }, 2.0f), 0);
  RunFor(0.5f);
  const Vector3 at = car.transform()->position();
  EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.z));
  // Either state is accepted, because within the half second the car may have passed the check
  // point or already be back in its pool.
  EXPECT_TRUE(car.Finished || !car.gameObject()->activeSelf()) << "the road is run through at once";
}

}  // namespace
}  // namespace Mobrix::testboard
