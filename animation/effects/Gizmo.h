// Gizmo and ExampleClass: editor aids that mark their object with a sphere in the scene view. The drawing exists only
// in developer builds.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// A wire sphere at the object.
class Gizmo : public engine::Behaviour {
 public:
  TOVAN_TYPE(Gizmo, engine::Behaviour)

  float gizmoSize = 0.75f;
  engine::Color gizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

#if defined(TOVAN_DEVELOPER_BUILD)
  /// The scene view's drawing of every object.
  void OnDrawGizmos() const;
#endif
};

/// A solid sphere of radius 1 near the object while it is selected.
class ExampleClass : public engine::Behaviour {
 public:
  TOVAN_TYPE(ExampleClass, engine::Behaviour)

  engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  /// The sphere's offset from the object.
  engine::Vector3 pos;

#if defined(TOVAN_DEVELOPER_BUILD)
  /// The scene view's drawing of the selected object.
  void OnDrawGizmosSelected() const;
#endif
};

}  // namespace tovan
