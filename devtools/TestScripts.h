// TestScripts: small scene components developers poke the running game with: objects shown only in test mode,
// pushed quest progress, swapped materials, shadows off, renumbered claim views and a test quad. Developer builds
// only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <memory>
#include <vector>

#include "kernel/core/KernelLoadedView.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/ValueRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/math/Vector3.h"

namespace tovan {

class ClaimProductView;

/// Hidden at start; then active while the root view's test flag is non-zero (the developer popup turns it on).
class TestEnableBinding : public KernelLoadedView {
 public:
  TOVAN_TYPE(TestEnableBinding, KernelLoadedView)

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  rx::Disposable _follow;
};

/// Its debug hook adds `quest.value2` to quest key `quest.value` and refreshes every quest row in the scene.
class TestFillQuestScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TestFillQuestScript, BaseFrameworkView)

  IntInt quest;

  void LogCustom() override;
};

/// A click of the button beside it gives every active mesh renderer on `target` and below it `_material`.
class ChangeAllMeshMaterial : public engine::Behaviour {
 public:
  TOVAN_TYPE(ChangeAllMeshMaterial, engine::Behaviour)

  std::shared_ptr<engine::Material> _material;
  engine::Ref<engine::Transform> target;

  void ChangeMaterials() const;

 protected:
  void Start() override;
};

/// A click of the button beside it stops every active mesh renderer of the scene casting shadows.
class TurnOffShadowButton : public engine::Behaviour {
 public:
  TOVAN_TYPE(TurnOffShadowButton, engine::Behaviour)

  static void TurnOffShadows();

 protected:
  void Start() override;
};

/// Renumbers claim views: view i's first product gets i + add as its parameter and/or parameter2, and its first
/// rich-text label shows the number.
class TestOverrideProductScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(TestOverrideProductScript, engine::Behaviour)

  int add = 0;
  std::vector<engine::Ref<ClaimProductView>> claims;
  bool paramter = false;
  bool paramter2 = false;

  void UpdateData();
};

/// Marks itself kernel-loaded, as its base does, and nothing else.
class TestSetFinishTut : public BaseView {
 public:
  TOVAN_TYPE(TestSetFinishTut, BaseView)
};

/// Its debug hook builds a four-vertex test quad, scaled by `scale`, into `meshFilter`.
class SquareMeshCreator : public BaseFrameworkView {
 public:
  TOVAN_TYPE(SquareMeshCreator, BaseFrameworkView)

  engine::Ref<engine::MeshFilter> meshFilter;
  std::vector<engine::Vector3> meshVertices{{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
  float scale = 0.0f;

  void LogCustom() override;
};

}  // namespace tovan

#endif
