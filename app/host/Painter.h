// Painter: flat-coloured shapes on an SDL renderer, given in the engine's screen pixels (from the bottom left), so
// the world and interface drawers never deal with SDL's top-left rows.
#pragma once

#include <SDL.h>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tovan::host {

/// A rectangle on the screen, maybe turned: its centre and the half sides towards its right and its front, in
/// pixels.
struct ScreenBox {
  engine::Vector2 centre;
  engine::Vector2 across;
  engine::Vector2 ahead;

  /// The point at (s, t) in units of the half sides: (1, 1) is the front right corner.
  engine::Vector2 At(engine::Vector2 st) const { return centre + across * st.x + ahead * st.y; }
  /// The part from (s, t) `low` to `high`, in units of the half sides.
  ScreenBox Part(engine::Vector2 low, engine::Vector2 high) const;
  /// Moved by `offset` pixels.
  ScreenBox Moved(engine::Vector2 offset) const { return {centre + offset, across, ahead}; }
};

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
  /// A closed polygon that `centre` sees all of (a star, say), filled as a fan of triangles from `centre`.
  void FillFan(engine::Vector2 centre, std::span<const engine::Vector2> rim, engine::Color color);
  /// A straight stroke `widthPixels` wide.
  void Line(engine::Vector2 from, engine::Vector2 to, float widthPixels, engine::Color color);
  /// A disc of `radius` pixels, its rim as smooth as its size needs.
  void Disc(engine::Vector2 centre, float radius, engine::Color color);
  /// The box with its back corners rounded by `backRadius` pixels and its front corners by `frontRadius` (each
  /// at most the shorter half side).
  void RoundedBox(const ScreenBox& box, float backRadius, float frontRadius, engine::Color color);
  void RoundedBox(const ScreenBox& box, float radius, engine::Color color) { RoundedBox(box, radius, radius, color); }

  /// An engine screen point as SDL's window coordinates (y from the top).
  SDL_FPoint ToWindow(engine::Vector2 point) const;
  static SDL_Color ToSdl(engine::Color color);

 private:
  /// Draws the triangles gathered in _vertices and _indices.
  void Submit();

  SDL_Renderer* _renderer;
  int _width = 0;
  int _height = 0;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<engine::Vector2> _outline;
};

}  // namespace tovan::host
