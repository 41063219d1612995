// The phase rules every animator shares, shown with a probe animator: restarts, reverse, switching off, companions
// (and their cycles), the toggles around phases, the after-in callback and how long a phase lives.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/grid/GetPointScriptBase.h"
#include "model/BuiltInEnumType.h"
#include "platform/engine/Object.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::RxAnimatorState;
using Events = std::vector<std::string>;

// Steps a Probe through its phases and compares the ordered list of events its routines record
// with the expected one. Shown builds a probe that stays visible after an Out and clears what
// creation recorded, so the lists start at the test's own first call. A routine lasts three frames
// unless a test changes phaseFrames, so five frames finish one phase and ten finish an In followed
// by an Out. Toggled, CallBacks and FixedPoint stand around the routine and show when toggles are
// set and what the after-in callback carries.
class FixedPoint : public tovan::GetPointScriptBase {
 public:
  TOVAN_TYPE(FixedPoint, tovan::GetPointScriptBase)
  std::optional<tovan::PointParameter> GetPoint(int enumType, int value) override {
    // Keeps the enum type and value it is given and replaces only the slot value, so a 77 at the
    // receiver proves that the script was asked.
    tovan::PointParameter point = tovan::PointParameter::FromEnum(enumType, value);
    point.value = 77;
    return point;
  }
};

class AnimatorBase : public AnimatorFixture {
 protected:
  /// A probe that stays visible between phases, so only the phases under test show or hide it.
  Probe* Shown(const std::function<void(Probe&)>& configure = {}) {
    // deactiveAfterOut is cleared before the caller's configure runs, so a test can still set it
    // again.
    Probe* probe = Make<Probe>([&](Probe& p) {
      p.settings.deactiveAfterOut = false;
      if (configure) configure(p);
    });
    // Drops what Awake and the first enable may have recorded; without this the exact list
    // comparisons would depend on how a probe is created.
    probe->events.clear();
    return probe;
  }
};

TEST_F(AnimatorBase, InAgainRestartsFromTheResetAndTheFirstInNeverEnds) {
  Probe* probe = Shown();
  probe->Animator_In();
  // One frame is less than the three the routine needs, so the second In arrives while the first
  // is still running. The single "in end" in the list then belongs to the second.
  RunFrames(1);
  EXPECT_EQ(probe->state, RxAnimatorState::MovingIn);
  probe->Animator_In();
  RunFrames(10);
  EXPECT_EQ(probe->events, (Events{"reset", "in", "reset", "in", "in end"}));
  EXPECT_EQ(probe->state, RxAnimatorState::Idle);
  EXPECT_FALSE(probe->IsAnimating());
}

TEST_F(AnimatorBase, ReverseSwapsTheRoutinesButInStillResetsAndSetsItsToggles) {
  Toggled* onIn = Make<Toggled>({}, "Toggle");
  Probe* probe = Shown([&](Probe& p) {
    p.settings.reverse = true;
    p.settings.toggleScripts = {onIn};
  });
  probe->Animator_In();
  RunFrames(5);
  // The reset still comes first although the Out routine follows it: reverse changes which routine
  // runs, not what an In does before it.
  EXPECT_EQ(probe->events, (Events{"reset", "out", "out end"}));
  EXPECT_EQ(onIn->values, (std::vector<bool>{true}));

  probe->events.clear();
  probe->Animator_Out();
  RunFrames(5);
  EXPECT_EQ(probe->events, (Events{"in", "in end"})) << "an Out neither resets nor sets the on-in toggles";
  EXPECT_EQ(onIn->values.size(), 1u);
}

TEST_F(AnimatorBase, SwitchedOffInAndOutOnlyHideWhileInThenOutStillPlays) {
  Probe* other = Shown();
  Probe* probe = Shown([&](Probe& p) {
    p.turnOff = true;
    p.settings.others = {other};
  });
  probe->Animator_In();
  EXPECT_FALSE(probe->gameObject()->activeSelf());
  EXPECT_TRUE(probe->events.empty()) << "no reset";
  EXPECT_TRUE(other->events.empty()) << "companions untouched";

  // Shown again by hand, because on an object that is already hidden the next check would pass
  // even if the Out did nothing.
  probe->gameObject()->SetActive(true);
  probe->Animator_Out();
  EXPECT_FALSE(probe->gameObject()->activeSelf());
  EXPECT_TRUE(probe->events.empty());

  // Starts from the object the Out above has just hidden. Ten frames cover both routines, 3 + 3
  // frames, with some to spare.
  probe->Animator_InThenOut();
  RunFrames(10);
  EXPECT_EQ(probe->events, (Events{"reset", "in", "in end", "out", "out end"}));
}

TEST_F(AnimatorBase, CompanionsFollowEveryPhaseResetAndJump) {
  Probe* first = Shown();
  Probe* second = Shown();
  Probe* owner = Shown([&](Probe& p) { p.settings.others = {first, second}; });

  owner->Animator_In();
  RunFrames(5);
  EXPECT_EQ(first->events, (Events{"reset", "reset", "in", "in end"})) << "reset with the owner, then its own In";
  EXPECT_EQ(second->events, first->events);

  for (Probe* probe : {first, second, owner}) probe->events.clear();
  owner->Animator_Out();
  RunFrames(5);
  EXPECT_EQ(first->events, (Events{"out", "out end"}));
  EXPECT_EQ(owner->events, (Events{"out", "out end"}));

  for (Probe* probe : {first, second}) probe->events.clear();
  // No frame runs between these two calls and the check, so both the jump and the reset have to
  // reach the companions within the call itself.
  owner->SetAtIn(false);
  owner->Prepare();
  EXPECT_EQ(second->events, (Events{"set at in", "reset"}));
}

TEST_F(AnimatorBase, ACompanionCycleIsBrokenAtRegistrationAndLogged) {
  Probe* a = nullptr;
  Probe* b = nullptr;
  Probe* self = nullptr;
  {
    // One scope spans all three objects, so the links can be made before registration looks at
    // them. Make opens a scope per component and returns after it has closed, too late for A and B
    // to name each other.
    engine::ConstructionScope scope;
    a = engine::GameObject::Create("A")->AddComponent<Probe>();
    b = engine::GameObject::Create("B")->AddComponent<Probe>();
    self = engine::GameObject::Create("Self")->AddComponent<Probe>();
    for (Probe* probe : {a, b, self}) probe->settings.deactiveAfterOut = false;
    a->settings.others = {b};
    b->settings.others = {a};
    self->settings.others = {self};
  }
  // One line is for the edge from B back to A, the other for Self naming itself.
  EXPECT_EQ(log().Count("leads back to itself"), 2);
  EXPECT_EQ(a->settings.others.size(), 1u) << "the first edge stays";
  EXPECT_TRUE(b->settings.others.empty()) << "the edge back to A is the one dropped";
  EXPECT_TRUE(self->settings.others.empty());

  b->events.clear();
  a->Animator_In();
  self->Animator_In();
  RunFrames(5);
  // The play ends and B runs its In once: one reset comes from A's reset, the other from B's own
  // In.
  EXPECT_EQ(b->events, (Events{"reset", "reset", "in", "in end"}));
  EXPECT_EQ(log().Count("leads back to itself"), 2) << "reported once, at registration";
}

TEST_F(AnimatorBase, MissingCompanionsAreReportedOnceAtRegistration) {
  Probe* probe = Shown([](Probe& p) { p.settings.others = {nullptr, nullptr}; });
  // One line for each empty slot, not one for each animator.
  EXPECT_EQ(log().Count("other null Animator"), 2);
  probe->Animator_In();
  RunFrames(5);
  // The shorter text would also match a differently worded report, so the unchanged count shows
  // that playing added none.
  EXPECT_EQ(log().Count("other null "), 2);
  EXPECT_EQ(probe->settings.others.size(), 2u) << "the empty slots stay";
}

TEST_F(AnimatorBase, AnAnimatorWithAnInStartsHiddenWhenItHidesAfterOut) {
  struct Case {
    bool deactiveAfterOut;
    bool hasIn;
    bool activeAfterCreation;
  };
  // Only the first case starts hidden, since both conditions are needed. With no In to show it
  // again, or with hiding after Out turned off, the object stays visible.
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
    Probe* probe = Make<Probe>([&](Probe& p) {
      p.settings.deactiveAfterOut = c.deactiveAfterOut;
      p.hasIn = c.hasIn;
    });
    EXPECT_EQ(probe->gameObject()->activeSelf(), c.activeAfterCreation) << c.deactiveAfterOut << c.hasIn;
  }
}

TEST_F(AnimatorBase, TheInEndPublishesItsAfterInCallBackOnTheBus) {
  FixedPoint* script = Make<FixedPoint>({}, "Script");
  struct Case {
    int afterInCallBack;
    bool withScript;
    std::optional<int> slotValue;
  };
  // Callback 3 without a script arrives with slot value 0, callback 2 with a script carries the 77
  // from FixedPoint, and nullopt marks the case in which nothing may arrive.
  for (const Case& c : {Case{0, true, std::nullopt}, Case{3, false, 0}, Case{2, true, 77}}) {
    CallBacks seen;
    Probe* probe = Shown([&](Probe& p) {
      p.settings.afterInCallBack = c.afterInCallBack;
      if (c.withScript) p.settings.afterInParameterScript = script;
    });
    probe->Animator_In();
    RunFrames(5);
    if (!c.slotValue) {
      EXPECT_TRUE(seen.values.empty()) << "0 means no callback, whatever the script";
      continue;
    }
    ASSERT_EQ(seen.values.size(), 1u) << c.afterInCallBack;
    EXPECT_EQ(seen.values[0].enumType, static_cast<int>(tovan::BuiltInEnumType::AfterInCallBackEnum));
    // Pins the number as well, because the check above would still pass if the enumerator were
    // given another value.
    EXPECT_EQ(seen.values[0].enumType, 29);
    EXPECT_EQ(seen.values[0].enumValue, c.afterInCallBack);
    EXPECT_EQ(seen.values[0].value, *c.slotValue);
  }
}

TEST_F(AnimatorBase, OutTogglesFollowTheRoutineAndComeBeforeTheEndIsReported) {
  Toggled* first = Make<Toggled>({}, "First");
  Toggled* second = Make<Toggled>({}, "Second");
  Probe* probe = Shown([&](Probe& p) {
    p.settings.toggleOnOut = {first, second};
    p.settings.toggleOutValue = false;
  });
  std::vector<bool> atEnd;
  // Copies the toggle's values at the moment the phase reports its end. Looking only after the run
  // could not tell whether the toggle or the report came first.
  std::ignore = probe->IO_AnimatorOut().Subscribe([&](const rx::Unit&) { atEnd = first->values; });
  // Two of the routine's three frames, so it is still waiting when the toggles are checked.
  RunFrames(2);
  EXPECT_TRUE(first->values.empty()) << "not before the routine ends";
  RunFrames(5);
  EXPECT_EQ(first->values, (std::vector<bool>{false}));
  EXPECT_EQ(second->values, (std::vector<bool>{false}));
  EXPECT_EQ(atEnd, (std::vector<bool>{false})) << "set before the phase reports its end";
}

TEST_F(AnimatorBase, AnOutThatHidesItsObjectEndsBeforeItsTogglesUnlessSubscribedDirectly) {
  Toggled* toggle = Make<Toggled>({}, "Toggle");
  // Built with Make and not with Shown, so that the Out really hides the object.
  Probe* probe = Make<Probe>([&](Probe& p) {
    p.settings.toggleOnOut = {toggle};
    p.settings.toggleOutValue = false;
  });
  probe->Activate();
  probe->Animator_Out();
  RunFrames(5);
  EXPECT_FALSE(probe->gameObject()->activeSelf());
  EXPECT_TRUE(toggle->values.empty()) << "hiding ended the phase it started itself";

  probe->Activate();
  bool completed = false;
  // This subscription belongs to the test and not to the object, so hiding the object does not cut
  // it off and the phase goes on to its toggles and its completion.
  std::ignore = probe->IO_AnimatorOut().Subscribe([](const rx::Unit&) {}, {}, [&] { completed = true; });
  RunFrames(5);
  EXPECT_EQ(toggle->values, (std::vector<bool>{false}));
  EXPECT_TRUE(completed);
}

TEST_F(AnimatorBase, InAndOutEndWhenDisabledInThenOutLivesOnAndStopAnimStopsAny) {
  Probe* probe = Shown();
  probe->Animator_In();
  RunFrames(1);
  // Off and on again with no frame between: the phase ends all the same and does not resume when
  // the object is enabled.
  probe->gameObject()->SetActive(false);
  probe->gameObject()->SetActive(true);
  RunFrames(5);
  EXPECT_EQ(probe->events, (Events{"reset", "in"}));
  EXPECT_EQ(probe->state, RxAnimatorState::MovingIn) << "a stopped phase leaves the state as it was";

  probe->events.clear();
  probe->Animator_InThenOut();
  RunFrames(1);
  probe->gameObject()->SetActive(false);
  RunFrames(10);
  EXPECT_EQ(probe->events, (Events{"reset", "in", "in end", "out", "out end"}));

  probe->gameObject()->SetActive(true);
  probe->events.clear();
  probe->Animator_InThenOut();
  // Stopped before any frame has passed, yet "in" is already recorded, because the routine runs up
  // to its first wait inside the starting call.
  probe->StopAnim();
  RunFrames(10);
  EXPECT_EQ(probe->events, (Events{"reset", "in"}));
}

TEST_F(AnimatorBase, APhaseSomeoneElseWaitsOnEndsWithTheAnimator) {
  CallBacks seen;
  Probe* probe = Shown([](Probe& p) {
    p.settings.afterInCallBack = 1;
    // Twenty frames keep both phases running when the object is destroyed after two. The forty
    // frames that follow are enough for a surviving routine to reach its callback and be noticed.
    p.phaseFrames = 20;
  });
  bool completed = false;
  std::ignore = probe->IO_AnimatorIn().Subscribe([](const rx::Unit&) {}, {}, [&] { completed = true; });
  probe->Animator_In();  // a new phase of the animator's own leaves the caller's running
  RunFrames(2);
  engine::Object::Destroy(probe->gameObject());
  RunFrames(40);
  EXPECT_TRUE(completed) << "the caller's wait ends with the animator";
  EXPECT_TRUE(seen.values.empty()) << "no routine ran on after the animator was gone";
}

TEST_F(AnimatorBase, PlayOnEnableRunsInThenOutThatOutlivesADisable) {
  Probe* probe = Shown([](Probe& p) {
    p.settings.startOnEnable = true;
    p.settings.inThenOutOnStart = true;
  });
  // Two rounds, because an enable that follows a finished sequence has to start it again. Each
  // round disables the object after one frame, so most of the sequence plays while it is inactive.
  for (int time = 0; time < 2; ++time) {
    probe->events.clear();
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    RunFrames(1);
    probe->gameObject()->SetActive(false);
    RunFrames(10);
    EXPECT_EQ(probe->events, (Events{"reset", "in", "in end", "out", "out end"})) << time;
  }
}

}  // namespace
}  // namespace animtest
