// CharacterAnimationController2: the framework's sample of a character driven by named triggers of its animation
// state machine: one trigger each for idle and the turns, a list to pick from for run, attack, die and on-hit.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Animator.h"

namespace Mobrix {

class CharacterAnimationController2 : public engine::Behaviour {
 public:
  TOVAN_TYPE(CharacterAnimationController2, engine::Behaviour)

  std::string triggerIdle;
  std::vector<std::string> triggerAttack;
  std::vector<std::string> triggerRun;
  std::vector<std::string> triggerDie;
  std::vector<std::string> triggerOnHit;
  std::string triggerTurnLeft;
  std::string triggerTurnRight;

  /// The state machine the triggers go to.
  void Init(engine::Animator* animator) { _animator = engine::Ref<engine::Animator>(animator); }

  /// Each sets entry `index` of its list; an index outside the list is an out-of-range error.
  void Run(int index) { Set(triggerRun, index); }
  void Attack(int index) { Set(triggerAttack, index); }
  void Die(int index) { Set(triggerDie, index); }
  void OnHit(int index) { Set(triggerOnHit, index); }
  void Idle() { Set(triggerIdle); }
  void TurnLeft() { Set(triggerTurnLeft); }
  void TurnRight() { Set(triggerTurnRight); }

  void DebugShow(const std::string& abc) const;
  void DebugShowF(float abc) const;

 private:
  void Set(const std::vector<std::string>& triggers, int index);
  void Set(const std::string& trigger);

  engine::Ref<engine::Animator> _animator;
};

}  // namespace Mobrix
