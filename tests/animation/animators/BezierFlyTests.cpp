// The Bezier fly and the currency fly: pop-out, rest, flight and fade of a group of items, on game time except the
// real-time delay before the In; and the fly to a target item on real time, ending exactly on it.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/GetPosScript.h"
#include "animation/animators/RxBezierMove.h"
#include "animation/animators/RxBezierMoveToTarget.h"
#include "animation/animators/TweenGemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace tovan {
namespace {

using engine::Vector3;
using engine::ui::RectTransform;

// Plays the fly animators over simulated frames and checks where the items are at chosen moments.
// GemFly puts five items under a dialog, with a controller that aims them at a counter;
// FlyToTarget puts one item under a panel and flies it to a target rect. A test adjusts fields,
// starts the animation, lets time run and reads positions, mostly in the parent's space, or looks
// in the log for the expected complaint.
RectTransform* Rect(const char* name, Vector3 at, engine::Transform* parent = nullptr) {
  engine::ConstructionScope scope;
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetPosition(at);
  return rect;
}

class GemFly : public animtest::AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    dialog = Rect("Dialog", {100, 50, 0});
    // In the dialog's space this is (400 - 100, 300 - 50) = (300, 250), the point the flights aim
    // for.
    counter = Rect("GemCounter", {400, 300, 0});
    engine::ConstructionScope scope;
    controller = dialog->gameObject()->AddComponent<TweenGemController>();
    controller->overrideTarget = true;
    controller->target = engine::Ref<RectTransform>(counter);
    for (int i = 0; i < 5; ++i) {
      RectTransform* item = RectTransform::Create("Gem", dialog);
      auto* image = item->gameObject()->AddComponent<engine::ui::Image>();
      auto* fly = item->gameObject()->AddComponent<RxBezierMove>();
      // Each item gets its own resting point, so item 2 pops out to (20, 20) and item 1 to (10,
      // 20).
      fly->localAppear.localPoint = Vector3(10.0f * static_cast<float>(i), 20, 0);
      fly->listPoints = {BezierPointVector3{{0, 0, 0}, {}, {0, 30, 0}}, BezierPointVector3{{0, 0, 0}, {0, -30, 0}, {}}};
      fly->fadeTarget = engine::Ref<engine::ui::Image>(image);
      fly->fadeTime = 0.25f;
      items.push_back(fly);
      controller->tweens.emplace_back(fly);
    }
  }
  /// The counter's position in the dialog's space.
  Vector3 Counter() const { return dialog->InverseTransformPoint(counter->position()); }

  RectTransform* dialog = nullptr;
  RectTransform* counter = nullptr;
  TweenGemController* controller = nullptr;
  std::vector<RxBezierMove*> items;
};

// Time since the start at the checks: 0.25 s half way out, 0.75 and 0.85 s resting, 1.25 s flying,
// 1.5 s landed, 1.8 s hidden. SetUp fixes only the fade at 0.25 s; the other phases use the
// animator's defaults, so changing one of those shifts these moments.
TEST_F(GemFly, ItemsPopOutRestFlyIntoTheCounterFadeAndHide) {
  Step();
  for (RxBezierMove* fly : items) EXPECT_FALSE(fly->gameObject()->activeSelf()) << "hidden until played";
  controller->StartTween();
  RxBezierMove* fly = items[2];
  EXPECT_TRUE(fly->gameObject()->activeSelf());
  RunFor(0.25f);
  EXPECT_NEAR(fly->transform()->localPosition().y, 10.0f, 0.5f) << "half way out";
  RunFor(0.5f);
  // The pop-out's last frame is one step short of its end: within a thirty-second of the way.
  const Vector3 rest = fly->transform()->localPosition();
  // 28.3 is the length of the way from (0, 0) to (20, 20), which makes the tolerance about 0.88
  // units.
  EXPECT_NEAR(Vector3::Distance(rest, Vector3(20, 20, 0)), 0.0f, 28.3f / 32.0f) << "resting at its pop-out point";
  RunFor(0.1f);
  EXPECT_EQ(fly->transform()->localPosition(), rest) << "still resting";
  RunFor(0.4f);
  const Vector3 inFlight = fly->transform()->localPosition();
  EXPECT_GT(Vector3::Distance(inFlight, Vector3(20, 20, 0)), 1.0f);
  EXPECT_GT(Vector3::Distance(inFlight, Counter()), 1.0f);
  RunFor(0.25f);
  const Vector3 landed = fly->transform()->localPosition();
  // The last frame places it at t = 31/32 of a flight about 370 units long.
  EXPECT_LT(Vector3::Distance(landed, Counter()), 15.0f);
  // One thirty-second of 370 is about 11.6 units, which lies between the two bounds of 15 and 1.
  EXPECT_GT(Vector3::Distance(landed, Counter()), 1.0f) << "the flight stops just short of t = 1";
  EXPECT_TRUE(fly->gameObject()->activeSelf()) << "fading";
  RunFor(0.3f);
  for (RxBezierMove* item : items) EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(fly->fadeTarget->color().a, 0.0f);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(GemFly, PausedGameFreezesTheScaledPhasesButNotTheRealTimeDelay) {
  RxBezierMove* fly = items[1];
  fly->settings.delayBeforeIn = 0.5f;
  Step();
  // Game time stops before the In starts, so the 0.5 s delay can only pass on real time: after
  // 0.45 s the item is still hidden, after 0.55 s it shows.
  SetTimeScale(0.0f);
  fly->Animator_InThenOut();
  RunFor(0.45f);
  EXPECT_FALSE(fly->gameObject()->activeSelf()) << "still in its real-time delay";
  RunFor(0.1f);
  EXPECT_TRUE(fly->gameObject()->activeSelf());
  RunFor(2.0f);
  EXPECT_EQ(fly->transform()->localPosition(), Vector3::zero()) << "the pop-out is frozen";
  SetTimeScale(1.0f);
  // 0.6 s of game time completes the pop-out and ends within the rest, before the flight would
  // move the item away.
  RunFor(0.6f);
  EXPECT_NEAR(Vector3::Distance(fly->transform()->localPosition(), Vector3(10, 20, 0)), 0.0f, 22.4f / 32.0f);
}

TEST_F(GemFly, DefaultScaleCurveKeepsTheFlightScale) {
  RxBezierMove* fly = items[0];
  fly->localAppear.localScaleValue = Vector3(2, 2, 2);
  fly->tweenScaleValue = Vector3(0.5f, 0.5f, 0.5f);
  fly->Init();
  // SetAtT places the item without running frames. At 0.3 the scale is already the full 0.5, with
  // no blend from the pop-out's 2. At t = 1, which a played flight stops short of, the item is
  // exactly on its target.
  fly->SetAtT(0.3f);
  EXPECT_EQ(fly->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  fly->SetAtT(1.0f);
  EXPECT_EQ(fly->transform()->localPosition(), fly->TargetPos());
}

TEST_F(GemFly, BothOverridesCountTheTargetTwice) {
  // SetUp has already turned overrideTarget on. Each override contributes (300, 250), so the
  // result is (600, 500).
  controller->overrideLastPoint = true;
  controller->StartTween();
  EXPECT_EQ(items[0]->TargetPos(), Counter() + Counter());
}

TEST_F(GemFly, SetIndexFliesToThatTarget) {
  RxBezierMove* fly = items[0];
  RectTransform* a = Rect("A", {0, 0, 0});
  RectTransform* b = Rect("B", {0, 0, 0});
  // A and B share one spot and C lies elsewhere, so a wrong index would show. C is (-200, 450) in
  // the dialog's space.
  RectTransform* c = Rect("C", {-100, 500, 0});
  fly->targetTransforms = {engine::Ref<engine::Transform>(a), engine::Ref<engine::Transform>(b),
                           engine::Ref<engine::Transform>(c)};
  fly->SetIndex(2);
  EXPECT_EQ(fly->Path()->GetAtPosAtT(1.0f), dialog->InverseTransformPoint(c->position()));
}

TEST_F(GemFly, TooFewPointsLeaveNoPathAndTheInEnds) {
  RxBezierMove* fly = nullptr;
  {
    engine::ConstructionScope scope;
    fly = RectTransform::Create("Lone", dialog)->gameObject()->AddComponent<RxBezierMove>();
    fly->listPoints.resize(1);
  }
  EXPECT_EQ(log().Count("path must be greater than 2"), 1) << "at registration";
  Step();
  // Playing runs into the short list again, which raises the count, and then logs that there is no
  // path. The item stays where it was.
  fly->Animator_In();
  EXPECT_GE(log().Count("path must be greater than 2"), 2);
  EXPECT_EQ(log().Count("the fly has no path"), 1);
  EXPECT_FALSE(fly->Initialized());
  RunFor(2.0f);
  EXPECT_EQ(fly->transform()->localPosition(), Vector3::zero());
}

TEST_F(GemFly, NoTargetLogsAndPlaysNothing) {
  controller->target = engine::Ref<RectTransform>();
  controller->StartTween();
  // The controller complains once for the whole group, not once for each of the five items.
  EXPECT_EQ(log().Count("the currency fly has no target"), 1);
  RunFor(0.5f);
  for (RxBezierMove* item : items) EXPECT_FALSE(item->gameObject()->activeSelf());
}

/// A start provider that fails as a game controller does for a location it does not know.
class UnknownLocation : public GetPosScript {
 public:
  TOVAN_TYPE(UnknownLocation, GetPosScript)
  engine::Transform* GetRectTransformTarget() override { return nullptr; }
  engine::Vector3 GetWorldPos() override { throw std::out_of_range("location"); }
};

// From the panel at (50, 50) to the target at (350, 450) the way is (300, 400), a straight
// distance of 500 units. The bounds in the tests below rest on these numbers.
class FlyToTarget : public animtest::AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    panel = Rect("Panel", {50, 50, 0});
    target = Rect("Target", {350, 450, 0});
    engine::ConstructionScope scope;
    RectTransform* item = RectTransform::Create("Star", panel);
    item->SetAnchoredPosition({0, 0});
    fly = item->gameObject()->AddComponent<RxBezierMoveToTarget>();
    fly->defaultTarget = engine::Ref<RectTransform>(target);
    fly->bezierTarget.start0 = {0, 0, 0};
    fly->bezierTarget.pos1 = {100, 300, 0};
  }
  engine::Vector2 Anchored() const { return fly->RectTransform()->anchoredPosition(); }

  RectTransform* panel = nullptr;
  RectTransform* target = nullptr;
  RxBezierMoveToTarget* fly = nullptr;
};

TEST_F(FlyToTarget, EndsExactlyOnItsTargetOnRealTime) {
  for (const bool linear : {false, true}) {
    fly->linear = linear;
    // The second pass needs this reset, because the first one leaves the item on the target.
    fly->RectTransform()->SetAnchoredPosition({0, 0});
    Step();
    SetTimeScale(0.0f);  // the flight runs on real time
    fly->Animator_In();
    RunFor(0.25f);
    const engine::Vector2 halfway = Anchored();
    EXPECT_GT(halfway.magnitude(), 10.0f) << linear;
    EXPECT_LT(halfway.magnitude(), 490.0f) << linear;
    RunFor(0.3f);
    // Exact equality is intended: unlike the gem flight, this one must not stop a step short.
    EXPECT_EQ(fly->transform()->position(), target->position()) << linear;
    SetTimeScale(1.0f);
  }
}

TEST_F(FlyToTarget, LinearFlightIsStraightFromTheStart) {
  fly->linear = true;
  fly->RectTransform()->SetAnchoredPosition({30, 0});
  Step();
  fly->Animator_In();
  RunFor(0.25f);
  // On the line from (30, 0) to the target's (300, 400).
  const engine::Vector2 p = Anchored();
  // The start point would also satisfy the line check below, so the item must first be shown to
  // have moved.
  EXPECT_GT(p.y, 10.0f);
  // The cross product with the direction (300 - 30, 400) is zero on the line. Half way, at (165,
  // 200), it is 135 * 400 - 200 * 270 = 0.
  EXPECT_NEAR((p.x - 30.0f) * 400.0f - p.y * 270.0f, 0.0f, 1.0f);
}

TEST_F(FlyToTarget, ScaleInGrowsTheItemBeforeItMoves) {
  fly->scaleIn.active = true;
  fly->scaleIn.time = 0.2f;
  Step();
  fly->Animator_In();
  EXPECT_EQ(fly->transform()->localScale(), Vector3::zero());
  RunFor(0.1f);
  EXPECT_EQ(Anchored(), engine::Vector2(0, 0)) << "not moving yet";
  EXPECT_GT(fly->transform()->localScale().x, 0.0f);
  // 0.25 s in total is past the 0.2 s of growing, so the scale must be exactly one.
  RunFor(0.15f);
  EXPECT_EQ(fly->transform()->localScale(), Vector3::one());
  RunFor(0.6f);
  EXPECT_EQ(fly->transform()->position(), target->position());
}

TEST_F(FlyToTarget, MissingTargetOrRectParentLogsAndEndsThePhase) {
  fly->defaultTarget = engine::Ref<RectTransform>();
  Step();
  fly->Animator_In();
  EXPECT_EQ(log().Count("the fly to target needs a target"), 1);
  RunFor(1.0f);
  EXPECT_EQ(Anchored(), engine::Vector2(0, 0));
  log().Clear();

  // The target is put back so that the parent is the only thing missing, and the log was cleared
  // so that the second count stands alone.
  fly->defaultTarget = engine::Ref<RectTransform>(target);
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  fly->transform()->SetParent(plain->transform());
  fly->Animator_In();
  EXPECT_EQ(log().Count("the fly to target needs a rect parent"), 1);
}

TEST_F(FlyToTarget, UnknownGameLocationEndsThePhase) {
  fly->linear = true;
  engine::ConstructionScope scope;
  fly->getStart = engine::Ref<GetPosScript>(fly->gameObject()->AddComponent<UnknownLocation>());
  // The provider's exception must not escape from here or from the frames that follow: its text is
  // expected in the log, and the item stays at its start.
  fly->Animator_In();
  RunFor(1.0f);
  EXPECT_GE(log().Count("location"), 1);
  EXPECT_EQ(Anchored(), engine::Vector2(0, 0));
}

}  // namespace
}  // namespace tovan
