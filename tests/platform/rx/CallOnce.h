// CallOnce: a behaviour that runs a call once from inside its next Update or LateUpdate, for tests that need to
// act in the middle of a frame.
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace testkit {

class CallOnce : public engine::Behaviour {
 public:
  enum class Phase { Update, LateUpdate };

  /// Adds one to a new object; `call` runs in the next frame's `phase`.
  static void Next(Phase phase, std::function<void()> call) {
    auto* once = engine::GameObject::Create("call once")->AddComponent<CallOnce>();
    once->_phase = phase;
    once->_call = std::move(call);
  }

 protected:
  void Update() override { RunIf(Phase::Update); }
  void LateUpdate() override { RunIf(Phase::LateUpdate); }

 private:
  void RunIf(Phase phase) {
    if (phase != _phase || !_call) return;
    std::exchange(_call, nullptr)();
  }

  Phase _phase = Phase::Update;
  std::function<void()> _call;
};

}  // namespace testkit
