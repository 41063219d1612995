// Matrix4x4: agreement with Quaternion, inverse round trips, projections onto clip space and the camera chain.
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// Checks the matrix type against independent routes to the same result: quaternion arithmetic,
// products of simpler matrices, and clip coordinates worked out from the frustum. One table of
// position, rotation and scale drives the composition, inverse and decomposition tests. The later
// tests cover projections and then join LookAt, its inverse, a Z flip and a projection into a full
// camera chain. Factors apply from right to left throughout. The static_asserts additionally
// require these operations to work at compile time.
static_assert(Matrix4x4() == Matrix4x4::identity());
static_assert(Matrix4x4::Translate({1, 2, 3}).MultiplyPoint3x4({1, 1, 1}) == Vector3(2, 3, 4));
static_assert(Matrix4x4::Scale({2, 3, 4}).MultiplyVector({1, 1, 1}) == Vector3(2, 3, 4));

// Inputs for TRS, which scales first, then rotates, then translates.
struct TrsCase {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

const TrsCase kTransforms[] = {
    {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-5, 0, 2}, Quaternion::Euler(30, 45, 60), {2, 3, 4}},
    {{0, 0, 0}, Quaternion::Euler(-80, 10, 170), {0.5f, 0.5f, 2}},
    {{10, -10, 0}, Quaternion::AngleAxis(33, {1, 1, 0}), {1, 2, 1}},
};

TEST(Matrix4x4, StoresColumnsAndAddressesRowThenColumn) {
  Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(m.m(0, 3), 7.0f);
  EXPECT_EQ(m.m(2, 3), 9.0f);
  // The flat index is row + 4 * column, so m(0, 3) is element 12 and m(1, 3) is element 13.
  EXPECT_EQ(m.data()[12], 7.0f);  // column 3 starts at 12
  EXPECT_EQ(m[13], 8.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
  m.SetRow(3, {1, 2, 3, 4});
  EXPECT_EQ(m.m(3, 1), 2.0f);
  m.SetColumn(0, {5, 6, 7, 8});
  EXPECT_EQ(m.m(1, 0), 6.0f);
  // Row and column need separate checks: row 4 of column 0 would be flat index 4, a valid element
  // of the next column.
  EXPECT_THROW(m.m(4, 0), std::out_of_range);
  EXPECT_THROW(m.m(0, -1), std::out_of_range);
  EXPECT_THROW(m[16], std::out_of_range);
  EXPECT_EQ(Matrix4x4::zero().GetColumn(3), Vector4::zero());
}

TEST(Matrix4x4, TRSAgreesWithQuaternionRotation) {
  const Vector3 points[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3}};
  for (const TrsCase& t : kTransforms) {
    Matrix4x4 trs = Matrix4x4::TRS(t.position, t.rotation, t.scale);
    // The product reads right to left: scale, rotate, translate. Another order would also scale or
    // rotate the position.
    EXPECT_EQ(trs, Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(t.rotation) * Matrix4x4::Scale(t.scale));
    for (Vector3 p : points) {
      Vector3 expected = t.position + t.rotation * Vector3::Scale(t.scale, p);
      EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected, 1e-5f));
      // MultiplyPoint agrees with MultiplyPoint3x4 here because the bottom row of a TRS matrix
      // keeps w at 1.
      EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected, 1e-5f));
      // Directions ignore the translation, so t.position is absent from the expected value.
      EXPECT_TRUE(Near(trs.MultiplyVector(p), t.rotation * Vector3::Scale(t.scale, p), 1e-5f));
      EXPECT_TRUE(Near(Vector3(trs * Vector4(p.x, p.y, p.z, 1)), expected, 1e-5f));
    }
  }
  // A yaw of 90 degrees turns forward to right in matrix form too.
  EXPECT_TRUE(
      Near(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)).MultiplyVector(Vector3::forward()), Vector3::right(), 1e-6f));
}

TEST(Matrix4x4, InverseRoundTrips) {
  for (const TrsCase& t : kTransforms) {
    Matrix4x4 trs = Matrix4x4::TRS(t.position, t.rotation, t.scale);
    Matrix4x4 inverse = trs.inverse();
    EXPECT_EQ(trs * inverse, Matrix4x4::identity());
    EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4({3, -1, 2})), Vector3(3, -1, 2), 1e-4f));
  }
  // Flattening Y makes the determinant 0. No inverse exists, and the zero matrix is the agreed
  // answer.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, DeterminantTransposeAndDecomposition) {
  // Rotation has determinant 1 and translation adds nothing, which leaves the scales: 2 * 3 * 4 =
  // 24.
  EXPECT_NEAR(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f, 1e-4f);
  EXPECT_NEAR(Matrix4x4::Scale({-1, 1, 1}).determinant(), -1.0f, 1e-6f);
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.transpose().GetColumn(i), m.GetRow(i));
  for (const TrsCase& t : kTransforms) {
    Matrix4x4 trs = Matrix4x4::TRS(t.position, t.rotation, t.scale);
    EXPECT_TRUE(SameRotation(trs.rotation(), t.rotation));
    EXPECT_TRUE(Near(trs.lossyScale(), t.scale, 1e-5f));
  }
  // Column lengths alone would give a scale of (2, 1, 1). The negative determinant reveals the
  // mirroring, and the decomposition puts the sign on x. Without that, the remaining axes would be
  // left-right swapped and not form a rotation.
  Matrix4x4 mirrored = Matrix4x4::TRS({}, Quaternion::Euler(0, 30, 0), {-2, 1, 1});
  EXPECT_TRUE(Near(mirrored.lossyScale(), Vector3(-2, 1, 1), 1e-5f));
  EXPECT_TRUE(SameRotation(mirrored.rotation(), Quaternion::Euler(0, 30, 0)));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToMinusOneAndOne) {
  const float nearZ = 0.3f;
  const float farZ = 100.0f;
  const float fov = 60.0f;
  Matrix4x4 projection = Matrix4x4::Perspective(fov, 2.0f, nearZ, farZ);
  // View space looks down -Z.
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, -nearZ}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, -farZ}).z, 1.0f, 1e-4f);
  // Half the height of the near plane: tan(30 degrees) * 0.3 is about 0.173. Multiplied by the
  // aspect it gives the half width used below.
  float top = std::tan(fov * 0.5f * Mathf::Deg2Rad) * nearZ;
  EXPECT_NEAR(projection.MultiplyPoint({0, top, -nearZ}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(projection.MultiplyPoint({2.0f * top, 0, -nearZ}).x, 1.0f, 1e-5f);  // aspect 2
  Vector4 clip = projection * Vector4(0, 0, -10, 1);
  EXPECT_NEAR(clip.w, 10.0f, 1e-5f);  // w carries the distance for the divide
}

TEST(Matrix4x4, OrthoMapsTheBoxToMinusOneAndOne) {
  Matrix4x4 projection = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 50.0f);
  EXPECT_TRUE(Near(projection.MultiplyPoint({-4, -2, -0.5f}), Vector3(-1, -1, -1), 1e-5f));
  EXPECT_TRUE(Near(projection.MultiplyPoint({4, 2, -50}), Vector3(1, 1, 1), 1e-5f));
  // Depth is linear here, so the midpoint (0.5 + 50) / 2 = 25.25 maps to 0. A perspective
  // projection would not map its midpoint there.
  EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, -25.25f}), Vector3(0, 0, 0), 1e-5f));
}

TEST(Matrix4x4, CameraChainShowsTheLeftHandedWorldUnmirrored) {
  // A camera at z = -10 looking at the origin, as the documented camera builder assembles it.
  Matrix4x4 cameraToWorld = Matrix4x4::LookAt({0, 0, -10}, Vector3::zero(), Vector3::up());
  // The inverse of LookAt leaves the target on +Z, but the projection looks down -Z. The flip is
  // the left factor so that it acts last, in view space; on the right it would mirror the world
  // instead.
  Matrix4x4 worldToCamera = Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse();
  Matrix4x4 clip = Matrix4x4::Perspective(60.0f, 1.0f, 1.0f, 21.0f) * worldToCamera;
  // The near plane at distance 1 from z = -10 is z = -9, and the far plane at 21 is z = 11.
  EXPECT_NEAR(clip.MultiplyPoint({0, 0, -9}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(clip.MultiplyPoint({0, 0, 11}).z, 1.0f, 1e-4f);
  EXPECT_GT(clip.MultiplyPoint({1, 0, 0}).x, 0.0f);  // world right is screen right
  EXPECT_GT(clip.MultiplyPoint({0, 1, 0}).y, 0.0f);  // world up is screen up
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  Matrix4x4 m = Matrix4x4::LookAt({1, 2, 3}, {1, 2, 13}, Vector3::up());
  // The target lies straight along +Z, so no rotation is needed and only the translation remains.
  EXPECT_EQ(m, Matrix4x4::Translate({1, 2, 3}));
  Matrix4x4 turned = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
  EXPECT_TRUE(Near(turned.MultiplyVector(Vector3::forward()), Vector3::right(), 1e-6f));
  EXPECT_TRUE(Near(turned.MultiplyVector(Vector3::up()), Vector3::up(), 1e-6f));
}

}  // namespace
}  // namespace engine
