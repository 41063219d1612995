// The character animator: trigger keys to names with the repeat check, random picks, scripted sequences and
// chains, their end when the state machine is switched off, and the errors of a missing machine or key.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/CharacterAnimatorController.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Animator.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace tovan {
namespace {

// Drives one controller against an Animator whose recorded call list shows which triggers went
// out. SetUp declares six trigger names, hands them to the machine, fills the key table and calls
// Init, so each test starts from the same four keys. A test then fires keys directly, at random,
// or through a sequence or chain, advances simulated time, and reads the outcome through Fired and
// LastAnim. Errors are read from the fixture's log.
class CharacterAnimator : public animtest::AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"idle", "walk", "run", "wave", "jump", "sit"})
      controller->parameters.push_back({name, engine::AnimatorControllerParameterType::Trigger});
    machine = Make<engine::Animator>([controller](engine::Animator& a) { a.runtimeAnimatorController = controller; });
    // The order of names matters, since the tests address them by index: (3, 0) is "walk" and (3,
    // 1) is "run". Key 0 is a usable key, so "nothing fired yet" is (-1, -1) and not (0, 0).
    character.triggers = {Key(3, {"walk", "run"}), Key(5, {"wave"}), Key(6, {"jump", "sit"}), Key(0, {"idle"})};
    character.Init(machine);
  }
  /// The running sequence ends with its controller, before the world goes.
  void TearDown() override {
    // From here on `character` refers to a destroyed object, so nothing may touch it during the
    // base TearDown.
    owned.reset();
    AnimatorFixture::TearDown();
  }
  static MyAnimatorTrigger Key(int key, std::vector<std::string> names) {
    MyAnimatorTrigger trigger;
    trigger.trigger = key;
    trigger.triggerNames = std::move(names);
    return trigger;
  }
  /// The triggers set so far, in order.
  std::vector<std::string> Fired() const {
    std::vector<std::string> fired;
    // The prefix is matched at position 0 only, so "ResetTrigger walk" is not mistaken for a set.
    // The name starts after its 11 characters, space included.
    for (const std::string& call : machine->calls())
      if (call.rfind("SetTrigger ", 0) == 0) fired.push_back(call.substr(11));
    return fired;
  }

  engine::Animator* machine = nullptr;
  std::unique_ptr<CharacterAnimatorController> owned = std::make_unique<CharacterAnimatorController>();
  // Members are initialised in declaration order, so this reference must stay below `owned`.
  CharacterAnimatorController& character = *owned;
};

TEST_F(CharacterAnimator, TheSameTriggerIsNotFiredTwiceInARowUnlessForced) {
  character.TriggerAnimator(3, 1, false);
  character.TriggerAnimator(3, 1, false);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"run"}));
  EXPECT_EQ(character.LastAnim(), std::make_pair(3, 1));
  character.TriggerAnimator(3, 1, true);
  // This call takes no force flag, yet it fires although (3, 1) was the last pair.
  character.TestTriggerAnimator(3, 1);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"run", "run", "run"}));
  character.ResetAllTrigger();
  EXPECT_EQ(character.LastAnim(), std::make_pair(-1, -1));
  // With the memory back at (-1, -1) the same pair counts as new, so an unforced call adds the
  // fourth entry.
  character.TriggerAnimator(3, 1, false);
  EXPECT_EQ(Fired().size(), 4u);
}

TEST_F(CharacterAnimator, RandomPicksFollowTheSeed) {
  auto picks = [this] {
    machine->ClearCalls();
    engine::Random::InitState(42);
    // Forced, so that a draw equal to the one before it is still recorded and all 12 picks can be
    // compared.
    for (int i = 0; i < 12; ++i) character.TriggerAnimatorRandom(3, 0, true);
    return Fired();
  };
  const std::vector<std::string> first = picks();
  EXPECT_EQ(picks(), first);
  // Both names must turn up, or a picker stuck on one index would pass the comparison above.
  EXPECT_NE(std::count(first.begin(), first.end(), "walk"), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "run"), 0);
  // A single name is always the pick, and the repeat check holds.
  machine->ClearCalls();
  character.TriggerAnimatorRandom(5, 0, false);
  character.TriggerAnimatorRandom(5, 0, false);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"wave"}));
}

TEST_F(CharacterAnimator, MissingMachineOrKeyIsLoggedAndFiresNothing) {
  character.TriggerAnimator(9, 0, false);
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"not found trigger 9"}));
  EXPECT_EQ(character.LastAnim(), std::make_pair(-1, -1));
  // Init is never called on this controller. Its key table is complete, so the absent machine is
  // the sole reason that nothing fires.
  CharacterAnimatorController bare;
  bare.triggers = character.triggers;
  bare.TriggerAnimator(3, 0, false);
  EXPECT_EQ(log().Count("animator null"), 1);
  EXPECT_TRUE(Fired().empty());
}

TEST_F(CharacterAnimator, IndexesOutsideTheTablesAreOutOfRange) {
  // Key 3 has two names, so 2 is the first index past the end.
  EXPECT_THROW(character.TriggerAnimator(3, 2, false), std::out_of_range);
  EXPECT_THROW(character.TriggerAnimator(3, -1, false), std::out_of_range);
  // No sequence has been assigned yet, so even index 0 is outside.
  EXPECT_THROW(character.StartSequences(0), std::out_of_range);
  MyAnimatorSequence sequence;
  MyAnimatorSequenceAction node;
  node.trigger = 3;
  node.randomIndex = {IntFloat(5, 0.0f)};  // no name 5
  sequence.actions = {node};
  character.sequences = {sequence};
  // Inside a sequence the bad index is logged instead of thrown, and the node fires nothing.
  character.StartSequences(0);
  EXPECT_EQ(log().Count("trigger name index 5 is outside 0..1"), 1);
  EXPECT_TRUE(Fired().empty());
  EXPECT_EQ(character.LastAnim(), std::make_pair(-1, -1));
}

TEST_F(CharacterAnimator, DefaultSequenceNodeFiresHoldsAndEnds) {
  MyAnimatorSequence sequence;
  MyAnimatorSequenceAction node;
  node.trigger = 6;
  sequence.actions = {node};
  character.sequences = {sequence};
  // With only the key set, the node fires the name at index 0 of key 6 at once, and nothing
  // follows in the next 2 s.
  character.StartSequences(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"jump"}));
  RunFor(2.0f);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"jump"}));
  EXPECT_EQ(character.LastAnim(), std::make_pair(-1, -1)) << "sequences do not touch the repeat check";
}

TEST_F(CharacterAnimator, SequenceWalksItsNodesWithTheirDelaysAndHolds) {
  MyAnimatorSequence sequence;
  MyAnimatorSequenceAction walk;
  walk.trigger = 3;
  walk.randomIndex = {IntFloat(1, 0.5f)};
  // The inner list holds positions in `actions`: 0 is `wave`. The empty inner list of `wave` names
  // no successor.
  walk.randomNextAction = {{0}};
  MyAnimatorSequenceAction wave;
  wave.trigger = 5;
  wave.randomDelayStart = Point2Float(0.25f, 0.25f);
  wave.randomIndex = {IntFloat(0, 0.0f)};
  wave.randomNextAction = {{}};
  sequence.actions = {wave, walk};
  // Starts at the second entry, so the order of firing differs from the order of storage.
  sequence.startActionIndex = 1;
  EXPECT_TRUE(sequence.ValidateNextAction());
  character.sequences = {sequence};
  character.StartSequences(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"run"}));
  RunFor(0.7f);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"run"}));  // 0.5 s hold, then 0.25 s delay
  // 0.8 s have now passed, beyond the 0.75 s of hold and delay together.
  RunFor(0.1f);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"run", "wave"}));
  // Only nodes 0 and 1 exist, so 2 is the first position that fails validation.
  sequence.actions[0].randomNextAction = {{2}};
  EXPECT_FALSE(sequence.ValidateNextAction());
}

TEST_F(CharacterAnimator, CycleWithoutWaitsMovesOneNodePerFrame) {
  MyAnimatorSequence sequence;
  MyAnimatorSequenceAction a;
  a.trigger = 3;
  a.randomIndex = {IntFloat(0, 0.0f)};
  a.randomNextAction = {{1}};
  MyAnimatorSequenceAction b = a;
  b.trigger = 5;
  b.randomNextAction = {{0}};
  // Each node leads to the other and neither waits, so without a frame between nodes the walk
  // would never return. The first fires inside StartSequences, and 4 frames add 4 more.
  sequence.actions = {a, b};
  character.sequences = {sequence};
  character.StartSequences(0);
  EXPECT_EQ(Fired().size(), 1u);
  RunFrames(4);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"walk", "wave", "walk", "wave", "walk"}));
}

TEST_F(CharacterAnimator, ChainFiresEachKeyAfterItsPause) {
  AnimSequenceAction chain;
  chain.action = 3;
  chain.nextActions = {IntFloat(5, 0.5f), IntFloat(6, 0.0f)};
  engine::Random::InitState(7);
  character.TriggerAnimatorRandom(chain, true);
  EXPECT_EQ(Fired().size(), 1u);
  RunFor(0.45f);
  EXPECT_EQ(Fired().size(), 1u);
  // At 1/64 s a frame, 0.05 s is 3.2 frames, cut to 3, so the second trigger may take 4 frames at
  // most.
  const int frames = FramesUntil([&] { return Fired().size() == 2u; });
  EXPECT_LE(frames, static_cast<int>(0.05f / kFrame) + 1) << "half a second after the first";
  EXPECT_EQ(Fired()[1], "wave");
  Step();  // a pause of 0 lasts one frame
  ASSERT_EQ(Fired().size(), 3u);
  EXPECT_TRUE(Fired()[2] == "jump" || Fired()[2] == "sit");
}

TEST_F(CharacterAnimator, SequencesStopWhenTheMachineIsSwitchedOffOrReplaced) {
  AnimSequenceAction chain;
  chain.action = 0;
  chain.nextActions = {IntFloat(5, 0.5f)};
  character.TriggerAnimatorRandom(chain, true);
  machine->gameObject()->SetActive(false);
  // Off and on again without a frame between is enough to end the chain: "wave" was due after 0.5
  // s and has not come after 1 s.
  machine->gameObject()->SetActive(true);
  RunFor(1.0f);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"idle"}));
  character.TriggerAnimatorRandom(chain, true);
  // Fires "jump", the first name of key 6, and drops the pending "wave".
  character.TriggerAnimator(6, true);  // replaces the chain
  RunFor(1.0f);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"idle", "idle", "jump"}));
}

TEST_F(CharacterAnimator, ResetTriggerResetsEveryNameOfTheKey) {
  // One call resets both names of the key, in table order, whether or not they were set before.
  character.ResetTrigger(3);
  std::vector<std::string> resets;
  for (const std::string& call : machine->calls())
    if (call.rfind("ResetTrigger ", 0) == 0) resets.push_back(call.substr(13));
  EXPECT_EQ(resets, (std::vector<std::string>{"walk", "run"}));
}

}  // namespace
}  // namespace tovan
