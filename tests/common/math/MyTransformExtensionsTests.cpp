#include <gtest/gtest.h>

#include "common/math/MyTransformExtensions.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/platform/math/MathTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
namespace TE = tovan::MyTransformExtensions;

class Mover : public engine::Behaviour {};

class TransformMoves : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Step();  // every frame is 1/64 s from here on
    host = engine::GameObject::Create("host")->AddComponent<Mover>();
    moved = engine::GameObject::Create("moved")->transform();
  }
  Mover* host = nullptr;
  engine::Transform* moved = nullptr;
};

TEST_F(TransformMoves, SpeedIsSecondsPerUnitOfPlanarDistance) {
  // Two units in x-y at 0.5 s per unit: one second, z moving along.
  host->StartCoroutine(TE::RxMove(moved, {2.0f, 0.0f, 5.0f}, 0.5f));
  EXPECT_EQ(moved->position(), Vector3(2.0f / 64, 0.0f, 5.0f / 64));  // the first step runs at once
  RunFrames(31);
  EXPECT_EQ(moved->position(), Vector3(1.0f, 0.0f, 2.5f));
  RunFrames(31);
  EXPECT_FALSE(moved->position() == Vector3(2.0f, 0.0f, 5.0f));
  RunFrames(2);
  EXPECT_EQ(moved->position(), Vector3(2.0f, 0.0f, 5.0f));
}

TEST_F(TransformMoves, ACurveEasesTheProgress) {
  // Keys (0, 0) and (1, 1) with slopes 0 and 2: the Hermite segment is p squared.
  const engine::AnimationCurve square{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f),
                                      engine::Keyframe(1.0f, 1.0f, 2.0f, 2.0f)};
  host->StartCoroutine(TE::RxMove(moved, {4.0f, 0.0f, 0.0f}, 0.25f, square));
  RunFrames(31);
  EXPECT_TRUE(engine::test::Near(moved->position(), Vector3(1.0f, 0.0f, 0.0f), 1e-5f));
}

TEST_F(TransformMoves, LocalMovesAndMovesOfNoPlanarDistance) {
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  moved->SetParent(parent, false);
  host->StartCoroutine(TE::RxLocalMove(moved, {0.0f, 1.0f, 0.0f}, 1.0f));
  RunFrames(70);
  EXPECT_EQ(moved->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(moved->position(), Vector3(10.0f, 1.0f, 0.0f));

  // Only z differs: there is no planar distance, so the move lands at once.
  host->StartCoroutine(TE::RxLocalMove(moved, {0.0f, 1.0f, 7.0f}, 1.0f));
  EXPECT_EQ(moved->localPosition(), Vector3(0.0f, 1.0f, 7.0f));
}

TEST_F(TransformMoves, StopsWhenTheTransformIsDestroyed) {
  host->StartCoroutine(TE::RxMove(moved, {2.0f, 0.0f, 0.0f}, 1.0f));
  RunFrames(4);
  engine::Object::Destroy(moved->gameObject());
  RunFrames(200);  // under the sanitizers: no use of the destroyed transform
  EXPECT_TRUE(log().Problems().empty());
}

}  // namespace

namespace {

TEST_F(TransformMoves, ObservableFormsCompleteWhenTheMoveEnds) {
  int units = 0;
  bool completed = false;
  rx::Disposable subscription = TE::RxMoveAsObservable(moved, {1.0f, 0.0f, 0.0f}, 0.5f)
                                    .Subscribe([&](const rx::Unit&) { ++units; }, {}, [&] { completed = true; });
  RunFrames(20);
  EXPECT_FALSE(completed);
  RunFrames(20);
  EXPECT_TRUE(completed);
  EXPECT_EQ(units, 1);
  EXPECT_EQ(moved->position(), Vector3(1.0f, 0.0f, 0.0f));

  // Disposing stops the move where it is.
  rx::Disposable local = TE::RxLocalMoveAsObservable(moved, {3.0f, 0.0f, 0.0f}, 1.0f).Subscribe([](const rx::Unit&) {});
  RunFrames(10);
  local.Dispose();
  const Vector3 stopped = moved->localPosition();
  RunFrames(200);
  EXPECT_EQ(moved->localPosition(), stopped);
  EXPECT_LT(stopped.x, 3.0f);
  EXPECT_GT(stopped.x, 1.0f);
}

}  // namespace
