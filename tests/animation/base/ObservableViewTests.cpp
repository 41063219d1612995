// Observable views and the observable rotation: the view shown with its In animations and first value, the
// routine as an observable, reset; the turn toward a grid direction or a point, at once or over time.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/ObservableRotate3D.h"
#include "animation/base/ObservableView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Observable.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/animation/CountingAnimator.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
namespace {

// Plays a view's observable and an object's turn in simulated time and checks what they leave
// behind. WaitingView records its parameters and lasts two frames, CountingAnimator counts the Ins
// and RecordedBinding keeps each pushed value; SetUp links them before the view's Awake and leaves
// the view reset. The rotation tests start a turn, run for a time worked out from angle and speed,
// and read the yaw.
class WaitingView : public ObservableView {
 public:
  TOVAN_TYPE(WaitingView, ObservableView)
  std::vector<std::vector<int>> runs;
  engine::Routine Ie(std::vector<int> parameter) override {
    // Recorded before the first wait, so a run can be seen as soon as the subscribing call
    // returns.
    runs.push_back(parameter);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  }
};

class RecordedBinding : public IndexBindingScript {
 public:
  TOVAN_TYPE(RecordedBinding, IndexBindingScript)
  std::vector<int> values;
  void OnValueChanged(int computedValue) override {
    // The base class still does its own work; the value is recorded in addition to that, not in
    // its place.
    IndexBindingScript::OnValueChanged(computedValue);
    values.push_back(computedValue);
  }
};

class ObservableViewTest : public animtest::AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    anim = Make<testkit::CountingAnimator>();
    binding = Make<RecordedBinding>();
    // Built last, because its configure step needs the animator and the binding to exist already.
    view = Make<WaitingView>([this](WaitingView& v) {
      v.anims = {engine::Ref<BaseRxAnimator>(anim)};
      v.paramBinds = {engine::Ref<IndexBindingScript>(binding)};
    });
    view->ResetView();
    Step();
  }
  /// Subscribes; true once the observable has completed.
  std::shared_ptr<bool> Play(const std::optional<std::vector<int>>& values) {
    // The flag is shared because the callback kept by the subscription can outlive the pointer
    // returned here; some tests drop that pointer at once.
    auto done = std::make_shared<bool>(false);
    subscriptions.push_back(view->Observable(values).Subscribe([](const rx::Unit&) {}, {}, [done] { *done = true; }));
    return done;
  }

  std::vector<rx::Disposable> subscriptions;
  testkit::CountingAnimator* anim = nullptr;
  RecordedBinding* binding = nullptr;
  WaitingView* view = nullptr;
};

TEST_F(ObservableViewTest, ShowsPlaysInPushesTheFirstValueAndCompletesWithItsRoutine) {
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // No frame runs before the checks that follow, so showing the view, the In, the push and the
  // start of the routine all happen inside Subscribe. Of the two values only the first, 7, is
  // pushed, while the routine receives both.
  const auto done = Play(std::vector<int>{7, 8});
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(anim->ins, 1);
  EXPECT_EQ(binding->values, (std::vector<int>{7}));
  EXPECT_EQ(view->runs, (std::vector<std::vector<int>>{{7, 8}}));
  EXPECT_FALSE(*done);
  RunFrames(3);
  EXPECT_TRUE(*done);
  view->ResetView();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ObservableViewTest, MissingOrEmptyValuesPushNothing) {
  // Both forms still start the routine, as the two runs show; only the push to the bindings is
  // left out.
  Play(std::nullopt);
  Play(std::vector<int>{});
  EXPECT_TRUE(binding->values.empty());
  EXPECT_EQ(view->runs.size(), 2u);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(ObservableViewTest, DeveloperHookPlaysWithTheValue) {
  // The single number reaches the routine as a list of one element.
  view->LogCustomInt(4);
  EXPECT_EQ(binding->values, (std::vector<int>{4}));
  EXPECT_EQ(view->runs, (std::vector<std::vector<int>>{{4}}));
}

class ObservableRotateTest : public animtest::AnimatorFixture {
 protected:
  // Degrees about the y axis. A quarter turn to the left reads as 270 here and not as -90, which
  // is the form the expectations use.
  static float Yaw(const engine::Component* c) { return c->transform()->eulerAngles().y; }
};

TEST_F(ObservableRotateTest, RotateTurnsAtItsSpeedAndARepeatCompletesAtOnce) {
  auto* rotate = Make<ObservableRotate3D>([](ObservableRotate3D& r) { r.rotateSpeed = 90.0f; });
  Step();
  // Direction 1 is yaw 90, so at 90 degrees per second the turn takes 1 s. The two runs add up to
  // 1.02 s, just past its end.
  rotate->Rotate(1);
  RunFor(0.5f);
  EXPECT_NEAR(Yaw(rotate), 45.0f, 1.0f) << "half way along the ease-in-out";
  RunFor(0.52f);
  EXPECT_NEAR(Yaw(rotate), 90.0f, 1e-3f);
  auto done = std::make_shared<bool>(false);
  // No frame runs before the check, so the completion has to come inside Subscribe.
  const rx::Disposable again =
      rotate->ObservableRotate(1).Subscribe([](const rx::Unit&) {}, {}, [done] { *done = true; });
  EXPECT_TRUE(*done) << "already facing the direction";
}

TEST_F(ObservableRotateTest, ANewRotationReplacesTheRunningOne) {
  auto* rotate = Make<ObservableRotate3D>([](ObservableRotate3D& r) { r.rotateSpeed = 90.0f; });
  Step();
  rotate->Rotate(1);
  RunFor(0.25f);
  rotate->Rotate(3);  // from about 15 degrees back to 270
  // The short way from 15 to 270 is 105 degrees, about 1.2 s at this speed. The long way is 255
  // degrees, about 2.8 s, and would not be finished after 2 s.
  RunFor(2.0f);
  EXPECT_NEAR(Yaw(rotate), 270.0f, 1e-3f);
}

TEST_F(ObservableRotateTest, SetFacesAtOnceAndNamesTheDirection) {
  auto* rotate = Make<ObservableRotate3D>([](ObservableRotate3D& r) { r.rotateAdd = 10.0f; });
  rotate->Set(2);
  // Direction 2 is yaw 180, and rotateAdd brings it to 190. No time is run, so the turn is done
  // within the call.
  EXPECT_NEAR(Yaw(rotate), 190.0f, 1e-3f);
  EXPECT_EQ(log().Count("Bottom"), 1);
  rotate->SetTarget({-1, 0, 0});  // due -x: yaw 270, plus 10
  EXPECT_NEAR(Yaw(rotate), 280.0f, 1e-3f);
}

TEST_F(ObservableRotateTest, RotateToTargetTurnsToFaceThePoint) {
  auto* rotate = Make<ObservableRotate3D>([](ObservableRotate3D& r) { r.rotateSpeed = 180.0f; });
  Step();
  rotate->RotateToTarget({1, 0, 0});
  // The point lies due +x, yaw 90, which takes 0.5 s at 180 degrees per second; the rest is
  // margin.
  RunFor(0.6f);
  EXPECT_NEAR(Yaw(rotate), 90.0f, 1e-3f);
}

TEST_F(ObservableRotateTest, NoSpeedTurnsAtOnceWithAnError) {
  auto* rotate = Make<ObservableRotate3D>([](ObservableRotate3D& r) { r.rotateSpeed = 0.0f; });
  Step();
  // A turning time cannot be worked out from a speed of 0, so the object must face the direction
  // when the call returns.
  rotate->Rotate(1);
  EXPECT_NEAR(Yaw(rotate), 90.0f, 1e-3f);
  EXPECT_EQ(log().Count("rotateSpeed must be above 0"), 1);
}

}  // namespace
}  // namespace tovan
