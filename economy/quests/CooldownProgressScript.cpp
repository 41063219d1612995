// CooldownProgressScript: the countdown.
#include "economy/quests/CooldownProgressScript.h"

#include "platform/engine/Time.h"

namespace tovan {

void CooldownProgressScript::StartCooldown(float seconds, std::function<void()> afterCooldown) {
  _duration = seconds;
  _remaining = seconds;
  _afterCooldown = std::move(afterCooldown);
  if (seconds <= 0.0f) Update();
}

void CooldownProgressScript::ResetCoolDown() {
  _remaining = 0.0f;
  _afterCooldown = nullptr;
}

void CooldownProgressScript::Update() {
  if (!_afterCooldown) return;
  _remaining -= engine::Time::deltaTime();
  if (_remaining > 0.0f) return;
  _remaining = 0.0f;
  std::function<void()> done = std::move(_afterCooldown);
  _afterCooldown = nullptr;
  done();
}

}  // namespace tovan
