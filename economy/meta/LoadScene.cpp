// LoadScene: the click hook.
#include "economy/meta/LoadScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Makes the button on the same object load a scene; without a button it does nothing.
void LoadScene::Start() {
  auto* button = GetComponent<engine::ui::Button>();
  if (!button) return;
  button->onClick().AddListener([self = engine::Ref<LoadScene>(this)] {
    // The name is read at the click, so a change after Start still counts.
    if (self) engine::SceneManager::LoadScene(self->sceneName, engine::LoadSceneMode::Single);
  });
}

}  // namespace tovan
