// Painter: flat-coloured shapes on an SDL renderer, given in the engine's screen pixels (from the bottom left), so
// the world and interface drawers never deal with SDL's top-left rows.
#pragma once

#include <SDL.h>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tovan::host {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

  SDL_Renderer* renderer() const { return _renderer; }
  /// The drawing's size in pixels, read from the renderer at each Clear.
  int width() const { return _width; }
  int height() const { return _height; }

  /// Starts a frame: the whole drawing in `color` (its alpha ignored).
  void Clear(engine::Color color);
  /// A convex polygon, in either winding; the colour's alpha blends it over what is drawn.
  void FillConvex(std::span<const engine::Vector2> points, engine::Color color);
  /// A straight stroke `widthPixels` wide.
  void Line(engine::Vector2 from, engine::Vector2 to, float widthPixels, engine::Color color);

  /// An engine screen point as SDL's window coordinates (y from the top).
  SDL_FPoint ToWindow(engine::Vector2 point) const;
  static SDL_Color ToSdl(engine::Color color);

 private:
  SDL_Renderer* _renderer;
  int _width = 0;
  int _height = 0;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace tovan::host
