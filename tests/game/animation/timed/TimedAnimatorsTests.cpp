// The timed, sound, activation and trigger animators: repeated sounds on game time after a real-time start delay,
// the in and out sounds of an inactive object, a count bounded by the entries, the show and the hide after
// real-time delays at any time scale, and the trigger timings.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/timed/RxAnimatorSetActive.h"
#include "animation/timed/RxAnimatorTrigger.h"
#include "animation/timed/RxDelay.h"
#include "binding/animators/RxIndexByRetrieverPlayRepeatSound.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/render/Animator.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

// The fixture holds a root scene whose sound dictionary has the single id 1, so a test observes
// sound by counting the plays of the scene's one-shot source. Time moves only when a test steps
// frames of 1/64 s, and expected moments are therefore written as frame counts: 0.25 s is 16
// frames.
class TimedAnimators : public AnimatorFixture {
 protected:
  // The base set-up runs first because the scene is built on the engine state it prepares. One
  // frame then passes, so each test begins on a scene that has already been stepped once.
  void SetUp() override {
    AnimatorFixture::SetUp();
    scene = testkit::RootScene::Build([](testkit::RootScene& s) {
      s.audio->soundDictionary = {{1, std::make_shared<engine::AudioClip>("tick", 0.05f), 1.0f}};
    });
    Step();
  }
  size_t Plays() const { return scene->oneShotSource->plays().size(); }
  /// The frames (counted from now) at which a sound started, over `frames` frames.
  std::vector<int> SoundFrames(int frames) {
    // Works on the difference in the play count: `before` is read on entry, so sounds started
    // earlier are left out. The inner loop adds the frame number once for each new play, so two
    // sounds starting in frame 5 give 5, 5 and the size of the result is still the number of
    // sounds.
    std::vector<int> at;
    size_t before = Plays();
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      for (size_t now = Plays(); before < now; ++before) at.push_back(frame);
    }
    return at;
  }
  std::unique_ptr<testkit::RootScene> scene;
};

// The first sound comes after the start delay plus inTime and the others follow at the interval.
// Without a delay that is 0.5 s, 0.75 s and 1.0 s, or frames 32, 48 and 64; a delay of 0.25 s
// moves all three by 16 frames.
TEST_F(TimedAnimators, PlaySoundRepeatsAtTheInTimeThenPublishesTheCallback) {
  // 64 frames are one second: 0.5, 0.75 and 1.0 s after the start delay.
  struct Case {
    float startDelay;
    std::vector<int> frames;
  } cases[] = {{0.0f, {32, 48, 64}}, {0.25f, {48, 64, 80}}};
  for (const Case& c : cases) {
    tovan::RxPlaySound* sound = Make<tovan::RxPlaySound>([&](tovan::RxPlaySound& a) {
      a.settings.deactiveAfterOut = false;
      a.settings.afterInCallBack = 2;
      a.settings.delayBeforeIn = c.startDelay;
      a.sound = 1;
      a.repeat = 3;
      a.interval = 0.25f;
      a.inTime = 0.5f;
    });
    // A fresh recorder per case, created before the In starts, keeps the count of one callback
    // below tied to this case alone.
    CallBacks callBacks;
    sound->Animator_In();
    std::vector<int> frames;
    size_t before = Plays();
    // 99 is a value the expected count of 1 cannot be mistaken for, so the last check depends on a
    // sound really having been seen.
    size_t callBacksAtLastSound = 99;
    // SoundFrames does not fit here, since the callback count has to be read in the same frame as
    // the sound. The last sound is due at frame 80 at the latest, which leaves 20 frames in which
    // a fourth one would show up.
    for (int frame = 1; frame <= 100; ++frame) {
      Step();
      if (Plays() > before) {
        before = Plays();
        frames.push_back(frame);
        callBacksAtLastSound = callBacks.values.size();
      }
    }
    ASSERT_EQ(frames.size(), 3u) << "start delay " << c.startDelay;
    for (size_t i = 0; i < frames.size(); ++i) {
      // One frame of slack absorbs the rounding of seconds to whole frames and the frame in which
      // a wait is noticed to be over.
      EXPECT_NEAR(frames[i], c.frames[i], 1) << "start delay " << c.startDelay << ", sound " << i;
    }
    ASSERT_EQ(callBacks.values.size(), 1u);
    EXPECT_EQ(callBacksAtLastSound, 1u) << "the callback follows the last sound in its frame";
  }
}

// The object is switched off before the animator starts, so neither sound may depend on the object
// being active. The in sound has to play inside the Animator_InThenOut call, as no frame is
// stepped before the first check.
TEST_F(TimedAnimators, InAndOutSoundsPlayWhileTheObjectIsInactive) {
  tovan::RxDelay* slot = Make<tovan::RxDelay>([](tovan::RxDelay& a) {
    a.settings.deactiveAfterOut = false;
    a.settings.animInSound = 1;
    a.settings.animOutSound = 1;
    a.inTime = 0.1f;
    a.outTime = 0.1f;
  });
  slot->gameObject()->SetActive(false);
  const size_t before = Plays();
  slot->Animator_InThenOut();
  EXPECT_EQ(Plays() - before, 1u) << "the in sound at once";
  // 40 frames are 0.625 s, well past the in time of 0.1 s, so a repeated out sound would be
  // counted too.
  EXPECT_EQ(SoundFrames(40).size(), 1u) << "the out sound after the in time";
}

// deactiveAfterOut is set, yet with no in time HasIn is false, and the object has to stay active
// both after creation and after an Out that has had three frames to finish.
TEST_F(TimedAnimators, DelayWithoutInTimeWaitsAFrameAndKeepsTheObject) {
  tovan::RxDelay* slot = Make<tovan::RxDelay>([](tovan::RxDelay& a) { a.settings.deactiveAfterOut = true; });
  EXPECT_FALSE(slot->HasIn());
  EXPECT_TRUE(slot->gameObject()->activeSelf()) << "without an In the object is not hidden at registration";
  slot->Animator_Out();
  RunFrames(3);
  EXPECT_TRUE(slot->gameObject()->activeSelf());
}

TEST_F(TimedAnimators, ASlotsDelaysRunOnRealTimeAndItsInAndOutOnGameTime) {
  // The expected values follow from adding real and scaled seconds. At scale 0.5 the In ends at
  // 0.5 + 0.5 / 0.5 = 1.5 s, between the checks at 1.1 s and 1.6 s, and the Out at 0.25 / 0.5 +
  // 0.25 = 0.75 s, between 0.6 s and 0.8 s. At scale 1 they end at 1.0 s and 0.5 s. At scale 0 the
  // game-time parts do not advance, so no callback comes and the object stays shown.
  struct Case {
    float timeScale;
    std::size_t inEndedBy1_1s;
    std::size_t inEndedBy1_6s;
    bool shownAfterOut0_6s;
    bool shownAfterOut0_8s;
  };
  // Start delay 0.5 s and delay after out 0.25 s of real time; in 0.5 s and out 0.25 s of game time.
  const Case cases[] = {{0.0f, 0, 0, true, true}, {0.5f, 0, 1, true, false}, {1.0f, 1, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    SetTimeScale(c.timeScale);
    tovan::RxDelay* slot = Make<tovan::RxDelay>([](tovan::RxDelay& a) {
      a.settings.deactiveAfterOut = true;
      a.settings.afterInCallBack = 2;
      a.settings.delayBeforeIn = 0.5f;
      a.settings.delayAfterOut = 0.25f;
      a.inTime = 0.5f;
      a.outTime = 0.25f;
    });
    CallBacks callBacks;
    slot->Animator_In();
    // The runs add up to 0.45, 0.55, 1.1 and 1.6 s from the In. The first two lie on either side
    // of the 0.5 s start delay, which has to end at the same moment at all three scales.
    RunFor(0.45f);
    EXPECT_FALSE(slot->gameObject()->activeSelf()) << "hidden through its start delay";
    RunFor(0.1f);
    EXPECT_TRUE(slot->gameObject()->activeSelf()) << "shown once the real-time delay is over";
    RunFor(0.55f);
    EXPECT_EQ(callBacks.values.size(), c.inEndedBy1_1s);
    RunFor(0.5f);
    EXPECT_EQ(callBacks.values.size(), c.inEndedBy1_6s);
    // At scale 0 the In is still unfinished here, so this case also covers an Out that begins
    // during an In.
    slot->Animator_Out();
    RunFor(0.6f);
    EXPECT_EQ(slot->gameObject()->activeSelf(), c.shownAfterOut0_6s);
    RunFor(0.2f);
    EXPECT_EQ(slot->gameObject()->activeSelf(), c.shownAfterOut0_8s) << "hidden at the end of its out";
    // Removes the slot before the next time scale is set; at scale 0 its Out is still waiting and
    // would otherwise go on under the next case.
    engine::Object::DestroyImmediate(slot->gameObject());
  }
  SetTimeScale(1.0f);
}

// A retriever that hands out its own property, which lets a test choose the count with
// value.SetValue and no other data source.
class Bound : public tovan::BaseIndexPropertySourceRetriever {
 public:
  TOVAN_TYPE(Bound, tovan::BaseIndexPropertySourceRetriever)
  rx::IntReactiveProperty value{0};

 protected:
  // The pointer refers to a member, so it is valid only as long as this component exists, and the
  // caller does not own it.
  rx::IntReactiveProperty* CalProperty() override { return &value; }
};

// The number of sounds is bound + add, held between 0 and the number of entries: 2 + 1 plays 3 of
// 5, 4 + 0 is cut to 3, and -2 + 1 plays none. The last two cases go past the range of int. A sum
// that wrapped round would swap their results, giving 0 for the largest bound and 3 for the
// smallest.
TEST_F(TimedAnimators, RepeatSoundPlaysTheBoundCountButAtMostTheEntries) {
  struct Case {
    int bound;
    int add;
    int entries;
    size_t expected;
  } cases[] = {{2, 1, 3, 3u},
               {2, 1, 5, 3u},
               {4, 0, 3, 3u},
               {0, 0, 3, 0u},
               {-2, 1, 3, 0u},
               {std::numeric_limits<int>::max(), 1, 3, 3u},
               {std::numeric_limits<int>::min(), -1, 3, 0u}};
  for (const Case& c : cases) {
    Bound* bound = Make<Bound>();
    bound->value.SetValue(c.bound);
    tovan::RxIndexByRetrieverPlayRepeatSound* repeat =
        Make<tovan::RxIndexByRetrieverPlayRepeatSound>([&](tovan::RxIndexByRetrieverPlayRepeatSound& a) {
          a.settings.deactiveAfterOut = false;
          a.retriever = bound;
          a.add = c.add;
          a.sound.assign(static_cast<size_t>(c.entries), tovan::IntFloat(1, 0.3f));
        });
    repeat->Animator_In();
    // Entries are 0.3 s apart, so even five of them would be over after 1.5 s, or 96 frames. The
    // 200 frames therefore catch a sound beyond the expected count and let one case end before the
    // next begins.
    EXPECT_EQ(SoundFrames(200).size(), c.expected) << "bound " << c.bound << " add " << c.add;
  }
}

// Each entry's seconds are waited before its own sound and add up: 16 frames of start delay, then
// 16 more per entry, gives 32, 48 and 64. The bound of 2 with an add of 1 selects all three
// entries.
TEST_F(TimedAnimators, RepeatSoundPlaysEachEntryAfterItsSecondsFromTheStartDelay) {
  Bound* bound = Make<Bound>();
  bound->value.SetValue(2);
  tovan::RxIndexByRetrieverPlayRepeatSound* repeat =
      Make<tovan::RxIndexByRetrieverPlayRepeatSound>([&](tovan::RxIndexByRetrieverPlayRepeatSound& a) {
        a.settings.deactiveAfterOut = false;
        a.retriever = bound;
        a.add = 1;
        a.startDelay = 0.25f;
        a.sound.assign(3, tovan::IntFloat(1, 0.25f));
      });
  repeat->Animator_In();
  const std::vector<int> frames = SoundFrames(100);
  // 64 frames are one second: 0.25 s of start delay, then 0.25, 0.5 and 0.75 s.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[0], 32, 1);
  EXPECT_NEAR(frames[1], 48, 1);
  EXPECT_NEAR(frames[2], 64, 1);
}

TEST_F(TimedAnimators, SetActiveShowsAfterItsDelayInRealTimeWhilePaused) {
  tovan::RxAnimatorSetActive* show = Make<tovan::RxAnimatorSetActive>([](tovan::RxAnimatorSetActive& a) {
    a.settings.deactiveAfterOut = false;
    a.settings.delayBeforeIn = 1.0f;
  });
  SetTimeScale(0.0f);
  show->Animator_In();
  EXPECT_FALSE(show->gameObject()->activeSelf()) << "every In starts hidden";
  // Stops two frames short of the full second, at frame 62, where the object must still be hidden.
  // Three more frames reach frame 65, one past the delay, which leaves room for the frame in which
  // its end is noticed.
  RunFor(1.0f - 2 * kFrame);
  EXPECT_FALSE(show->gameObject()->activeSelf());
  RunFrames(3);
  EXPECT_TRUE(show->gameObject()->activeSelf());
}

// The show-and-hide animator waits its delays in real seconds: the hide at the end of its Out, and the show then hide
// of its InThenOut, come at the same moments whatever the time scale, 0 included.
TEST_F(TimedAnimators, SetActiveHidesAtTheEndOfItsOutAfterRealTimeDelaysAtAnyTimeScale) {
  // A phase pairs a member function with the expected visibility at four moments. An Out alone
  // skips the start delay: the object is shown until 0.25 s, then hidden. An In then Out is hidden
  // until 0.25 s, shown until 0.5 s and hidden again.
  struct Phase {
    const char* name;
    void (tovan::RxAnimatorSetActive::*play)();
    bool shownAt0_2s, shownAt0_3s, shownAt0_45s, shownAt0_55s;
  };
  // The start delay and the delay after the out are 0.25 s each.
  const Phase phases[] = {
      {"out", &tovan::RxAnimatorSetActive::Animator_Out, true, false, false, false},
      {"in then out", &tovan::RxAnimatorSetActive::Animator_InThenOut, false, true, true, false},
  };
  for (float timeScale : {0.0f, 0.5f, 1.0f}) {
    for (const Phase& p : phases) {
      SCOPED_TRACE(std::string(p.name) + " at time scale " + std::to_string(timeScale));
      SetTimeScale(timeScale);
      tovan::RxAnimatorSetActive* slot = Make<tovan::RxAnimatorSetActive>([](tovan::RxAnimatorSetActive& a) {
        // The hide is expected although deactiveAfterOut is off, so it has to come from this
        // animator's own Out and not from that setting.
        a.settings.deactiveAfterOut = false;
        a.settings.delayBeforeIn = 0.25f;
        a.settings.delayAfterOut = 0.25f;
      });
      (slot->*p.play)();
      const bool expected[] = {p.shownAt0_2s, p.shownAt0_3s, p.shownAt0_45s, p.shownAt0_55s};
      float now = 0.0f;
      int i = 0;
      for (float at : {0.2f, 0.3f, 0.45f, 0.55f}) {
        // The moments are counted from the start, so each pass runs just the difference: 0.2, 0.1,
        // 0.15 and 0.1 s. They lie on both sides of 0.25 s and 0.5 s, where the visibility may
        // change.
        RunFor(at - now);
        now = at;
        EXPECT_EQ(slot->gameObject()->activeSelf(), expected[i++]) << "at " << at << " s";
      }
      engine::Object::DestroyImmediate(slot->gameObject());
    }
  }
  SetTimeScale(1.0f);
}

// No times are set, so this checks the defaults. moveIn is sent in the first frame after the call
// and not during it. Then 32 frames, which are 0.5 s, pass without a second call, and moveOut
// follows in frame 34.
TEST_F(TimedAnimators, TriggerFiresAfterAFrameAndWaitsItsTimes) {
  tovan::RxAnimatorTrigger* trigger = Make<tovan::RxAnimatorTrigger>([](tovan::RxAnimatorTrigger& a) {
    a.settings.deactiveAfterOut = true;
    // The Animator goes on the trigger's own object while the trigger is being configured, so it
    // is in place before any animation is asked for.
    a.animator = a.gameObject()->AddComponent<engine::Animator>();
  });
  EXPECT_FALSE(trigger->HasIn());
  EXPECT_FALSE(trigger->HasOut());
  EXPECT_TRUE(trigger->gameObject()->activeSelf()) << "with the default keys the object is not hidden";
  engine::Animator& machine = *trigger->animator;
  trigger->Animator_InThenOut();
  EXPECT_TRUE(machine.calls().empty());
  Step();
  ASSERT_EQ(machine.calls().size(), 1u);
  EXPECT_EQ(machine.calls()[0], "SetTrigger moveIn");
  RunFrames(32);
  EXPECT_EQ(machine.calls().size(), 1u) << "0.5 s and one more frame before the out trigger";
  Step();
  ASSERT_EQ(machine.calls().size(), 2u);
  EXPECT_EQ(machine.calls()[1], "SetTrigger moveOut");
}

}  // namespace
}  // namespace animtest
