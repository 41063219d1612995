// Painter: polygons as triangle fans through SDL_RenderGeometry.
#include "app/host/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace tovan::host {
namespace {

using engine::Vector2;

// Fills flat shapes by cutting them into triangles that share one corner and handing these to
// SDL_RenderGeometry without a texture. Discs, rounded boxes and lines are first turned into
// convex outlines and end in FillConvex, while FillFan takes a centre of its own. Each fill
// rebuilds the shared vertex and index buffers and submits them at once, so later shapes cover
// earlier ones. Clear has to come before the fills, because it reads the output height by which
// ToWindow flips y.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(engine::Mathf::RoundToInt(engine::Mathf::Clamp01(channel) * 255.0f));
}

/// Sides of a full circle of `radius` pixels: about one every 3 pixels of rim, between 8 and 48.
int SidesFor(float radius) { return std::clamp(static_cast<int>(radius * 2.0f), 8, 48); }

}  // namespace

// The corners are in the box's own units, from -1 to 1 on each axis: x from -1 to 1 keeps the
// whole of `across`, x from 0 to 1 keeps half of it.
ScreenBox ScreenBox::Part(Vector2 low, Vector2 high) const {
  return {At((low + high) * 0.5f), across * ((high.x - low.x) * 0.5f), ahead * ((high.y - low.y) * 0.5f)};
}

SDL_Color Painter::ToSdl(engine::Color color) {
  return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_FPoint Painter::ToWindow(engine::Vector2 point) const {
  return SDL_FPoint{point.x, static_cast<float>(_height) - point.y};
}

void Painter::Clear(engine::Color color) {
  // Read again at each Clear, so a resized window is followed from its next frame.
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  SDL_Color clear = ToSdl(color);
  // SDL_RenderClear ignores the blend mode; it is set for the untextured triangles that follow,
  // whose alpha would otherwise have no effect.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(_renderer);
}

void Painter::Submit() {
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

void Painter::FillConvex(std::span<const engine::Vector2> points, engine::Color color) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  SDL_Color fill = ToSdl(color);
  _vertices.clear();
  _indices.clear();
  for (engine::Vector2 point : points) _vertices.push_back(SDL_Vertex{ToWindow(point), fill, SDL_FPoint{0.0f, 0.0f}});
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. This covers the outline exactly only if
  // it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    _indices.insert(_indices.end(), {0, i, i + 1});
  }
  Submit();
}

// Because the triangles meet at `centre`, the rim may have dents, as a star's has, as long as each
// rim edge can be seen whole from there.
void Painter::FillFan(engine::Vector2 centre, std::span<const engine::Vector2> rim, engine::Color color) {
  if (rim.size() < 2 || color.a <= 0.0f) return;
  SDL_Color fill = ToSdl(color);
  _vertices.clear();
  _indices.clear();
  _vertices.push_back(SDL_Vertex{ToWindow(centre), fill, SDL_FPoint{0.0f, 0.0f}});
  const int count = static_cast<int>(rim.size());
  for (int i = 0; i < count; ++i) {
    _vertices.push_back(SDL_Vertex{ToWindow(rim[static_cast<std::size_t>(i)]), fill, SDL_FPoint{0.0f, 0.0f}});
    // Rim points start at index 1, after the centre. The remainder closes the ring: with 10 points
    // the last triangle is 0, 10, 1.
    _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % count});
  }
  Submit();
}

void Painter::Line(engine::Vector2 from, engine::Vector2 to, float widthPixels, engine::Color color) {
  engine::Vector2 along = to - from;
  float length = along.magnitude();
  // A line without length has no direction, and the next step divides by the length.
  if (length <= 0.0f) return;
  // The perpendicular, scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2),
  // so the band runs from y = -2 to 2.
  engine::Vector2 side = engine::Vector2(-along.y, along.x) * (0.5f * widthPixels / length);
  const engine::Vector2 band[] = {from - side, to - side, to + side, from + side};
  FillConvex(band, color);
}

}  // namespace tovan::host

namespace tovan::host {

void Painter::Disc(Vector2 centre, float radius, engine::Color color) {
  if (radius <= 0.0f) return;
  const int sides = SidesFor(radius);
  _outline.clear();
  for (int i = 0; i < sides; ++i) {
    const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    _outline.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
  FillConvex(_outline, color);
}

void Painter::RoundedBox(const ScreenBox& box, float backRadius, float frontRadius, engine::Color color) {
  const float halfAcross = box.across.magnitude();
  const float halfAhead = box.ahead.magnitude();
  // A flat box has nothing to fill, and its axes could not be made unit length below.
  if (halfAcross <= 0.0f || halfAhead <= 0.0f) return;
  const Vector2 right = box.across / halfAcross;
  const Vector2 front = box.ahead / halfAhead;
  // No corner may pass half the shorter side, or arcs would overlap: a 100 by 40 box asked for
  // radius 30 gets 20 and becomes a pill.
  const float most = std::min(halfAcross, halfAhead);
  // Corners counter-clockwise from the back right, each an arc of a quarter turn about its inset centre.
  const float radii[] = {std::clamp(backRadius, 0.0f, most), std::clamp(frontRadius, 0.0f, most),
                         std::clamp(frontRadius, 0.0f, most), std::clamp(backRadius, 0.0f, most)};
  constexpr Vector2 kCorners[] = {{1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}};
  _outline.clear();
  for (int corner = 0; corner < 4; ++corner) {
    const float radius = radii[corner];
    const Vector2 sign = kCorners[corner];
    const Vector2 centre =
        box.centre + right * (sign.x * (halfAcross - radius)) + front * (sign.y * (halfAhead - radius));
    // Below one pixel a corner is a single point. Otherwise it takes a quarter of the circle's
    // sides: radius 10 has 20 sides, so 5 steps and 6 points.
    const int steps = radius < 1.0f ? 0 : std::max(SidesFor(radius) / 4, 2);
    // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on, so each arc ends
    // facing the way the next begins and the outline stays convex.
    const float start = engine::Mathf::PI * 0.5f * static_cast<float>(corner) - engine::Mathf::PI * 0.5f;
    for (int step = 0; step <= steps; ++step) {
      const float angle =
          start + engine::Mathf::PI * 0.5f * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
      _outline.push_back(centre + right * (radius * std::cos(angle)) + front * (radius * std::sin(angle)));
      if (steps == 0) break;
    }
  }
  FillConvex(_outline, color);
}

}  // namespace tovan::host
