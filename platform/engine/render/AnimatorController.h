// AnimatorController: the states, parameters and transitions of an animation state machine, as scene data declares.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorState {
  std::string name;
  /// Seconds the state's clip lasts.
  float length = 1.0f;
};

/// From `from` (empty: from any state) to `to` when `trigger` is set, which uses the trigger up; with an empty
/// trigger, once `from` has played its length.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;
};

/// Shared by the animators that run it; an animator starts in the first state.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(const std::string& stateName) const;
};

}  // namespace engine
