// Graphic: the base of what the host draws on a canvas (images and texts): a colour over a rectangle, and whether
// it catches the pointer.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class RectTransform;

/// A graphic needs a RectTransform on its object; without one it is neither laid out nor hit.
class Graphic : public Behaviour {
 public:
  TOVAN_TYPE(Graphic, Behaviour)

  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// The colour's alpha.
  float alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// The event system sends the pointer to it when set.
  bool raycastTarget = true;
  /// Drawn with the interface's default material while none is set.
  std::shared_ptr<Material> material;
  /// The multiplier a control lays over the colour for its state (a button's press tint, a toggle's check mark),
  /// kept apart so that the control and the system's own colour changes do not overwrite each other.
  Color stateTint() const { return _stateTint; }
  void SetStateTint(Color tint) { _stateTint = tint; }
  /// What the host draws: the colour times the state tint, the alpha times that of the canvas groups above.
  Color drawnColor() const;

  RectTransform* rectTransform() const;
  /// The nearest enabled canvas on the object or above it; the graphic belongs to it.
  Canvas* canvas() const;
  /// Whether the screen point lies on the graphic's rectangle as `eventCamera` sees it (nullptr: an overlay).
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

 protected:
  explicit Graphic(Color color) : _color(color) {}

 private:
  Color _color;
  Color _stateTint = Color::white();
};

}  // namespace engine::ui
