/*
 * Switches shadow casting off across all loaded scenes when a button is clicked. The change is
 * made once per call, so renderers created or activated later keep their own setting, and nothing
 * here turns shadows back on.
 */
#include "game/puzzle/DisableShadowScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Button.h"

namespace Mobrix {

void DisableShadowScript::DisableShadows() {
  engine::World& world = engine::World::Current();
  std::vector<engine::Scene*> scenes = world.loadedScenes();
  // Added by hand to a local copy of the list, so the world's own scene list is unchanged.
  scenes.push_back(&world.dontDestroyOnLoadScene());
  for (const engine::Scene* scene : scenes)
    for (engine::GameObject* root : scene->GetRootGameObjects())
      for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(false))
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void DisableShadowScript::Start() {
  // The listener captures nothing, so it does not depend on this component staying alive.
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddListener([] { DisableShadows(); });
}

}  // namespace Mobrix
