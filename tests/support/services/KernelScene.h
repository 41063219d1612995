// KernelScene: a kernel on a root object with the analytics service (holding the remote-configuration controller)
// and the attribution service below it, built as a scene file would: every field set before Awake runs.
#pragma once

#include <functional>

#include "kernel/core/Kernel.h"
#include "kernel/remote/RemoteConfigController.h"
#include "platform/engine/GameObject.h"
#include "services/analytics/AppFlyerController.h"
#include "services/analytics/FireBaseController.h"

namespace testkit {

struct KernelScene {
  engine::GameObject* root = nullptr;
  tovan::Kernel* kernel = nullptr;
  tovan::FireBaseController* analytics = nullptr;
  tovan::RemoteConfigController* remote = nullptr;
  tovan::AppFlyerController* attribution = nullptr;

  /// Builds the scene with a plain Kernel; `configure` sets fields or adds services before Awake.
  static KernelScene Build(const std::function<void(KernelScene&)>& configure = {});
  /// The same with a kernel of type K and an analytics service of type A.
  template <class K, class A = tovan::FireBaseController>
  static KernelScene BuildWith(const std::function<void(KernelScene&)>& configure = {}) {
    return BuildOn([](engine::GameObject* root) -> tovan::Kernel* { return root->AddComponent<K>(); },
                   [](engine::GameObject* object) -> tovan::FireBaseController* { return object->AddComponent<A>(); },
                   configure);
  }

  /// A service of type S on a new child of the root.
  template <class S>
  S* AddService(const char* name) {
    return engine::GameObject::Create(name, root->transform())->AddComponent<S>();
  }

 private:
  static KernelScene BuildOn(const std::function<tovan::Kernel*(engine::GameObject*)>& addKernel,
                             const std::function<tovan::FireBaseController*(engine::GameObject*)>& addAnalytics,
                             const std::function<void(KernelScene&)>& configure);
};

}  // namespace testkit
