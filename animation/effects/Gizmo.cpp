// Gizmo: the scene-view spheres, in developer builds only.
#include "animation/effects/Gizmo.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/Transform.h"
#include "platform/engine/render/Gizmos.h"

namespace tovan {

void Gizmo::OnDrawGizmos() const {
  engine::Gizmos::SetColor(gizmoColor);
  engine::Gizmos::DrawWireSphere(transform()->position(), gizmoSize);
}

void ExampleClass::OnDrawGizmosSelected() const {
  engine::Gizmos::SetColor(color);
  engine::Gizmos::DrawSphere(transform()->position() + pos, 1.0f);
}

}  // namespace tovan

#endif
