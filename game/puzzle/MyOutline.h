// MyOutline: a toggle that outlines the meshes of its object (the selected or hinted vehicle) in one colour and
// width shared by every outline; MyOutLineShared sets them from the scene.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/math/Color.h"

namespace Mobrix {

class MyOutline : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(MyOutline, tovan::ToggleScript)

  /// The meshes outlined: those of this object and its children, found by LoadComponent.
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;

  static engine::Color SharedColor();
  static float SharedWidth();
  static void SetShared(engine::Color color, float width);

  void LoadComponent() override;
  /// On draws the shared outline around every mesh, off draws none.
  void Trigger(bool val) override;
};

/// Writes its colour and width into the shared outline settings when the engine creates it.
class MyOutLineShared : public engine::Behaviour {
 public:
  TOVAN_TYPE(MyOutLineShared, engine::Behaviour)

  engine::Color outlineColor = engine::Color::white();
  float outlineWidth = 2.0f;

 protected:
  void Awake() override;
};

}  // namespace Mobrix
