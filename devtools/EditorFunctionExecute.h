// EditorFunctionExecute: runs the actions set with the scene, then restarts its own object so the enable-time
// behaviour below it runs again. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace tovan {

class EditorFunctionExecute : public engine::Behaviour {
 public:
  TOVAN_TYPE(EditorFunctionExecute, engine::Behaviour)

  std::vector<std::function<void()>> MyEvent;

  /// Runs MyEvent in order, then deactivates and at once reactivates the object.
  void Execute();
};

}  // namespace tovan

#endif
