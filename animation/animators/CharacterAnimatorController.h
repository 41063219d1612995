// CharacterAnimatorController: drives a character's animation state machine by logical trigger keys (each naming
// one or more trigger names), with scripted random sequences and timed chains of keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"

namespace engine {
class Animator;
}

namespace tovan {

struct MyAnimatorTrigger {
  /// The logical key.
  int trigger = 0;
  /// The state machine's trigger names for the key.
  std::vector<std::string> triggerNames{"idle"};
  /// Not read.
  float randomTime = 1.0f;

  int TriggerEnum() const { return trigger; }
  int Count() const { return static_cast<int>(triggerNames.size()); }
  /// An index outside the names is an out-of-range error.
  const std::string& GetTriggerName(int i) const;
  void SetTriggerNames(std::vector<std::string> n) { triggerNames = std::move(n); }
};

/// One node of a sequence: after a random wait it fires a name of its key picked among its options, holds, then
/// moves on to a random node of that option's next list (an empty list ends the sequence).
struct MyAnimatorSequenceAction {
  int trigger = 0;
  Point2Float randomDelayStart;
  /// Per option: `value` the name index to fire, `value2` the hold in seconds.
  std::vector<IntFloat> randomIndex{IntFloat(0, 1.0f)};
  /// Parallel to randomIndex: the nodes that may follow each option.
  std::vector<std::vector<int>> randomNextAction{{}};
};

struct MyAnimatorSequence {
  int startActionIndex = 0;
  std::vector<MyAnimatorSequenceAction> actions;

  /// False when a next-node index is not below the number of nodes.
  bool ValidateNextAction() const;
};

/// A chain: the first key, then each later key (`value`) after its pause (`value2` seconds).
struct AnimSequenceAction {
  int action = 0;
  std::vector<IntFloat> nextActions;

  const std::vector<IntFloat>& NextActions() const { return nextActions; }
};

/// A plain object embedded in the character's component; the sequence or chain it runs ends with it, with the
/// next replacing call, or when the state machine's component is disabled.
class CharacterAnimatorController {
 public:
  CharacterAnimatorController() = default;
  CharacterAnimatorController(const CharacterAnimatorController&) = delete;
  CharacterAnimatorController& operator=(const CharacterAnimatorController&) = delete;
  ~CharacterAnimatorController() { _sequenceDisposable.Dispose(); }

  /// Not read.
  IntInt testAnims;
  int testAnims2 = 0;
  std::vector<MyAnimatorTrigger> triggers;
  std::vector<MyAnimatorSequence> sequences;

  void Init(engine::Animator* animator) { _inject = engine::Ref<engine::Animator>(animator); }
  /// The key and name index last fired through TriggerAnimator; (-1, -1) when none.
  std::pair<int, int> LastAnim() const { return _lastAnim; }
  /// The first entry of that key, or none.
  const MyAnimatorTrigger* GetTrigger(int index) const;

  /// Fires name `index` of key `triggerEnum`, unless it was the last one fired and `force` is off. Without a state
  /// machine logs "animator null", for an unknown key "not found trigger <key>"; a name index outside the key's
  /// names is an out-of-range error. The running sequence goes on.
  void TriggerAnimator(int triggerEnum, int index, bool force);
  /// Stops the running sequence or chain, then fires name 0 of the key.
  void TriggerAnimator(int triggerEnum, bool force);
  /// Fires a random name of the key (`from` is not read).
  void TriggerAnimatorRandom(int triggerEnum, int from, bool force);
  void TestTriggerAnimator(int anim, int index) { TriggerAnimator(anim, index, true); }
  /// Replaces the running sequence or chain with sequence `sequence` (an index outside is an out-of-range error).
  void StartSequences(int sequence);
  /// Replaces the running sequence or chain with the chain.
  void TriggerAnimatorRandom(const AnimSequenceAction& triggerEnum, bool force);
  void ResetAllTrigger();
  /// Resets every trigger name of the key.
  void ResetTrigger(int triggerEnum);

 private:
  /// Runs `routine` as the sequence or chain, until the state machine's component is disabled.
  void Run(std::function<engine::Routine()> routine);
  engine::Routine IeSequence(MyAnimatorSequence sequence);
  engine::Routine IeChain(AnimSequenceAction chain, bool force);

  std::pair<int, int> _lastAnim{-1, -1};
  engine::Ref<engine::Animator> _inject;
  rx::Disposable _sequenceDisposable;
};

}  // namespace tovan
