/*
 * Turns logical keys into animator trigger names and fires them, either directly or from a
 * coroutine. TriggerAnimator remembers the last pair it fired in order to suppress repeats.
 * Sequences and chains both start through Run and share one disposable, which is disposed before a
 * new one starts, so they never overlap. A chain fires through TriggerAnimator and obeys its
 * repeat check, while a sequence sets triggers on the animator itself and leaves _lastAnim alone.
 * Init has to supply the animator before anything can fire.
 */
#include "animation/animators/CharacterAnimatorController.h"

#include <stdexcept>

#include "common/extensions/SceneObjectExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/render/Animator.h"
#include "platform/rx/FrameSources.h"

namespace tovan {
namespace {

template <class T>
const T& Checked(const std::vector<T>& list, int index, const char* what) {
  // The size is cast to int so that a negative index is compared as signed. For a list of three
  // the message gives the range 0..2.
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<int>(list.size()) - 1));
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

const std::string& MyAnimatorTrigger::GetTriggerName(int i) const {
  return Checked(triggerNames, i, "trigger name index");
}

bool MyAnimatorSequence::ValidateNextAction() const {
  const int count = static_cast<int>(actions.size());
  // With 3 nodes, a next index of 2 passes and 3 fails.
  for (const MyAnimatorSequenceAction& node : actions)
    for (const std::vector<int>& next : node.randomNextAction)
      for (int c : next)
        if (c >= count) return false;
  return true;
}

const MyAnimatorTrigger* CharacterAnimatorController::GetTrigger(int index) const {
  for (const MyAnimatorTrigger& entry : triggers)
    if (entry.trigger == index) return &entry;
  return nullptr;
}

void CharacterAnimatorController::TriggerAnimator(int triggerEnum, int index, bool force) {
  // A repeat means the same key and the same name index: (4, 0) followed by (4, 1) fires both
  // times.
  if (!force && _lastAnim == std::pair<int, int>(triggerEnum, index)) return;
  engine::Animator* animator = _inject.Get();
  if (!animator) {
    engine::Debug::LogError("animator null");
    return;
  }
  const MyAnimatorTrigger* entry = GetTrigger(triggerEnum);
  if (!entry) {
    engine::Debug::LogError("not found trigger " + std::to_string(triggerEnum));
    return;
  }
  animator->SetTrigger(entry->GetTriggerName(index));
  // Reached only after the trigger was set, so a failed call does not suppress the next attempt.
  _lastAnim = {triggerEnum, index};
}

void CharacterAnimatorController::TriggerAnimator(int triggerEnum, bool force) {
  // The dispose sits in this overload and not in the one with an index, because a running chain
  // fires through that one and would otherwise stop itself.
  _sequenceDisposable.Dispose();
  TriggerAnimator(triggerEnum, 0, force);
}

void CharacterAnimatorController::TriggerAnimatorRandom(int triggerEnum, int /*from*/, bool force) {
  const MyAnimatorTrigger* entry = GetTrigger(triggerEnum);
  // Three names give an index from 0 to 2. An unknown key passes 0 on, so that TriggerAnimator
  // logs it. Without `force`, a pick equal to the last one fired is dropped.
  TriggerAnimator(triggerEnum, entry ? engine::Random::Range(0, entry->Count()) : 0, force);
}

void CharacterAnimatorController::StartSequences(int sequence) {
  // Forgets the last pair, so an unforced TriggerAnimator during or after the sequence can fire it
  // again.
  _lastAnim = {-1, -1};
  _sequenceDisposable.Dispose();
  // Takes a copy, so later edits to `sequences` do not reach the running routine. A bad index
  // throws here, when the previous sequence has already been stopped.
  MyAnimatorSequence chosen = Checked(sequences, sequence, "sequence");
  Run([this, chosen = std::move(chosen)] { return IeSequence(chosen); });
}

void CharacterAnimatorController::TriggerAnimatorRandom(const AnimSequenceAction& triggerEnum, bool force) {
  _sequenceDisposable.Dispose();
  Run([this, chain = triggerEnum, force] { return IeChain(chain, force); });
}

void CharacterAnimatorController::Run(std::function<engine::Routine()> routine) {
  engine::Animator* animator = _inject.Get();
  if (!animator) {
    engine::Debug::LogError("animator null");
    return;
  }
  // Keeping the handle lets the next start or the destructor stop the routine, which uses `this`.
  _sequenceDisposable =
      rx::FromCoroutine(std::move(routine)).TakeUntilDisable(animator).Subscribe([](const rx::Unit&) {});
}

engine::Routine CharacterAnimatorController::IeSequence(MyAnimatorSequence sequence) {
  // Points into the by-value parameter, which lives in the coroutine frame, so it stays valid
  // across the waits.
  const MyAnimatorSequenceAction* node = &Checked(sequence.actions, sequence.startActionIndex, "sequence node");
  while (true) {
    bool waited = false;
    const float delay = node->randomDelayStart.GetRandom();
    if (delay > 0.0f) {
      co_await engine::WaitForSeconds{delay};
      waited = true;
    }
    // The option indexes both randomIndex and randomNextAction, so the name picked also decides
    // which nodes may follow.
    const int option = engine::Random::Range(0, static_cast<int>(node->randomIndex.size()));
    const IntFloat& pick = Checked(node->randomIndex, option, "sequence option");
    const MyAnimatorTrigger* entry = GetTrigger(node->trigger);
    // Fetched anew for each node, since the animator can go away during a wait. Without it, or
    // with an unknown key, nothing fires but the holds and moves go on.
    engine::Animator* animator = _inject.Get();
    if (!entry) {
      engine::Debug::LogError("not found trigger " + std::to_string(node->trigger));
    } else if (animator) {
      animator->SetTrigger(entry->GetTriggerName(pick.value));
    }
    if (pick.value2 > 0.0f) {
      co_await engine::WaitForSeconds{pick.value2};
      waited = true;
    }
    const std::vector<int>& candidates = Checked(node->randomNextAction, option, "sequence option");
    if (candidates.empty()) co_return;
    const int next =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    node = &Checked(sequence.actions, next, "sequence node");
    // A cycle of nodes without waits would never yield: it moves on one node per frame instead.
    if (!waited) co_await engine::NextFrame{};
  }
}

engine::Routine CharacterAnimatorController::IeChain(AnimSequenceAction chain, bool force) {
  TriggerAnimatorRandom(chain.action, 0, force);
  for (const IntFloat& next : chain.nextActions) {
    // Each pause counts from the previous key, not from the start: pauses of 0.5 and 1 fire at
    // about 0, 0.5 and 1.5 seconds.
    co_await engine::WaitForSeconds{next.value2};
    TriggerAnimatorRandom(next.value, 0, force);
  }
}

void CharacterAnimatorController::ResetAllTrigger() {
  _lastAnim = {-1, -1};
  if (engine::Animator* animator = _inject.Get()) TovanExtensions::ResetAllAnimatorTriggers(animator);
}

void CharacterAnimatorController::ResetTrigger(int triggerEnum) {
  engine::Animator* animator = _inject.Get();
  const MyAnimatorTrigger* entry = GetTrigger(triggerEnum);
  if (!animator || !entry) return;
  // Covers all names, as a random pick may have set any of them. _lastAnim stays, so an unforced
  // repeat of that pair is still suppressed.
  for (const std::string& name : entry->triggerNames) animator->ResetTrigger(name);
}

}  // namespace tovan
