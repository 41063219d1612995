// A route being edited is drawn as gizmos: grey spheres with a red last one, joined by lines, on the board.
#include <gtest/gtest.h>

#include "game/puzzle/RouteGizmos.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Gizmos.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

// Draws a three-cell route and an empty one, then reads back the recorded gizmo shapes in drawing
// order. Cell coordinates are scaled by the given cell size and moved by the board's position, and
// both spheres and lines sit at height 0.5.
class RouteGizmosTest : public testkit::EngineFixture {};

TEST_F(RouteGizmosTest, SpheresOnTheCellsTheLastRedJoinedByLinesAtTheSameHeight) {
  engine::GameObject* board = engine::GameObject::Create("board");
  board->transform()->SetPosition({1, 0, 2});
  tovan::ArrayPoint route;
  route.SetPoint(0, {0, 0});
  route.SetPoint(1, {5, 0});
  route.SetPoint(2, {5, 10});

  DrawRouteGizmos(route, *board->transform(), 0.2f);

  const auto shapes = engine::Gizmos::Shapes();
  // Three spheres and two lines, where each line follows the sphere it ends at: sphere, sphere,
  // line, sphere, line.
  ASSERT_EQ(shapes.size(), 5u);
  using Kind = engine::GizmoShape::Kind;
  const engine::Color grey(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(shapes[0].kind, Kind::Sphere);
  EXPECT_EQ(shapes[0].from, engine::Vector3(1, 0.5f, 2));
  EXPECT_EQ(shapes[0].radius, 0.25f);
  EXPECT_EQ(shapes[0].color, grey);
  EXPECT_EQ(shapes[2].kind, Kind::Line);
  EXPECT_EQ(shapes[2].from, engine::Vector3(1, 0.5f, 2));
  // Cell (5, 0) at size 0.2 is 1 unit along x, and the board at (1, 0, 2) moves it to (2, 0.5, 2).
  EXPECT_EQ(shapes[2].to, engine::Vector3(2, 0.5f, 2));
  EXPECT_EQ(shapes[3].kind, Kind::Sphere);
  // Ten cells at 0.2 are 2 units along z, added to the board's 2.
  EXPECT_EQ(shapes[3].from, engine::Vector3(2, 0.5f, 4));
  EXPECT_EQ(shapes[3].color, engine::Color(1, 0, 0));
  EXPECT_EQ(shapes[4].to, engine::Vector3(2, 0.5f, 4));
}

TEST_F(RouteGizmosTest, AnEmptyRouteDrawsNothing) {
  engine::GameObject* board = engine::GameObject::Create("board");
  DrawRouteGizmos({}, *board->transform(), 0.2f);
  EXPECT_TRUE(engine::Gizmos::Shapes().empty());
}

}  // namespace
}  // namespace Mobrix
