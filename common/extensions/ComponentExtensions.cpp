// ComponentExtensions: the two routines.
#include "common/extensions/ComponentExtensions.h"

#include <utility>

namespace tovan::ComponentExtensions {
namespace {

// The parameters are taken by value so the coroutine owns them; references could dangle once
// Invoke has returned.
engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float time) {
  co_await engine::WaitForSeconds{time};
  theDelegate();
}

engine::Routine ExecuteRepeatingTime(std::function<void()> theDelegate, float time) {
  // The loop has no exit of its own. Each wait starts after the previous call returns, so the
  // delegate's calls never overlap.
  for (;;) {
    co_await engine::WaitForSeconds{time};
    theDelegate();
  }
}

}  // namespace

engine::Coroutine Invoke(engine::Behaviour& me, std::function<void()> theDelegate, float time) {
  return me.StartCoroutine(ExecuteAfterTime(std::move(theDelegate), time));
}

engine::Coroutine InvokeRepeating(engine::Behaviour& me, std::function<void()> theDelegate, float time) {
  return me.StartCoroutine(ExecuteRepeatingTime(std::move(theDelegate), time));
}

}  // namespace tovan::ComponentExtensions
