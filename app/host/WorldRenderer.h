// WorldRenderer: the world as the main camera sees it, flat: the board and its road, then every renderer as a
// figure or a coloured, turned quad.
#pragma once

#include <vector>

#include "app/host/FigurePainter.h"
#include "app/host/Painter.h"
#include "app/host/ParticlePainter.h"
#include "app/host/RoadPainter.h"
#include "platform/engine/World.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Gizmos.h"
#include "platform/engine/render/Renderer.h"
#include "platform/spline/SplineContainer.h"

namespace tovan::host {

/// What is drawn, and how:
/// - the whole picture is cleared to the main camera's background colour (black without a main camera, and then
///   nothing else is drawn);
/// - the game's road (a SplineContainer with a RoadCheckPointView) is drawn by RoadPainter: the board it encloses
///   as a surface of cells, then kerb, asphalt and a dashed centre line, under every renderer; without such a road,
///   every spline of every enabled SplineContainer is a 4-pixel polyline in road grey (with one, the other splines
///   are the vehicles' lanes, which are not drawn);
/// - every enabled MeshRenderer is the top face of its local box, and every SpriteRenderer its rectangle (in the
///   object's x-y plane), placed by the object's transform, in the material's colour (a sprite: its colour times
///   the material's and its sprite's shade);
/// - a renderer with an outline width gets a border of that many pixels in its outline colour, along its shape's
///   edges (half inside, half outside);
/// - a renderer on the layer named "vehicle" (its own object, or the parent of a body on a child) is drawn by
///   FigurePainter as a vehicle seen from above, its front (a mesh's +z side, a sprite's top edge) showing by its
///   windscreen, lamps and rounder corners; the walker, bins and blockers of the board (by their ObjectView's
///   type) as a person whose feet swing as she moves, a bin and a traffic cone; each of these over its shadow, and
///   with an outline width, on a rounded border of it in the outline colour;
/// - a ParticleSystemRenderer is its system's live particles, drawn by ParticlePainter (discs, sparks, coins,
///   stars, faces);
/// - renderers draw by sorting layer, then sorting order, then farthest from the camera first;
/// - the developer tools' gizmos (engine::Gizmos) go over everything: lines 2 pixels wide, spheres as discs.
/// A renderer with a corner behind the camera's near plane is left out.
class WorldRenderer {
 public:
  explicit WorldRenderer(Painter& painter)
      : _painter(painter), _figures(painter), _roadPainter(painter), _particles(painter) {}

  void Draw(engine::World& world);

  /// The grey of the road polylines.
  static constexpr engine::Color kRoadColor{0.32f, 0.33f, 0.36f, 1.0f};

 private:
  struct Queued {
    engine::Renderer* renderer;
    int layer;
    int order;
    float depth;
  };

  /// The game's road, which a road check point watches; other splines are plain lines.
  static bool IsRoad(const spline::SplineContainer& spline);
  void DrawRoad(const spline::SplineContainer& road, const engine::Camera& camera);
  void DrawRenderer(const engine::Renderer& renderer, const engine::Camera& camera);
  void DrawGizmos(const engine::Camera& camera);

  Painter& _painter;
  FigurePainter _figures;
  RoadPainter _roadPainter;
  ParticlePainter _particles;
  std::vector<engine::Renderer*> _renderers;
  std::vector<spline::SplineContainer*> _roads;
  std::vector<Queued> _queue;
  std::vector<engine::Vector2> _points;
};

}  // namespace tovan::host
