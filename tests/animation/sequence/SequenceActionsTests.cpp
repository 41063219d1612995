// The sequence animator's timed actions frame by frame (progress ramps, scale, rotation, moves toward a target),
// the placed-and-played inject script, the set-position animator, and the view that injects canvas positions of
// scene objects and plays a chosen list.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "animation/sequence/RxSequenceAnimator2.h"
#include "animation/sequence/RxSequenceAnimator2_InjectAndPlay.h"
#include "animation/sequence/RxSetPosAnimator.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/math/AnimationCurve.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using Action = tovan::RxSequenceAction2;

// Fills in action, time and value3 and leaves the other fields at their defaults, so a test that
// needs a curve, a start value, indexes or a delay sets them on the returned node.
tovan::RxSequenceNode2 Node(Action action, float time, engine::Vector3 value3 = {}) {
  tovan::RxSequenceNode2 node;
  node.action = action;
  node.time = time;
  node.value3 = value3;
  return node;
}

// Frame counts in these tests follow from a frame of 1/64 s: an action of 0.5 s spans 32 frames
// and one of 2 s spans 128. MakeSequence builds the animator, the test plays it with Animator_In,
// and Record or RunFor steps the frames.
class SequenceActions : public AnimatorFixture {
 protected:
  // The tests compare the first writes of an action with whole multiples of kFrame, so a full
  // frame time must already be known before the first play call.
  void SetUp() override {
    AnimatorFixture::SetUp();
    Step();  // a frame has run, so the frame time is one frame's
  }
  /// A sequence that plays `nodes` once and stays shown.
  tovan::RxSequenceAnimator2* MakeSequence(std::vector<tovan::RxSequenceNode2> nodes,
                                           const std::function<void(tovan::RxSequenceAnimator2&)>& configure = {}) {
    return Make<tovan::RxSequenceAnimator2>([&](tovan::RxSequenceAnimator2& a) {
      a.settings.deactiveAfterOut = false;
      a.loop = false;
      // The list is moved out through the reference capture, which works as long as Make runs this
      // callback once.
      a.action.nodes = std::move(nodes);
      // Runs last, so a test can override the settings above. The check is needed because calling
      // an empty std::function throws std::bad_function_call.
      if (configure) configure(a);
    });
  }
  /// `read` right after the play call, then after each of `frames` frames.
  std::vector<float> Record(const std::function<float()>& read, int frames) {
    // The first read comes before any step, so an index in the result is a frame count: seen[16]
    // is the state after 16 / 64 = 0.25 s. The result holds frames + 1 entries.
    std::vector<float> seen{read()};
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      seen.push_back(read());
    }
    return seen;
  }
};

// The ramp writes its value before it adds the frame's time, so 2 s gives the 128 values 0/128 to
// 127/128 and then a closing 1, 129 in all.
TEST_F(SequenceActions, ProgressRampsFeedFromZeroAndEndOnOne) {
  struct Case {
    const char* name;
    // Index into the animator's curves; with -1 the ramp stays straight although a curve is
    // present.
    int curve;
    bool setStart;
    // The value at index 64, when 1 s of the 2 s is spent: 0.5 straight, or 2 * 0.5 = 1.0 through
    // the doubling curve.
    float atOneSecond;
    // The largest value fed. The curve's last frame inside the ramp gives 2 * 127 / 128 = 127 /
    // 64, above the closing 1, which shows that the curve's result is not clamped.
    float highest;
  } cases[] = {
      {"straight", -1, false, 0.5f, 1.0f},
      {"curve, unclamped", 0, false, 1.0f, 127.0f / 64.0f},
      {"from a start value", -1, true, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    // Each case needs its own display, because the values pile up in it and are counted below.
    RecordedProgress* display = Make<RecordedProgress>();
    tovan::RxSequenceNode2 ramp = Node(Action::RunProgressScript, 2.0f);
    ramp.curve = c.curve;
    ramp.setStartValue = c.setStart;
    // Filled in for every case. Where setStartValue is false the first value fed must still be 0,
    // so the flag decides, not the presence of a start value.
    ramp.startValue = {0.75f, 0.0f, 0.0f};
    tovan::RxSequenceAnimator2* sequence = MakeSequence({ramp}, [&](tovan::RxSequenceAnimator2& a) {
      a.progressScripts = {display};
      a.curves = {engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f)};
    });
    sequence->Animator_In();
    // One second longer than the ramp, so a value fed after the end would break the count of 129.
    RunFor(3.0f);
    std::vector<float> fed = display->values;
    // The start value is one extra entry ahead of the ramp, 130 in all. It does not shift the
    // ramp, which still begins at 0 and not at 0.75, so dropping it lets all cases share the
    // indexes below.
    if (c.setStart) {
      ASSERT_FALSE(fed.empty());
      EXPECT_FLOAT_EQ(fed.front(), 0.75f) << c.name;
      fed.erase(fed.begin());
    }
    ASSERT_EQ(fed.size(), 129u) << c.name << ": 128 frames of value first, then the end";
    EXPECT_FLOAT_EQ(fed.front(), 0.0f) << c.name;
    EXPECT_FLOAT_EQ(fed[64], c.atOneSecond) << c.name;
    EXPECT_FLOAT_EQ(*std::max_element(fed.begin(), fed.end()), c.highest) << c.name;
    // The curve would give 2 at the end of its range, yet the ramp closes on a plain 1 in every
    // case.
    EXPECT_FLOAT_EQ(fed.back(), 1.0f) << c.name;
  }
}

// No frame is stepped after the play call, so the value must have been fed inside Animator_In, and
// just once.
TEST_F(SequenceActions, SetProgressFeedsTheValueAtOnce) {
  RecordedProgress* display = Make<RecordedProgress>();
  tovan::RxSequenceAnimator2* sequence =
      MakeSequence({Node(Action::SetProgressScript, 0.0f, {0.3f, 0.0f, 0.0f})},
                   [&](tovan::RxSequenceAnimator2& a) { a.progressScripts = {display}; });
  sequence->Animator_In();
  EXPECT_EQ(display->values, (std::vector<float>{0.3f}));
}

// All cases take 0.5 s, or 32 frames, to bring the y part to 66. Index 0 holds the start value,
// index 16 the middle and index 32 the end.
TEST_F(SequenceActions, ScaleRotateAndMoveWriteValueFirstAndEndExactly) {
  struct Case {
    const char* name;
    Action action;
    bool setStart;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    float (*read)(engine::Transform&);
    float start;
  } cases[] = {
      {"scale", Action::ScaleTo, false, [](engine::Transform& t) { return t.localScale().y; }, 1.0f},
      {"scale from a start", Action::ScaleTo, true, [](engine::Transform& t) { return t.localScale().y; }, 2.0f},
      {"rotate", Action::RotateTo, false, [](engine::Transform& t) { return t.eulerAngles().y; }, 0.0f},
      {"rotate from a start", Action::RotateTo, true, [](engine::Transform& t) { return t.eulerAngles().y; }, 2.0f},
      {"move", Action::Move, false, [](engine::Transform& t) { return t.position().y; }, 0.0f},
      {"move from a start", Action::Move, true, [](engine::Transform& t) { return t.position().y; }, 2.0f},
  };
  for (const Case& c : cases) {
    tovan::RxSequenceNode2 node = Node(c.action, 0.5f, {0.0f, 66.0f, 0.0f});
    node.setStartValue = c.setStart;
    // Also set where setStart is false. There the first value read must be the transform's own
    // instead: 1 for the scale, 0 for the rotation and the position.
    node.startValue = {c.action == Action::ScaleTo ? 2.0f : 0.0f, 2.0f, 2.0f};
    tovan::RxSequenceAnimator2* sequence = MakeSequence({node});
    // These sequences set no rt, so the actions work on the sequence's own transform.
    engine::Transform& moved = *sequence->transform();
    sequence->Animator_In();
    const std::vector<float> seen = Record([&] { return c.read(moved); }, 40);
    EXPECT_NEAR(seen[0], c.start, 1e-3) << c.name << ": the start value is written first";
    // From a start of 2 the middle is (2 + 66) / 2 = 34; from 0 it is 33.
    EXPECT_NEAR(seen[16], (c.start + 66.0f) / 2.0f, 1e-2) << c.name << ": half-way after half the time";
    // One frame early the value is 31/32 of the way, about 64, so the end value must not be
    // written before the full time is spent.
    EXPECT_LT(seen[31], 65.0f) << c.name;
    EXPECT_NEAR(seen[32], 66.0f, 1e-3) << c.name << ": the end value once the time is spent";
    EXPECT_NEAR(seen.back(), 66.0f, 1e-3) << c.name;
  }
}

// The end is the target's (10, 4, 0) plus the offset (0, 2, 0), which gives (10, 6, 0). On x the
// move runs from 2 to 10 and passes 6 after 16 frames.
TEST_F(SequenceActions, MoveToTargetGoesToTheTargetPlusTheOffset) {
  engine::Transform* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({10.0f, 4.0f, 0.0f});
  tovan::RxSequenceNode2 node = Node(Action::MoveToTarget, 0.5f, {0.0f, 2.0f, 0.0f});
  node.setStartValue = true;  // not used by this action
  // Far from the real start, so that using it would show at once: xs[0] would be -50 instead of 2.
  node.startValue = {-50.0f, -50.0f, -50.0f};
  tovan::RxSequenceAnimator2* sequence =
      MakeSequence({node}, [&](tovan::RxSequenceAnimator2& a) { a.targets = {target}; });
  // Set after creation and before the play call: the move starts from where the object stands when
  // it is played.
  sequence->transform()->SetPosition({2.0f, 0.0f, 0.0f});
  sequence->Animator_In();
  const std::vector<float> xs = Record([&] { return sequence->transform()->position().x; }, 40);
  EXPECT_FLOAT_EQ(xs[0], 2.0f) << "value first";
  EXPECT_NEAR(xs[16], 6.0f, 1e-3);
  EXPECT_EQ(sequence->transform()->position(), (engine::Vector3{10.0f, 6.0f, 0.0f}));
}

// The target's world position (132, 64) is (32, 64) in the space of the parent at x = 100. With
// the offset (1, 1) the rectangle ends on the anchored position (33, 65).
TEST_F(SequenceActions, MoveToTargetOfARectangleGoesTimeFirstInItsParentsSpace) {
  engine::ui::RectTransform* parent = engine::ui::RectTransform::Create("Panel");
  parent->SetPosition({100.0f, 0.0f, 0.0f});
  engine::ui::RectTransform* moved = engine::ui::RectTransform::Create("Moved", parent);
  moved->SetAnchoredPosition({0.0f, 0.0f});
  engine::ui::RectTransform* target = engine::ui::RectTransform::Create("Target");
  target->SetPosition({132.0f, 64.0f, 0.0f});
  tovan::RxSequenceAnimator2* sequence =
      MakeSequence({Node(Action::MoveToTarget, 0.5f, {1.0f, 1.0f, 0.0f})}, [&](tovan::RxSequenceAnimator2& a) {
        // With rt set, the action moves this rectangle rather than the sequence's own object, and
        // it takes its goal from rtTargets instead of targets.
        a.rt = moved;
        a.rtTargets = {target};
      });
  sequence->Animator_In();
  const std::vector<float> xs = Record([&] { return moved->anchoredPosition().x; }, 40);
  // One frame is 1/32 of the move, so x is already 33 / 32 = 1.03125 when the play call returns.
  // The move of a plain transform still shows its start at that point.
  EXPECT_FLOAT_EQ(xs[0], 33.0f * kFrame / 0.5f) << "time first: the first write is one frame in";
  EXPECT_EQ(moved->anchoredPosition(), (engine::Vector2{33.0f, 65.0f}));
}

// The final position adds up three parts: the injected (7, 8, 0), the node's offset (1, 0, 0) and
// the marker's adjustment (0, 0, 1), which gives (8, 8, 1).
TEST_F(SequenceActions, TriggerInjectScriptPlacesAndPlaysTheAnimator) {
  Toggled* played = Make<Toggled>();
  tovan::RxSetPosAnimator* marker = Make<tovan::RxSetPosAnimator>([&](tovan::RxSetPosAnimator& a) {
    a.adjustment = {0.0f, 0.0f, 1.0f};
    a.settings.toggleScripts = {played};
  });
  ASSERT_FALSE(marker->gameObject()->activeSelf()) << "hidden at registration";
  tovan::RxSequenceNode2 node = Node(Action::TriggerInjectScript, 0.0f, {1.0f, 0.0f, 0.0f});
  // The 1 picks the second injected value. The marker's index has to be 0, since triggersPos holds
  // a single entry.
  node.indexes = {0, 1, 0};
  tovan::RxSequenceAnimator2* sequence =
      MakeSequence({node}, [&](tovan::RxSequenceAnimator2& a) { a.triggersPos = {marker}; });
  // Inject returns the sequence, which allows the chain. It has to come first, because the
  // zero-time node reads the injected values while Animator_In is still running.
  sequence->Inject({{5.0f, 5.0f, 0.0f}, {7.0f, 8.0f, 0.0f}})->Animator_In();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{8.0f, 8.0f, 1.0f}))
      << "injected value y, plus the offset, plus the marker's adjustment";
  EXPECT_EQ(played->values, (std::vector<bool>{true})) << "the marker was played in";
}

using SetPos = AnimatorFixture;

// The same point (1, 2, 3) is given once as a world position and once as a local one. The parent
// at x = 10 makes the two differ: x is 1 in the first case and 11 in the second.
TEST_F(SetPos, PlacesInWorldOrLocalSpaceWithItsAdjustmentAndShowsOnIn) {
  engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  tovan::RxSetPosAnimator* marker = Make<tovan::RxSetPosAnimator>(
      [](tovan::RxSetPosAnimator& a) {
        a.adjustment = {0.0f, 1.0f, 0.0f};
      },
      "Marker", parent);
  EXPECT_TRUE(marker->HasIn());
  EXPECT_FALSE(marker->HasOut());
  // Both placing calls return the animator, so placing and playing can be chained.
  EXPECT_EQ(marker->SetPos(1.0f, 2.0f, 3.0f), marker);
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{1.0f, 3.0f, 3.0f}));
  marker->SetPosLocal(1.0f, 2.0f, 3.0f)->Animator_In();
  // y is again 2 + 1 = 3: the adjustment is added to the point given, not to the position left by
  // the previous call.
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{11.0f, 3.0f, 3.0f}));
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  // A further frame, to show that the object stays visible after the play and is not hidden by an
  // out that HasOut denies.
  Step();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
}

// The player turns scene objects into canvas positions through cam and canvas, hands them to the
// sequence as its injected values and plays one of its lists. The tests place objects at known
// viewport points, so the expected canvas positions can be worked out by hand.
class InjectAndPlay : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::ui::RectTransform* canvasRect = engine::ui::RectTransform::Create("Canvas");
    canvas = canvasRect->gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    // The size sets the scale of the expected positions, measured from the middle of the canvas: x
    // is (viewport x - 0.5) * 800 and y is (viewport y - 0.5) * 600. Viewport (0.25, 0) becomes
    // (-200, -300).
    canvasRect->SetSizeDelta({800.0f, 600.0f});
  }
  /// A sequence whose list 1 puts it on injected value 1, then waits 0.25 s.
  tovan::RxSequenceAnimator2* MakeSequence() {
    return Make<tovan::RxSequenceAnimator2>([](tovan::RxSequenceAnimator2& a) {
      a.settings.deactiveAfterOut = false;
      a.loop = false;
      // Positions are written as local ones, which is why the tests read localPosition.
      a.isLocalPos = true;
      tovan::RxSequenceNode2 node = Node(Action::MoveToInject, 0.0f);
      node.indexes = {1, 0, 0};
      node.delayAfter = 0.25f;
      // Choice 0 is the main list, left empty here, so choice 1 is the first entry of
      // otherActions.
      a.otherActions = {{"to the second", {node}}};
    });
  }
  tovan::RxSequenceAnimator2_InjectAndPlay* MakePlayer(tovan::RxSequenceAnimator2* anim) {
    auto* player = Make<tovan::RxSequenceAnimator2_InjectAndPlay>([&](tovan::RxSequenceAnimator2_InjectAndPlay& p) {
      p.cam = cam;
      p.canvas = canvas;
      p.anim = anim;
    });
    // Starts hidden, so that a later visible state can only come from StartInjectAnimator.
    player->gameObject()->SetActive(false);
    return player;
  }
  /// A scene object seen at viewport point (x, y).
  engine::Transform* SeenAt(float x, float y) {
    engine::Transform* object = engine::GameObject::Create("Seen")->transform();
    // z is the distance in front of the camera. It leaves no trace in the injected value, whose z
    // is expected to be 0.
    object->SetPosition(cam->ViewportToWorldPoint({x, y, 10.0f}));
    return object;
  }
  // x and y have been through the camera's projection and back, so they get a tolerance; z must
  // match exactly.
  static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_EQ(actual.z, expected.z);
  }
  // Set again in SetUp for each test, as GoogleTest creates a new fixture object every time.
  engine::Camera* cam = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(InjectAndPlay, InjectsCanvasPositionsInOrderAndPlaysTheChosenList) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence();
  tovan::RxSequenceAnimator2_InjectAndPlay* player = MakePlayer(sequence);
  EXPECT_EQ(player->SequenceAnimator(), sequence);
  // The order of this list becomes the order of the injected values, and the sequence's node
  // refers to them by index.
  std::vector<engine::Ref<engine::Transform>> seen = {SeenAt(0.5f, 0.5f), SeenAt(1.0f, 1.0f), SeenAt(0.25f, 0.0f)};
  player->StartInjectAnimator(seen, 1);
  EXPECT_TRUE(player->gameObject()->activeSelf());
  ASSERT_EQ(sequence->InjectValues().size(), 3u);
  ExpectNear(sequence->InjectValues()[0], {0.0f, 0.0f, 0.0f});
  ExpectNear(sequence->InjectValues()[1], {400.0f, 300.0f, 0.0f});
  ExpectNear(sequence->InjectValues()[2], {-200.0f, -300.0f, 0.0f});
  // No frame was stepped: the zero-time node moved the sequence to injected value 1 inside the
  // play call.
  ExpectNear(sequence->transform()->localPosition(), {400.0f, 300.0f, 0.0f});
}

TEST_F(InjectAndPlay, StopHidesItselfAndStopsTheRun) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence();
  // Without the loop the run would end by itself after one pass, and the test would not show that
  // Stop ended it.
  sequence->loop = true;
  tovan::RxSequenceAnimator2_InjectAndPlay* player = MakePlayer(sequence);
  std::vector<engine::Ref<engine::Transform>> seen = {SeenAt(0.5f, 0.5f), SeenAt(1.0f, 1.0f)};
  player->StartInjectAnimator(seen, 1);
  player->Stop();
  EXPECT_FALSE(player->gameObject()->activeSelf());
  // The value at index 1 changes after the stop. A run still looping would read it on its next
  // pass, at most 0.25 s later, and move to (9, 9); the 1 s below leaves time for several passes.
  // The first entry is only there to fill index 0.
  sequence->Inject({{}, {9.0f, 9.0f, 0.0f}});
  RunFor(1.0f);
  ExpectNear(sequence->transform()->localPosition(), {400.0f, 300.0f, 0.0f});
}

TEST_F(InjectAndPlay, AMissingPieceIsLoggedAndNothingPlays) {
  struct Case {
    const char* name;
    // Breaks one precondition after the player is set up and before it plays.
    void (*spoil)(tovan::RxSequenceAnimator2_InjectAndPlay&, std::vector<engine::Ref<engine::Transform>>&);
    const char* logged;
  } cases[] = {
      {"camera", [](auto& p, auto&) { p.cam = nullptr; }, "the injected play needs a camera"},
      {"canvas", [](auto& p, auto&) { p.canvas = nullptr; }, "the injected play needs a canvas rectangle"},
      {"object", [](auto&, auto& seen) { seen.push_back(nullptr); }, "the injected play needs every object"},
  };
  for (const Case& c : cases) {
    log().Clear();
    tovan::RxSequenceAnimator2* sequence = MakeSequence();
    tovan::RxSequenceAnimator2_InjectAndPlay* player = MakePlayer(sequence);
    std::vector<engine::Ref<engine::Transform>> seen = {SeenAt(0.5f, 0.5f), SeenAt(1.0f, 1.0f)};
    c.spoil(*player, seen);
    player->StartInjectAnimator(seen, 1);
    RunFrames(2);
    EXPECT_TRUE(log().Contains(c.logged)) << c.name;
    // In the object case the null comes last, after two good objects, and still nothing is
    // injected: the values are passed on all together or not at all.
    EXPECT_TRUE(sequence->InjectValues().empty()) << c.name;
    EXPECT_EQ(sequence->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << c.name;
  }
}

TEST_F(InjectAndPlay, DeveloperEntriesPlaceTheRectangles) {
  tovan::RxSequenceAnimator2* sequence = MakeUi<tovan::RxSequenceAnimator2>(
      {0.0f, 0.0f}, [](tovan::RxSequenceAnimator2& a) { a.settings.deactiveAfterOut = false; });
  auto* own = sequence->gameObject()->GetComponent<engine::ui::RectTransform>();
  tovan::RxSequenceAnimator2_InjectAndPlay* player = MakePlayer(sequence);
  player->tfs = {SeenAt(0.5f, 0.5f), SeenAt(0.75f, 0.25f)};
  // The number picks an entry of tfs. Entry 1, at viewport (0.75, 0.25), lands on (0.25 * 800,
  // -0.25 * 600) = (200, -150), while both entries are injected.
  player->LogCustomInt(1);
  EXPECT_EQ(sequence->InjectValues().size(), 2u);
  EXPECT_NEAR(own->anchoredPosition().x, 200.0f, 1e-2f);
  EXPECT_NEAR(own->anchoredPosition().y, -150.0f, 1e-2f);
  // tfs holds two objects, so 2 is the first index past its end.
  EXPECT_THROW(player->LogCustomInt(2), std::out_of_range);

  engine::ui::RectTransform* parent = engine::ui::RectTransform::Create("Panel");
  parent->SetPosition({10.0f, 20.0f, 0.0f});
  player->rt = engine::ui::RectTransform::Create("Placed", parent);
  player->target = engine::ui::RectTransform::Create("Target");
  player->target->SetPosition({15.0f, 30.0f, 0.0f});
  // Puts rt on the target's world position, expressed in the parent's space: (15, 30) - (10, 20) =
  // (5, 10).
  player->LogCustom();
  EXPECT_EQ(player->rt->anchoredPosition(), (engine::Vector2{5.0f, 10.0f}));
}

}  // namespace
}  // namespace animtest
