/*
 * Keeps one static list of debug shapes, with the colour that new shapes take and the frame the
 * list belongs to. Each draw call stamps the current colour into its shape and hands it to Add,
 * which empties the list first when the frame has changed. A frame without additions leaves the
 * old list standing, so a reader compares Frame with the current frame to know whether Shapes is
 * still fresh.
 */
#include "platform/engine/render/Gizmos.h"

#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

struct State {
  Color color = Color::white();
  std::vector<GizmoShape> shapes;
  std::uint64_t frame = 0;
};

State& Current() {
  static State state;
  // The callback replaces the whole state, so the colour goes back to white and the frame to 0
  // along with the shapes.
  static StaticReset reset([] { state = State{}; });
  return state;
}

}  // namespace

Color Gizmos::color() { return Current().color; }
void Gizmos::SetColor(Color value) { Current().color = value; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Add({GizmoShape::Kind::Line, from, to, 0.0f, Current().color}); }

void Gizmos::DrawSphere(Vector3 center, float radius) {
  Add({GizmoShape::Kind::Sphere, center, center, radius, Current().color});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  Add({GizmoShape::Kind::WireSphere, center, center, radius, Current().color});
}

// The span views the live list: a later draw call or Clear can invalidate it, so read it before
// drawing more.
std::span<const GizmoShape> Gizmos::Shapes() { return Current().shapes; }
std::uint64_t Gizmos::Frame() { return Current().frame; }
void Gizmos::Clear() { Current().shapes.clear(); }

void Gizmos::Add(GizmoShape shape) {
  State& state = Current();
  // A tool redraws every frame: what an earlier frame drew is stale. The list's capacity is kept for the next.
  if (state.frame != Time::frameCount()) {
    state.shapes.clear();
    state.frame = Time::frameCount();
  }
  state.shapes.push_back(shape);
}

}  // namespace engine
