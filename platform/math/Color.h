// Color: RGBA in floats (0..1 for ordinary colours), and Color32, the same in bytes.
#pragma once

#include <cstdint>

#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace engine {

/// Components are not clamped (HDR values above 1 are allowed). Alpha defaults to 1, also for Color().
/// Named colours are static functions usable in constant expressions: Color::red().
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  /// The engines' warm yellow (255, 235, 4), not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  /// Transparent black.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  /// Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  /// `t` is clamped to [0, 1]; alpha blends too.
  static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  /// Hue, saturation and value, each in [0, 1] for an ordinary colour (hue 0 is red; value may exceed 1 for HDR).
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  /// Opaque colour from hue (wrapped into [0, 1)), saturation and value; without `hdr` the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  /// Component by component (tinting).
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
  /// Approximate, like Vector4's ==.
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

/// A colour in bytes, 0..255 per channel; alpha defaults to 255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  /// Each channel clamped to 0..1, times 255, rounded half to even (NaN gives 0).
  Color32(Color c);
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace engine
