// EditorFunctionExecute: the restart.
#include "devtools/EditorFunctionExecute.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/GameObject.h"

namespace tovan {

void EditorFunctionExecute::Execute() {
  // A copy: an action may change the list.
  const std::vector<std::function<void()>> actions = MyEvent;
  for (const std::function<void()>& action : actions) {
    if (action) action();
  }
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

}  // namespace tovan

#endif
