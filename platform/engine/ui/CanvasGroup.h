// CanvasGroup: fades and switches off the pointer for a whole subtree of interface elements at once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Mathf.h"

namespace engine::ui {

/// A group counts while it is enabled on an active object; groups multiply down the hierarchy up to one that
/// ignores its parent groups.
class CanvasGroup : public Behaviour {
 public:
  TOVAN_TYPE(CanvasGroup, Behaviour)

  /// What the groups over an object allow together.
  struct Combined {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  /// Multiplies the alpha of every graphic below; clamped to 0..1.
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
  /// Controls below take input only when every group over them is interactable.
  bool interactable = true;
  /// Graphics below catch the pointer only when every group over them blocks raycasts; otherwise it passes
  /// through to what lies behind.
  bool blocksRaycasts = true;
  /// Parent groups above this one have no effect below it.
  bool ignoreParentGroups = false;

  /// The groups on `object` and its ancestors, combined.
  static Combined Over(const GameObject* object);

 private:
  float _alpha = 1.0f;
};

}  // namespace engine::ui
