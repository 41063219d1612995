// FadeTarget: what an animator fades on its object: its canvas group, else its graphic (image or text), else its
// sprite renderer; the alpha only, the other colour components kept.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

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
  /// A fade of the target's alpha, a tween of its own component; a target must be present.
  tween::Tween To(float alpha, float seconds) const;
  /// Kills the tweens of the target's components.
  void Kill() const;
  engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

 private:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::Graphic> _graphic;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace tovan
