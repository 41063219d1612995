// KernelScene: the assembly.
#include "tests/kernel/KernelScene.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace testkit {

// The plain variant: it hands BuildOn a function that adds tovan::Kernel itself. A test that needs
// a derived kernel calls BuildOn with its own.
KernelScene KernelScene::Build(const std::function<void(KernelScene&)>& configure) {
  return BuildOn([](engine::GameObject* root) { return root->AddComponent<tovan::Kernel>(); }, configure);
}

// `addKernel` must return a non-null kernel, as its `fireBase` is set below. `configure` runs
// last, with the services already wired and the construction scope still open, so it can replace
// any of them. It must not keep the reference it gets, because the scene is a local returned by
// value.
KernelScene KernelScene::BuildOn(const std::function<tovan::Kernel*(engine::GameObject*)>& addKernel,
                                 const std::function<void(KernelScene&)>& configure) {
  engine::ConstructionScope scope;
  KernelScene scene;
  scene.root = engine::GameObject::Create("Root");
  scene.kernel = addKernel(scene.root);
  scene.analytics = scene.AddService<tovan::FireBaseController>("Analytics");
  scene.remote = engine::GameObject::Create("RemoteConfig", scene.analytics->transform())
                     ->AddComponent<tovan::RemoteConfigController>();
  scene.attribution = scene.AddService<tovan::AppFlyerController>("Attribution");
  scene.kernel->fireBase = scene.analytics;
  scene.analytics->remoteConfigController = scene.remote;
  if (configure) configure(scene);
  return scene;
}

}  // namespace testkit
