// RxAnimatorTrigger: a wait, the trigger, a wait; no shared start delay.
#include "animation/timed/RxAnimatorTrigger.h"

namespace tovan {

engine::Routine RxAnimatorTrigger::Fire(float delay, const std::string& key, float after) {
  co_await engine::WaitForSeconds{delay};
  if (animator) animator->SetTrigger(key);
  co_await engine::WaitForSeconds{after};
}

engine::Routine RxAnimatorTrigger::ThisDoAnimate_In() { return Fire(delayIn, keyIn, timeIn); }

engine::Routine RxAnimatorTrigger::ThisDoAnimate_Out() { return Fire(delayOut, keyOut, timeOut); }

engine::Routine RxAnimatorTrigger::ThisDoAnimate_InThenOut() {
  co_await ThisDoAnimate_In();
  co_await ThisDoAnimate_Out();
}

}  // namespace tovan
