// Animator: parameter slots parallel to the controller's list, transitions, and the call record.
#include "platform/engine/render/Animator.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Runs an animation state machine over a shared controller, while the parameter values, current
// state and state time stay with this animator. Reads and writes of parameters call Bind first, so
// they work on the controller now set. A setter records its call, then finds a slot by name and
// type. Update advances the clock, then tries triggered transitions before timed ones.
const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Int:
      return "int";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    default:
      return "trigger";
  }
}

}  // namespace

void Animator::Bind() const {
  // Compares the pointer, not the contents: setting the same controller again keeps values and
  // state, while another one discards both. Holding _bound shares ownership, so a new controller
  // cannot turn up at the old address and pass for the old one.
  if (_bound == runtimeAnimatorController) return;
  _bound = runtimeAnimatorController;
  _values.clear();
  _state.clear();
  _stateTime = 0.0f;
  if (!_bound) return;
  for (const auto& parameter : _bound->parameters) {
    bool isInt = parameter.type == AnimatorControllerParameterType::Int;
    _values.push_back(
        {isInt ? static_cast<float>(parameter.defaultInt) : parameter.defaultFloat, parameter.defaultBool});
  }
  // With no states _state stays empty, and Update then does nothing.
  if (!_bound->states.empty()) _state = _bound->states.front().name;
}

std::span<const AnimatorControllerParameter> Animator::parameters() const {
  if (!runtimeAnimatorController) return {};
  return runtimeAnimatorController->parameters;
}

const std::string& Animator::currentStateName() const {
  Bind();
  return _state;
}

// Both name and type must match. An empty `call` asks for a silent lookup, as the getters and
// Update do.
const AnimatorControllerParameter* Animator::Declared(std::string_view name, AnimatorControllerParameterType type,
                                                      std::string_view call) const {
  auto all = parameters();
  auto found = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.name == name && p.type == type; });
  if (found != all.end()) return &*found;
  if (!call.empty()) {
    Debug::LogWarning(Format("{0}: the animator has no {1} parameter named \"{2}\"", call, TypeName(type), name), this);
  }
  return nullptr;
}

// The pointer lasts only until Bind takes up another controller and refills _values.
Animator::Value* Animator::Slot(std::string_view name, AnimatorControllerParameterType type, std::string_view call) {
  Bind();
  const AnimatorControllerParameter* declared = Declared(name, type, call);
  return declared ? &_values[IndexOf(declared)] : nullptr;
}

const Animator::Value* Animator::Slot(std::string_view name, AnimatorControllerParameterType type) const {
  Bind();
  const AnimatorControllerParameter* declared = Declared(name, type, {});
  return declared ? &_values[IndexOf(declared)] : nullptr;
}

std::size_t Animator::IndexOf(const AnimatorControllerParameter* declared) const {
  // `declared` must point into the current parameters: the third one gives index 2, its place in
  // _values.
  return static_cast<std::size_t>(declared - parameters().data());
}

void Animator::Record(std::string text) {
  if (_calls.size() >= kRecordedCalls) _calls.erase(_calls.begin());
  _calls.push_back(std::move(text));
}

void Animator::SetTrigger(std::string_view name) {
  // Recorded before the lookup, so a call naming an undeclared trigger still shows in the record.
  Record(Format("SetTrigger {0}", name));
  if (Value* slot = Slot(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) slot->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  Record(Format("ResetTrigger {0}", name));
  if (Value* slot = Slot(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) slot->flag = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  Record(Format("SetBool {0} {1}", name, value));
  if (Value* slot = Slot(name, AnimatorControllerParameterType::Bool, "SetBool")) slot->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorControllerParameterType::Bool);
  return slot ? slot->flag : false;
}

void Animator::SetInteger(std::string_view name, int value) {
  Record(Format("SetInteger {0} {1}", name, value));
  if (Value* slot = Slot(name, AnimatorControllerParameterType::Int, "SetInteger")) {
    // Stored as a float, which holds whole numbers exactly up to 16777216.
    slot->number = static_cast<float>(value);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorControllerParameterType::Int);
  return slot ? static_cast<int>(slot->number) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  Record(Format("SetFloat {0} {1}", name, value));
  if (Value* slot = Slot(name, AnimatorControllerParameterType::Float, "SetFloat")) slot->number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorControllerParameterType::Float);
  return slot ? slot->number : 0.0f;
}

void Animator::Play(std::string_view stateName) {
  Record(Format("Play {0}", stateName));
  Bind();
  if (_bound && _bound->FindState(std::string(stateName))) {
    // Playing the state already running restarts its time at 0.
    Enter(std::string(stateName));
    return;
  }
  Debug::LogWarning(Format("Play: the animator has no state named \"{0}\"", stateName), this);
}

void Animator::Enter(const std::string& state) {
  _state = state;
  _stateTime = 0.0f;
}

void Animator::Update() {
  Bind();
  if (!_bound || _state.empty()) return;
  _stateTime += Time::deltaTime() * speed;
  // A triggered transition wins over a timed one that is due in the same frame, wherever each
  // stands in the list.
  for (const AnimatorTransition& transition : _bound->transitions) {
    if (transition.trigger.empty() || (!transition.from.empty() && transition.from != _state)) continue;
    Value* trigger = Slot(transition.trigger, AnimatorControllerParameterType::Trigger, {});
    if (!trigger || !trigger->flag) continue;
    // Cleared before entering, so one SetTrigger drives one transition; a trigger that no
    // transition can use from this state stays set.
    trigger->flag = false;
    Enter(transition.to);
    return;
  }
  // Null when _state names no declared state; no timed transition leaves it then, but triggered
  // ones still can.
  const AnimatorState* state = _bound->FindState(_state);
  for (const AnimatorTransition& transition : _bound->transitions) {
    // With length 1.0 and a state time of 1.02 the transition is taken, and Enter restarts at 0:
    // the extra 0.02 is not carried over. An empty `from` matches nothing here, since _state is
    // not empty.
    if (!transition.trigger.empty() || transition.from != _state || !state || _stateTime < state->length) continue;
    Enter(transition.to);
    return;
  }
}

}  // namespace engine
