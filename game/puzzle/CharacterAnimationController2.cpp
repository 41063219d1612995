/*
 * Turns character actions into animator triggers by name. The list actions go through the indexed
 * Set, which picks a name and passes it to the other Set, the one place that touches the animator.
 * Init has to supply the animator first; until then a trigger is logged and dropped.
 */
#include "game/puzzle/CharacterAnimationController2.h"

#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mobrix {

void CharacterAnimationController2::Set(const std::vector<std::string>& triggers, int index) {
  // Checked before the cast, where -1 would become a huge index, so the error names the real
  // number. A bad index throws even when there is no animator.
  if (index < 0) throw std::out_of_range("trigger " + std::to_string(index));
  Set(triggers.at(static_cast<std::size_t>(index)));
}

void CharacterAnimationController2::Set(const std::string& trigger) {
  if (!_animator) {
    engine::Debug::LogWarning("no animator for the trigger " + trigger, this);
    return;
  }
  _animator->SetTrigger(trigger);
}

void CharacterAnimationController2::DebugShow(const std::string& abc) const { engine::Debug::Log(abc, this); }
void CharacterAnimationController2::DebugShowF(float abc) const {
  engine::Debug::Log(engine::Format("{0}", abc), this);
}

}  // namespace Mobrix
