/*
 * Checks the free helpers for vectors, curves, layouts, integers, colours, text and corner masks
 * against values worked out by hand. The helpers are called directly, with no engine fixture, and
 * each test builds its own input. Much of the weight lies on the edges: empty lists, values too
 * large for an int, negative numbers and requests longer than the text. The mask map is the one
 * helper here that is shown to change its argument.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/extensions/MaskMapExtensions.h"
#include "common/extensions/ValueExtensions.h"
#include "tests/platform/math/MathTestSupport.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::test::Near;
using engine::test::SameRotation;
namespace TX = tovan::TovanExtensions;

TEST(TovanExtensions, VectorComponents) {
  const Vector3 v(1.5f, -2.7f, 3.9f);
  // The Remove helpers replace the named component with the value given; the others pass through
  // unchanged.
  EXPECT_EQ(TX::RemoveZ(v, 8.0f), Vector3(1.5f, -2.7f, 8.0f));
  EXPECT_EQ(TX::RemoveY(v, 8.0f), Vector3(1.5f, 8.0f, 3.9f));
  EXPECT_EQ(TX::RemoveXZ(v, 4.0f, 5.0f), Vector3(4.0f, -2.7f, 5.0f));
  EXPECT_EQ(TX::ChangeX(v, 0.0f), Vector3(0.0f, -2.7f, 3.9f));
  EXPECT_EQ(TX::ChangeY(v, 0.0f), Vector3(1.5f, 0.0f, 3.9f));
  EXPECT_EQ(TX::ChangeZ(v, 0.0f), Vector3(1.5f, -2.7f, 0.0f));
  EXPECT_EQ(TX::CreateVec3(2.0f), Vector3(2, 2, 2));
  EXPECT_EQ(TX::CreateVec2(2.0f), Vector2(2, 2));
  EXPECT_EQ(TX::CopyXZ(v), Vector2(1.5f, 3.9f));
  EXPECT_EQ(TX::FlipY(Vector2(1, 2)), Vector2(1, -2));
  EXPECT_EQ(TX::Int0(v), 1);
  // The conversion truncates toward zero, so -2.7 becomes -2 and not -3.
  EXPECT_EQ(TX::Int1(v), -2);
  EXPECT_EQ(TX::Int2(v), 3);
  // A float beyond the int range is held at the limit and NaN becomes 0. A bare cast would be
  // undefined behaviour for both.
  EXPECT_EQ(TX::Int0(Vector3(3e9f, 0, 0)), std::numeric_limits<int>::max());
  EXPECT_EQ(TX::Int1(Vector3(0, std::numeric_limits<float>::quiet_NaN(), 0)), 0);
  EXPECT_FLOAT_EQ(TX::Value2(v), 3.9f);
}

TEST(TovanExtensions, CentresAndTimes) {
  // An empty list has no average; it gives zero instead of dividing by a count of 0.
  EXPECT_EQ(TX::CenterOfVectors(std::vector<Vector3>{}), Vector3::zero());
  EXPECT_EQ(TX::CenterOfVectors(std::vector<Vector3>{{1, 2, 3}, {3, 2, 1}}), Vector3(2, 2, 2));
  // The box includes the origin: (2, 4, -1) and (4, 6, -3) span x 0..4, y 0..6, z -3..0.
  EXPECT_EQ(TX::CenterOfVectorsMaxSize(std::vector<Vector3>{{2, 4, -1}, {4, 6, -3}}), Vector3(2, 3, -1.5f));
  EXPECT_EQ(TX::CenterOfVectorsMaxSize(std::vector<Vector3>{}), Vector3::zero());
  // The distance is 5 (a 3-4-5 triangle), and at speed 2 that takes 2.5.
  EXPECT_FLOAT_EQ(TX::CalculateTime({0, 0, 0}, {3, 4, 0}, 2.0f), 2.5f);
}

TEST(TovanExtensions, HeadingsAndCurves) {
  // The ground-plane heading: a turn about Y takes +Z toward the target.
  const struct {
    Vector3 target;
    float heading;
  } headings[] = {{{1, 0, 0}, 90.0f}, {{0, 5, -1}, 180.0f}, {{1, 0, 1}, 45.0f}, {{-1, 0, 0}, -90.0f}};
  // Each heading is checked twice, as an angle and by turning the forward vector onto the
  // flattened target. The height is ignored: (0, 5, -1) still gives a plain 180 degrees.
  for (const auto& h : headings) {
    const Quaternion q = TX::GetRotateQuaternionY(Vector3::zero(), h.target, 0.0f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0.0f, h.heading, 0.0f)));
    const Vector3 flat = Vector3(h.target.x, 0.0f, h.target.z).normalized();
    EXPECT_TRUE(Near(q * Vector3::forward(), flat));
  }
  // The heading comes from the difference of the two points. Here that is straight along +Z, so
  // just the extra 30 degrees remain.
  EXPECT_TRUE(SameRotation(TX::GetRotateQuaternionY({1, 0, 1}, {1, 0, 3}, 30.0f), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(TX::GetRotateQuaternion({0, 0}, {-1, 0}, 0.0f), Quaternion::Euler(0, 0, 180)));
  // In the plane the angle counts from +X about Z: (0, 3) stands at 90, and the offset of 10 makes
  // it 100.
  EXPECT_TRUE(Near(TX::ToEuler(Vector2(0, 3), 10.0f), Vector3(0, 0, 100)));
  EXPECT_TRUE(Near(TX::ToEuler(Vector3(-1, -1, 9), 0.0f), Vector3(0, 0, -135)));

  EXPECT_TRUE(Near(TX::Bezier2({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vector3(1, 1, 0)));
  // At one half the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 9/8 + 3/8 = 1.5.
  EXPECT_TRUE(Near(TX::CalculateCubicBezierPoint(0.5f, {0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 3}),
                   Vector3(1.5f, 2.25f, 0.375f)));
  // Not clamped: past the end the curve goes on.
  EXPECT_TRUE(Near(TX::CalculateCubicBezierPoint(2.0f, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), Vector3(6, 0, 0)));
}

TEST(TovanExtensions, LayoutPositions) {
  // The position is (index - (count - 1) / 2) * spacing, which centres the row on 0: (0 - 1) * 2 =
  // -2. An even count has no item at 0, so four items start at -1.5.
  EXPECT_FLOAT_EQ(TX::GetArrangePos(3, 0, 2.0f), -2.0f);
  EXPECT_FLOAT_EQ(TX::GetArrangePos(3, 2, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(TX::GetArrangePos(4, 0, 1.0f), -1.5f);
  // The arguments are index first and count second, the reverse of GetArrangePos.
  EXPECT_FLOAT_EQ(TX::GetPosFromCenter(0, 4, 1.0f), -1.5f);
  EXPECT_FLOAT_EQ(TX::GetPosFromCenter(3, 4, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(TX::GetCentered(3, 2.0f), -2.0f);
  // A count of 0 gives 0; the centring formula alone would give +1 here.
  EXPECT_FLOAT_EQ(TX::GetCentered(0, 2.0f), 0.0f);
  // The index is a share of the full circle in the ground plane, starting at +X. Index 1 of 4 is a
  // quarter turn toward +Z.
  EXPECT_TRUE(Near(TX::GetAroundPos(2.0f, 0, 4), Vector3(2, 0, 0)));
  EXPECT_TRUE(Near(TX::GetAroundPos(2.0f, 1, 4), Vector3(0, 0, 2)));
  EXPECT_TRUE(Near(TX::GetAroundPos(2.0f, 3, 4), Vector3(0, 0, -2)));
}

TEST(TovanExtensions, RangesAndNumbers) {
  // Both ends belong to the range, and the overloads take range and value in either order.
  EXPECT_TRUE(TX::InRange({2, 5}, 5));
  EXPECT_TRUE(TX::InRange(2, {2, 5}));
  EXPECT_FALSE(TX::InRange({2, 5}, 6));
  EXPECT_EQ(TX::Pow(3, 4), 81);
  EXPECT_EQ(TX::Pow(3, 0), 1);
  // A negative exponent gives 1, just as 0 does, and not a fraction.
  EXPECT_EQ(TX::Pow(3, -2), 1);
  EXPECT_EQ(TX::Pow(2, 31), std::numeric_limits<int>::min());  // wraps silently
  // Places count from the ones digit at 0: 1234 / 10 = 123, and its last digit is 3. A negative
  // number keeps its sign in the digit.
  EXPECT_EQ(TX::GetNumberAtPlace(1234, 1), 3);
  EXPECT_EQ(TX::GetNumberAtPlace(-1234, 0), -4);
  EXPECT_EQ(TX::GetNumberAtPlace(1234, 5), 0);
  EXPECT_EQ(TX::GetNumberAtPlace(2147483647, 9), 2);
  // A place whose power of ten wraps to 0 in 32 bits must not divide by it.
  EXPECT_EQ(TX::GetNumberAtPlace(2147483647, 32), 0);
}

TEST(TovanExtensions, FlagBits) {
  // 10 is 8 + 2, so bits 1 and 3 are set. A negative value gives an empty list although it has
  // bits set.
  EXPECT_EQ(TX::GetListFromFlag(10), (std::vector<int>{1, 3}));
  EXPECT_TRUE(TX::GetListFromFlag(0).empty());
  EXPECT_TRUE(TX::GetListFromFlag(-8).empty());
  EXPECT_EQ(TX::GetListFromFlag(std::numeric_limits<int>::max()).size(), 31u);
  // Seen as three bits, 101 turns left by one to 011, with the top bit coming back in at the
  // bottom. With 0 nothing wraps and 5 becomes 10.
  EXPECT_EQ(TX::TranslationRotate(5, 3), 3);
  EXPECT_EQ(TX::TranslationRotate(5, 0), 10);
  EXPECT_EQ(TX::TranslationRotate(1 << 30, 0), std::numeric_limits<int>::min());
  // The bit at the position is flipped: 5 without its 4 is 1, and 5 with a 2 added is 7.
  EXPECT_EQ(TX::TogglePosition(5, 2), 1);
  EXPECT_EQ(TX::TogglePosition(5, 1), 7);
}

TEST(TovanExtensions, ColoursAndText) {
  EXPECT_EQ(TX::Fade(engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
  // The level scales the three colour channels, but the alpha becomes 1 whatever it was.
  EXPECT_EQ(TX::GrayLevel(engine::Color(0.5f, 1.0f, 0.2f, 0.1f), 0.5f), engine::Color(0.25f, 0.5f, 0.1f, 1.0f));

  // The first run of digits counts and later ones are ignored. A run too large for an int gives no
  // value, just like a text without digits.
  EXPECT_EQ(TX::GetNumberFromString("level_42_b7"), 42);
  EXPECT_EQ(TX::GetNumberFromString("007"), 7);
  EXPECT_EQ(TX::GetNumberFromString("no digits"), std::nullopt);
  EXPECT_EQ(TX::GetNumberFromString("x99999999999"), std::nullopt);

  // White space goes, letters stay (the lower-case s included).
  EXPECT_EQ(TX::RemoveWhiteSpace(" ab s\tS\r\n c "), "absSc");
  EXPECT_EQ(TX::RemoveWhiteSpace("this is"), "thisis");

  EXPECT_EQ(TX::GetLast("abcdef", 2), "ef");
  EXPECT_EQ(TX::GetLast("abcdef", 6), "abcdef");
  // Asking for more characters than there are gives an empty text, not the whole one.
  EXPECT_EQ(TX::GetLast("abc", 4), "");
  EXPECT_EQ(TX::GetLast("", 0), "");
  EXPECT_THROW(TX::GetLast("abc", -1), std::out_of_range);
}

TEST(TovanExtensions, CornerMaskMap) {
  tovan::Array2D<bool> single(1, 1, true);
  const tovan::Array2D<int> masks = TX::GetMaskMap(single, false);
  // The masks belong to the corners of the cells, so the result is one larger than the map in each
  // direction. A filled cell adds 4, 8, 2 and 1 to its four corners, and a corner holds the sum.
  ASSERT_EQ(masks.cols(), 2);
  ASSERT_EQ(masks.rows(), 2);
  EXPECT_EQ(masks(0, 0), 4);
  EXPECT_EQ(masks(1, 0), 8);
  EXPECT_EQ(masks(0, 1), 2);
  EXPECT_EQ(masks(1, 1), 1);

  const tovan::Array2D<int> reversed = TX::GetMaskMap(single, true);
  EXPECT_FALSE(single(0, 0));  // the caller's map is inverted
  EXPECT_EQ(reversed, tovan::Array2D<int>(2, 2));

  // Two cells side by side: the shared corners see both.
  tovan::Array2D<bool> pair(2, 1, true);
  const tovan::Array2D<int> pairMasks = TX::GetMaskMap(pair, false);
  // This corner is the second corner of the left cell (8) and the first corner of the right cell
  // (4).
  EXPECT_EQ(pairMasks(1, 0), 4 | 8);
  EXPECT_EQ(pairMasks(1, 1), 1 | 2);
  EXPECT_EQ(pairMasks(2, 1), 1);
}

}  // namespace
