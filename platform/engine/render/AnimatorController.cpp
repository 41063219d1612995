// AnimatorController: state lookup.
#include "platform/engine/render/AnimatorController.h"

#include <algorithm>

namespace engine {

// Looks a state up by exact name in list order: the first of duplicates wins, an unknown name
// gives nullptr.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return found == states.end() ? nullptr : &*found;
}

}  // namespace engine
