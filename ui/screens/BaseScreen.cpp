// BaseScreen: show and close.
#include "ui/screens/BaseScreen.h"

#include "platform/engine/GameObject.h"

namespace tovan {

void BaseScreen::OnShowHandler() {
  gameObject()->SetActive(true);
  for (const engine::Ref<BaseScreenDependency>& dependency : dependencies) {
    if (dependency) dependency->OnShow();
  }
}

void BaseScreen::OnCloseHandler() { gameObject()->SetActive(false); }

}  // namespace tovan
