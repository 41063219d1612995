// FadeTarget: what an animator fades on its object: its canvas group, else its graphic (image or text), else its
// sprite renderer; the alpha only, the other colour components kept.
#pragma once

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui
}  // namespace engine

namespace tovan {

class FadeTarget {
 public:
  /// Looks the three up on `object`.
  void Find(engine::GameObject& object);
  bool Present() const { return _canvasGroup || _graphic || _spriteRenderer; }
  /// The target's alpha; 1 without one.
  float Alpha() const;
  /// Nothing without a target.
  void SetAlpha(float alpha) const;

 private:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::Graphic> _graphic;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace tovan
