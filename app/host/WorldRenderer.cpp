// WorldRenderer: footprints of renderers projected through the main camera, and sampled road splines.
#include "app/host/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/host/SceneWalk.h"
#include "app/host/SpriteShade.h"
#include "game/puzzle/ObjectView.h"
#include "game/puzzle/RoadCheckPointView.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystemRenderer.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/math/Mathf.h"

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

/// A flat rectangle in an object's local space: its centre, the half side towards its right and towards its front.
struct Footprint {
  Vector3 centre;
  Vector3 across;
  Vector3 ahead;

  /// The point at (s, t) in units of the half sides: (1, 1) is the front right corner.
  Vector3 At(Vector2 st) const { return centre + across * st.x + ahead * st.y; }
};

constexpr Vector2 kQuad[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
/// The box's centre, its right middle and its front middle.
constexpr Vector2 kAxes[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
/// World units between samples of a plain spline.
constexpr float kRoadStep = 0.2f;
constexpr float kRoadWidthPixels = 4.0f;
/// World units of the walker's stride: her feet swing once over two of them.
constexpr float kStride = 0.45f;
constexpr float kGizmoLinePixels = 2.0f;
constexpr int kGizmoDiscSides = 16;

std::optional<Footprint> FootprintOf(const engine::Renderer& renderer) {
  if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&renderer)) {
    const engine::Bounds& box = mesh->localBounds;
    return Footprint{
        {box.center.x, box.max().y, box.center.z}, {box.extents.x, 0.0f, 0.0f}, {0.0f, 0.0f, box.extents.z}};
  }
  if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) {
    // The drawn size as SpriteRenderer::bounds takes it: the set size unless Simple, else the sprite's own.
    Vector2 size = sprite->drawMode != engine::SpriteDrawMode::Simple ? sprite->size
                   : sprite->sprite                                   ? sprite->sprite->size()
                                                                      : Vector2::zero();
    Vector2 half = size * 0.5f;
    return Footprint{Vector3::zero(), {half.x, 0.0f, 0.0f}, {0.0f, half.y, 0.0f}};
  }
  return std::nullopt;
}

Color ColorOf(const engine::Renderer& renderer) {
  Color material = renderer.sharedMaterial ? renderer.sharedMaterial->color() : Color::white();
  auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer);
  if (!sprite) return material;
  return sprite->color * material * SpriteShade(sprite->sprite ? sprite->sprite->name() : "");
}

/// What a renderer stands for: a vehicle on the layer "vehicle" (the renderer's object or, for a body on a child,
/// its parent); the walker, a bin or a blocker by the board object it draws; anything else its plain box.
enum class Figure { Box, Vehicle, Walker, Bin, Blocker };

Figure FigureOf(const engine::Renderer& renderer) {
  const engine::GameObject* object = renderer.gameObject();
  const engine::Transform* parent = object->transform()->parent();
  const engine::GameObject* owner = parent ? parent->gameObject() : nullptr;
  const int vehicle = engine::LayerMask::NameToLayer("vehicle");
  if (object->layer() == vehicle || (owner && owner->layer() == vehicle)) return Figure::Vehicle;
  const Mobrix::ObjectView* view = object->GetComponent<Mobrix::ObjectView>();
  if (!view && owner) view = owner->GetComponent<Mobrix::ObjectView>();
  if (!view) return Figure::Box;
  switch (view->Key().type) {
    case Mobrix::ObjectType::Human:
      return Figure::Walker;
    case Mobrix::ObjectType::TrashBin:
      return Figure::Bin;
    case Mobrix::ObjectType::Blocker:
      return Figure::Blocker;
    default:
      return Figure::Box;
  }
}

/// Screen pixels of the footprint's points at `shape`; false when one lies behind the camera's near plane.
bool Project(const Footprint& footprint, const engine::Transform& placement, const engine::Camera& camera,
             std::span<const Vector2> shape, std::vector<Vector2>& pixels) {
  pixels.clear();
  for (Vector2 st : shape) {
    Vector3 screen = camera.WorldToScreenPoint(placement.TransformPoint(footprint.At(st)));
    if (screen.z < camera.nearClipPlane) return false;
    pixels.emplace_back(screen.x, screen.y);
  }
  return true;
}

}  // namespace

void WorldRenderer::Draw(engine::World& world) {
  engine::Camera* camera = engine::Camera::main();
  _painter.Clear(camera ? camera->backgroundColor : Color::black());
  if (!camera) return;
  _roads.clear();
  CollectActive(world, _roads);
  // Where the game's road is, the other splines are the vehicles' lanes: guides, not drawn.
  const bool hasRoad = std::any_of(_roads.begin(), _roads.end(), [](auto* road) { return IsRoad(*road); });
  for (spline::SplineContainer* road : _roads)
    if (!hasRoad) DrawRoad(*road, *camera);
  for (spline::SplineContainer* road : _roads)
    if (IsRoad(*road)) _roadPainter.DrawBoard(*road, *camera);
  for (spline::SplineContainer* road : _roads)
    if (IsRoad(*road)) _roadPainter.DrawRoad(*road, *camera);
  _renderers.clear();
  CollectActive(world, _renderers);
  _queue.clear();
  for (engine::Renderer* renderer : _renderers) {
    _queue.push_back({renderer, engine::SortingLayer::GetLayerValueFromName(renderer->sortingLayerName),
                      renderer->sortingOrder, camera->WorldToScreenPoint(renderer->bounds().center).z});
  }
  std::stable_sort(_queue.begin(), _queue.end(), [](const Queued& a, const Queued& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  for (const Queued& queued : _queue) DrawRenderer(*queued.renderer, *camera);
  DrawGizmos(*camera);
}

void WorldRenderer::DrawGizmos(const engine::Camera& camera) {
  const auto toScreen = [&](Vector3 world) -> std::optional<Vector2> {
    Vector3 screen = camera.WorldToScreenPoint(world);
    if (screen.z < camera.nearClipPlane) return std::nullopt;
    return Vector2(screen.x, screen.y);
  };
  for (const engine::GizmoShape& shape : engine::Gizmos::Shapes()) {
    const std::optional<Vector2> from = toScreen(shape.from);
    if (!from) continue;
    if (shape.kind == engine::GizmoShape::Kind::Line) {
      if (const std::optional<Vector2> to = toScreen(shape.to))
        _painter.Line(*from, *to, kGizmoLinePixels, shape.color);
      continue;
    }
    const std::optional<Vector2> rim = toScreen(shape.from + camera.transform()->right() * shape.radius);
    if (!rim) continue;
    const float radius = std::max(Vector2::Distance(*from, *rim), 1.0f);
    _points.clear();
    for (int i = 0; i < kGizmoDiscSides; ++i) {
      const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kGizmoDiscSides;
      _points.emplace_back(from->x + radius * std::cos(angle), from->y + radius * std::sin(angle));
    }
    _painter.FillConvex(_points, shape.color);
  }
}

void WorldRenderer::DrawRoad(const spline::SplineContainer& road, const engine::Camera& camera) {
  for (int index = 0; index < road.SplineCount(); ++index) {
    if (road.GetSpline(index).Count() < 2) continue;
    float length = road.CalculateLength(index);
    int segments = std::clamp(static_cast<int>(std::ceil(length / kRoadStep)), 8, 512);
    std::optional<Vector2> previous;
    for (int step = 0; step <= segments; ++step) {
      Vector3 screen = camera.WorldToScreenPoint(road.EvaluatePosition(index, static_cast<float>(step) / segments));
      std::optional<Vector2> point;
      if (screen.z >= camera.nearClipPlane) point = Vector2(screen.x, screen.y);
      if (previous && point) _painter.Line(*previous, *point, kRoadWidthPixels, kRoadColor);
      previous = point;
    }
  }
}

bool WorldRenderer::IsRoad(const spline::SplineContainer& spline) {
  return spline.gameObject()->GetComponent<Mobrix::RoadCheckPointView>() != nullptr;
}

void WorldRenderer::DrawRenderer(const engine::Renderer& renderer, const engine::Camera& camera) {
  if (auto* particles = dynamic_cast<const engine::ParticleSystemRenderer*>(&renderer)) {
    _particles.Draw(*particles, camera);
    return;
  }
  std::optional<Footprint> footprint = FootprintOf(renderer);
  if (!footprint) return;
  const engine::Transform& placement = *renderer.transform();
  Color color = ColorOf(renderer);
  const Figure figure = FigureOf(renderer);
  if (figure == Figure::Box) {
    if (!Project(*footprint, placement, camera, kQuad, _points)) return;
    _painter.FillConvex(_points, color);
    if (renderer.outlineWidth > 0.0f) {
      for (std::size_t i = 0; i < _points.size(); ++i)
        _painter.Line(_points[i], _points[(i + 1) % _points.size()], renderer.outlineWidth, renderer.outlineColor);
    }
    return;
  }
  if (!Project(*footprint, placement, camera, kAxes, _points)) return;
  const ScreenBox box{_points[0], _points[1] - _points[0], _points[2] - _points[0]};
  if (renderer.outlineWidth > 0.0f) {
    const float grow = renderer.outlineWidth * 0.5f;
    const ScreenBox around{box.centre, box.across * (1.0f + grow / std::max(box.across.magnitude(), 1.0f)),
                           box.ahead * (1.0f + grow / std::max(box.ahead.magnitude(), 1.0f))};
    _painter.RoundedBox(around, around.across.magnitude() * 0.4f, renderer.outlineColor);
  }
  switch (figure) {
    case Figure::Vehicle:
      _figures.Vehicle(box, color);
      break;
    case Figure::Walker: {
      // Her feet swing with the ground she covers, so they rest while she waits.
      const float covered = Vector3::Dot(placement.position(), placement.forward());
      _figures.Walker(box, color, covered / kStride * engine::Mathf::PI);
      break;
    }
    case Figure::Bin:
      _figures.Bin(box, color);
      break;
    case Figure::Blocker:
      _figures.Blocker(box, color);
      break;
    case Figure::Box:
      break;
  }
}

}  // namespace tovan::host
