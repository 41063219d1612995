// ProgressScript: the value path.
#include "binding/progress/ProgressScript.h"

namespace tovan {

void ProgressScript::OnChanged(float value) {
  Trigger(value);
  for (const auto& other : others) {
    if (other) other->OnChanged(value);
  }
}

}  // namespace tovan
