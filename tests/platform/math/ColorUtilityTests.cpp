// ColorUtility: html hex and colour names in, upper-case hex out; bad text leaves the colour alone.
#include <string>

#include <gtest/gtest.h>

#include "platform/math/ColorUtility.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

// Parses html colours from hex and from names, formats colours as hex, and checks that the two
// directions agree byte for byte. Parsing reports success through its return value and writes the
// colour through a reference, which must keep its old value when the text is rejected.
TEST(ColorUtility, ParsesHexInEveryLengthAndCase) {
  struct Case {
    const char* html;
    Color32 expected;
  };
  // In the short forms a digit is doubled, so "#1234" gives 0x11, 0x22, 0x33 and 0x44. Without
  // alpha digits the colour is opaque.
  const Case cases[] = {
      {"#F00", {255, 0, 0, 255}},      {"#f00", {255, 0, 0, 255}},        {"#1234", {0x11, 0x22, 0x33, 0x44}},
      {"#FF8000", {255, 128, 0, 255}}, {"#aBcDeF", {171, 205, 239, 255}}, {"#FF800080", {255, 128, 0, 128}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Magenta is not among the expected results, so a parse that returns true without writing the
    // colour fails.
    Color color = Color::magenta();
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.html, color)) << c.html;
    EXPECT_EQ(Color32(color), c.expected) << c.html;
  }
}

TEST(ColorUtility, ParsesColourNamesInAnyCase) {
  struct Case {
    const char* html;
    Color32 expected;
  };
  // The name "green" means the html colour with 128 in its green channel, not the full-strength
  // Color::green().
  const Case cases[] = {
      {"red", {255, 0, 0, 255}},       {"RED", {255, 0, 0, 255}},      {"Orange", {255, 165, 0, 255}},
      {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}}, {"yellow", {255, 255, 0, 255}},
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},      {"green", {0, 128, 0, 255}},
  };
  for (const Case& c : cases) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.html, color)) << c.html;
    EXPECT_EQ(Color32(color), c.expected) << c.html;
  }
}

TEST(ColorUtility, RejectsMalformedTextAndKeepsTheColour) {
  // "#-12" and "#FF 000" have a valid length, so it is the check of the single characters that
  // must reject them.
  const char* bad[] = {"",        "#",       "#F",     "#FF",  "#FFFFF", "#FFFFFFF", "#FF0000FF00",
                       "#GG0000", "#FF 000", "FF0000", "redd", " red",   "#-12"};
  for (const char* html : bad) {
    Color color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(html, color)) << '"' << html << '"';
    EXPECT_EQ(color, Color(0.1f, 0.2f, 0.3f, 0.4f)) << '"' << html << '"';
  }
}

TEST(ColorUtility, FormatsUpperCaseHexWithoutHash) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  // An alpha of 0.25 is 63.75 of 255, which rounds to 64, or 40 in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color32(171, 205, 239, 0)), "ABCDEF");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0, 1)), "FF0000FF");  // clamped
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
}

TEST(ColorUtility, FormattedTextParsesBackToTheSameBytes) {
  // {1, 2, 3, 4} needs a leading zero in its channels: without the padding "01020304" would shrink
  // to "1234" and parse as the short form.
  const Color32 colors[] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {250, 128, 7, 99}, {255, 255, 255, 255}};
  for (Color32 bytes : colors) {
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(bytes), parsed));
    EXPECT_EQ(Color32(parsed), bytes);
  }
}

}  // namespace
}  // namespace engine
