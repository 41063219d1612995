// TweenTargets: small components with accessor pairs the tween shortcuts look for, standing in for the canvas
// groups and graphics that the UI widgets provide.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tween::testing {

/// Like a canvas group: an alpha of its own.
class AlphaTarget : public engine::Behaviour {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha = 1.0f;
};

/// Like an image or a sliced sprite: colour, fill, anchored position and size.
class GraphicTarget : public engine::Behaviour {
 public:
  engine::Color color() const { return _color; }
  void SetColor(engine::Color color) { _color = color; }
  float fillAmount() const { return _fill; }
  void SetFillAmount(float fill) { _fill = fill; }
  engine::Vector2 anchoredPosition() const { return _anchored; }
  void SetAnchoredPosition(engine::Vector2 position) { _anchored = position; }
  engine::Vector2 size() const { return _size; }
  void SetSize(engine::Vector2 size) { _size = size; }

 private:
  engine::Color _color = engine::Color::white();
  float _fill = 1.0f;
  engine::Vector2 _anchored{0.0f, 0.0f};
  engine::Vector2 _size{1.0f, 1.0f};
};

}  // namespace tween::testing
