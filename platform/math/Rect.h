// Rect: an axis-aligned rectangle by its corner (x, y) and its size, as screens and interface layouts use it.
#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return std::min(x, x + width); }
  constexpr float xMax() const { return std::max(x, x + width); }
  constexpr float yMin() const { return std::min(y, y + height); }
  constexpr float yMax() const { return std::max(y, y + height); }
  Vector2 position() const { return Vector2(x, y); }
  Vector2 size() const { return Vector2(width, height); }
  Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
  Vector2 min() const { return Vector2(xMin(), yMin()); }
  Vector2 max() const { return Vector2(xMax(), yMax()); }

  /// Inclusive of the lower edges, exclusive of the upper ones.
  bool Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
  constexpr bool operator==(const Rect& other) const = default;
};

}  // namespace engine
