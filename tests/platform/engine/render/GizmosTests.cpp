// The debug-draw list: shapes carry the colour set when they were added, and a new frame starts a fresh list.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/render/Gizmos.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class GizmosTest : public testkit::EngineFixture {};

TEST_F(GizmosTest, ShapesKeepTheirColourAndOnlyTheLatestFrameIsKept) {
  Gizmos::SetColor(Color(1, 0, 0));
  Gizmos::DrawSphere({1, 2, 3}, 0.25f);
  Gizmos::SetColor(Color(0, 1, 0));
  Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(Gizmos::Shapes().size(), 2u);
  EXPECT_EQ(Gizmos::Shapes()[0].kind, GizmoShape::Kind::Sphere);
  EXPECT_EQ(Gizmos::Shapes()[0].color, Color(1, 0, 0));
  EXPECT_EQ(Gizmos::Shapes()[0].radius, 0.25f);
  EXPECT_EQ(Gizmos::Shapes()[1].to, Vector3(1, 0, 0));
  EXPECT_EQ(Gizmos::Shapes()[1].color, Color(0, 1, 0));

  Step();
  EXPECT_EQ(Gizmos::Shapes().size(), 2u) << "nothing drawn yet this frame: the last frame's shapes stay to be shown";
  Gizmos::DrawLine({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(Gizmos::Shapes().size(), 1u);
  EXPECT_EQ(Gizmos::Frame(), Time::frameCount());
}

}  // namespace
}  // namespace engine
