// Color and Color32: defaults, arithmetic, HSV conversion both ways and the byte form's rounding and clamping.
#include <limits>

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

using test::Near;

// Pins colour arithmetic, HSV conversion and byte conversion to fixed results, with the first two
// checks settled at compile time. HSV conversion is checked in both directions from one table,
// then as a round trip over a grid of colours. Hue is a fraction of a full turn from 0 up to but
// not including 1, and conversions through HSV are compared with a small tolerance.
static_assert(Color::grey() == Color::gray());
// Addition covers alpha too and does not clamp, so two opaque colours sum to an alpha of 2.
static_assert(Color::red() + Color::green() == Color(1, 1, 0, 2));

TEST(Color, AlphaDefaultsToOpaque) {
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
  EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
  EXPECT_EQ(Color32().a, 255);
  EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
  EXPECT_EQ(Color::cyan(), Color(0, 1, 1));
  EXPECT_EQ(Color::magenta(), Color(1, 0, 1));
}

TEST(Color, ArithmeticLerpAndGrayscale) {
  Color c(0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(c * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(c * Color(0.5f, 1, 0, 1), Color(0.1f, 0.4f, 0, 0.8f));
  EXPECT_EQ(c - Color(0.2f, 0.2f, 0.2f, 0.2f), Color(0, 0.2f, 0.4f, 0.6f));
  EXPECT_EQ(c / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  // Lerp clamps the fraction 2 to 1, while LerpUnclamped below extrapolates: 0 + 2 * 0.5 = 1.
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::white());
  EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
  EXPECT_FLOAT_EQ(Color(0, 1, 0).grayscale(), 0.587f);
  Vector4 packed = c;
  EXPECT_EQ(packed, Vector4(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, RGBToHSVAndBack) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Orange (1, 0.5, 0) lies half a sextant past red, 0.5 / 6 = 1/12. Its mirror (1, 0, 0.5) comes
  // out at -1/12 and wraps to 11/12. Greys and black have no hue, so they report 0.
  const Case cases[] = {
      {Color::red(), 0.0f, 1.0f, 1.0f},
      {Color(0, 1, 0), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color(1, 0.5f, 0), 1.0f / 12.0f, 1.0f, 1.0f},
      {Color(1, 0, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
      {Color(0.25f, 0.5f, 0.5f), 0.5f, 0.5f, 0.5f},
      {Color::gray(), 0.0f, 0.0f, 0.5f},
      {Color::black(), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Starting at -1, which no case expects, makes an output that was not written fail.
    float h = -1.0f, s = -1.0f, v = -1.0f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(s, c.s, 1e-6f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(v, c.v, 1e-6f) << ::testing::PrintToString(c.rgb);
    // The way back starts from the table's values, not the computed ones, so two opposite errors
    // cannot cancel out.
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-6f)) << ::testing::PrintToString(c.rgb);
  }
}

TEST(Color, HSVRoundTripsOverAGridOfColours) {
  // Five levels per channel give 125 colours, including the greys, where the channels are equal
  // and saturation is 0.
  for (int r = 0; r <= 4; ++r) {
    for (int g = 0; g <= 4; ++g) {
      for (int b = 0; b <= 4; ++b) {
        Color rgb(r / 4.0f, g / 4.0f, b / 4.0f);
        float h = 0.0f, s = 0.0f, v = 0.0f;
        Color::RGBToHSV(rgb, h, s, v);
        ASSERT_GE(h, 0.0f);
        // Hue 1 would be the same red as hue 0, so the range excludes it.
        ASSERT_LT(h, 1.0f);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), rgb, 1e-5f)) << ::testing::PrintToString(rgb);
      }
    }
  }
}

TEST(Color, HSVToRGBWrapsHueAndClampsOnlyWithoutHdr) {
  EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red(), 1e-6f));
  // A negative hue wraps as well: -2/3 becomes 1/3, which is green.
  EXPECT_TRUE(Near(Color::HSVToRGB(-2.0f / 3.0f, 1, 1), Color(0, 1, 0), 1e-5f));
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2.0f), Color(2, 2, 2), 1e-6f));
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2.0f, false), Color::white(), 1e-6f));
  // Clamping comes after the conversion, channel by channel: (2, 1, 1) becomes white. Clamping the
  // brightness first would give (1, 0.5, 0.5).
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 0.5f, 2.0f, false), Color(1, 1, 1), 1e-6f));
}

TEST(Color32, ConvertsWithClampingAndHalfToEvenRounding) {
  struct Case {
    Color color;
    Color32 bytes;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Out-of-range channels clamp to 0 or 255, and NaN becomes 0.
  const Case cases[] = {
      {Color(1, 0.5f, 0, 0.25f), Color32(255, 128, 0, 64)},  // 127.5 rounds to the even 128
      {Color(2, -1, nan, 1), Color32(0xFF, 0, 0, 0xFF)},
      {Color(0.2f, 0.4f, 0.6f, 0.8f), Color32(51, 102, 153, 204)},
      {Color(1.0f / 510.0f, 3.0f / 510.0f, 0, 0), Color32(0, 2, 0, 0)},  // 0.5 -> 0, 1.5 -> 2
  };
  for (const Case& c : cases) EXPECT_EQ(Color32(c.color), c.bytes) << ::testing::PrintToString(c.color);
  Color back = Color32(51, 102, 153, 255);
  EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1));
}

}  // namespace
}  // namespace engine
