// Animator: runs an AnimatorController: parameters set by the system, transitions taken on triggers or at a state's
// end; it records every call so tests can read what the system asked of it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/render/AnimatorController.h"

namespace engine {

/// Transitions are taken in its Update, on scaled time times `speed`: at most one per frame, the first of the
/// controller's list that applies. A trigger stays set until a transition uses it or it is reset.
class Animator : public Behaviour {
 public:
  TOVAN_TYPE(Animator, Behaviour)

  /// How many recorded calls are kept (the oldest go first).
  static constexpr std::size_t kRecordedCalls = 256;

  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  float speed = 1.0f;

  /// Setting a parameter the controller does not declare, or of another type, logs a warning and changes nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Enters the named state at once.
  void Play(std::string_view stateName);

  /// The controller's parameters (empty without one).
  std::span<const AnimatorControllerParameter> parameters() const;
  /// Empty without a controller or states.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
  /// Seconds spent in the current state.
  float stateTime() const { return _stateTime; }

  /// Every call above, as text ("SetTrigger run", "SetBool walking True", "Play idle"), oldest first.
  const std::vector<std::string>& calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

 protected:
  void Update() override;

 private:
  struct Value {
    float number = 0.0f;
    bool flag = false;
  };

  /// Takes up a controller set or changed since the last call: defaults, and its first state.
  void Bind() const;
  const AnimatorControllerParameter* Declared(std::string_view name, AnimatorControllerParameterType type,
                                              std::string_view call) const;
  Value* Slot(std::string_view name, AnimatorControllerParameterType type, std::string_view call);
  const Value* Slot(std::string_view name, AnimatorControllerParameterType type) const;
  std::size_t IndexOf(const AnimatorControllerParameter* declared) const;
  void Record(std::string text);
  void Enter(const std::string& state);

  // Bound lazily, so a controller set by a builder reads at once, before any frame.
  mutable std::shared_ptr<const AnimatorController> _bound;
  mutable std::vector<Value> _values;
  mutable std::string _state;
  mutable float _stateTime = 0.0f;
  std::vector<std::string> _calls;
};

}  // namespace engine
