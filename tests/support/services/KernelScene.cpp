// KernelScene: the assembly.
#include "tests/support/services/KernelScene.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace testkit {

// Builds the kernel's object tree from the root down and links the services by hand, as a scene
// file's references would. The kernel and analytics types come from the callbacks that BuildWith
// supplies, and configure runs last, on a fully linked scene.
KernelScene KernelScene::Build(const std::function<void(KernelScene&)>& configure) {
  return BuildWith<tovan::Kernel>(configure);
}

KernelScene KernelScene::BuildOn(const std::function<tovan::Kernel*(engine::GameObject*)>& addKernel,
                                 const std::function<tovan::FireBaseController*(engine::GameObject*)>& addAnalytics,
                                 const std::function<void(KernelScene&)>& configure) {
  // Must come before the first object: it holds Awake back until the function ends, after
  // configure.
  engine::ConstructionScope scope;
  KernelScene scene;
  scene.root = engine::GameObject::Create("Root");
  scene.kernel = addKernel(scene.root);
  scene.analytics = addAnalytics(engine::GameObject::Create("Analytics", scene.root->transform()));
  scene.remote = engine::GameObject::Create("RemoteConfig", scene.analytics->transform())
                     ->AddComponent<tovan::RemoteConfigController>();
  // AddService parents to scene.root, so the root has to be set by now.
  scene.attribution = scene.AddService<tovan::AppFlyerController>("Attribution");
  scene.kernel->fireBase = scene.analytics;
  scene.analytics->remoteConfigController = scene.remote;
  if (configure) configure(scene);
  return scene;
}

}  // namespace testkit
