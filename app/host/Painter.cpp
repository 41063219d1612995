// Painter: polygons as triangle fans through SDL_RenderGeometry.
#include "app/host/Painter.h"

#include "platform/math/Mathf.h"

namespace tovan::host {
namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(engine::Mathf::RoundToInt(engine::Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

SDL_Color Painter::ToSdl(engine::Color color) {
  return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_FPoint Painter::ToWindow(engine::Vector2 point) const {
  return SDL_FPoint{point.x, static_cast<float>(_height) - point.y};
}

void Painter::Clear(engine::Color color) {
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  SDL_Color clear = ToSdl(color);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(_renderer);
}

void Painter::FillConvex(std::span<const engine::Vector2> points, engine::Color color) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  SDL_Color fill = ToSdl(color);
  _vertices.clear();
  _indices.clear();
  for (engine::Vector2 point : points) _vertices.push_back(SDL_Vertex{ToWindow(point), fill, SDL_FPoint{0.0f, 0.0f}});
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    _indices.insert(_indices.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
}

void Painter::Line(engine::Vector2 from, engine::Vector2 to, float widthPixels, engine::Color color) {
  engine::Vector2 along = to - from;
  float length = along.magnitude();
  if (length <= 0.0f) return;
  engine::Vector2 side = engine::Vector2(-along.y, along.x) * (0.5f * widthPixels / length);
  const engine::Vector2 band[] = {from - side, to - side, to + side, from + side};
  FillConvex(band, color);
}

}  // namespace tovan::host
