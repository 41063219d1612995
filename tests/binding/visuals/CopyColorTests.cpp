// The scene-preparation colour tool: the mean colour of each sprite of the sprite binding beside it, and the alpha
// set over all of them.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "binding/visuals/CopyColor.h"
#include "binding/visuals/IndexBindingSpriteChange.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// Paints small sprites from given pixels, lets the tool read them through the sprite binding on
// the same object, and compares the recorded colours with means worked out by hand. Without such a
// binding the tool has no source and must leave its list alone. This is compiled only in developer
// builds, as the whole test sits under that condition.
class CopyColors : public testkit::EngineFixture {};

// Makes a texture one pixel high and as wide as the list is long. Reading the size beside
// std::move is sound in either order, because make_shared takes references and the vector is
// emptied only once the texture is built.
std::shared_ptr<const engine::Sprite> Painted(const char* name, std::vector<engine::Color> pixels) {
  return std::make_shared<engine::Sprite>(
      std::make_shared<engine::Texture>(name, static_cast<int>(pixels.size()), 1, std::move(pixels)));
}

TEST_F(CopyColors, EachSpriteGivesTheMeanOfItsPixelsAtFullAlpha) {
  engine::GameObject* object = engine::GameObject::Create("Car");
  auto* sprites = object->AddComponent<tovan::IndexBindingSpriteChange>();
  auto* tool = object->AddComponent<tovan::CopyColor>();
  // Red and blue average to (1 + 0) / 2 = 0.5 in both channels, and the greys to (0.2 + 0.4 + 0.6)
  // / 3 = 0.4. The pixels' own alphas of 0.5 and 0 must not enter the result, which has alpha 1.
  sprites->sprites = {Painted("red and blue", {{1.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.0f}}),
                      Painted("grey", {{0.2f, 0.2f, 0.2f, 1.0f}, {0.4f, 0.4f, 0.4f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}}),
                      std::make_shared<engine::Sprite>("named only", 4.0f, 4.0f)};
  // The old entry must be replaced and not added to: three sprites give three colours, not four.
  tool->averageColors = {engine::Color::black()};
  tool->LogCustom();
  ASSERT_EQ(tool->averageColors.size(), 3u) << "one per sprite, in step with them";
  // The sprite without pixels still takes its place in the list, as white, so that later indices
  // would keep matching their sprites.
  const engine::Color expected[] = {{0.5f, 0.0f, 0.5f, 1.0f}, {0.4f, 0.4f, 0.4f, 1.0f}, engine::Color::white()};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(tool->averageColors[i].r, expected[i].r, 1e-6f) << i;
    EXPECT_NEAR(tool->averageColors[i].g, expected[i].g, 1e-6f) << i;
    EXPECT_NEAR(tool->averageColors[i].b, expected[i].b, 1e-6f) << i;
    EXPECT_EQ(tool->averageColors[i].a, 1.0f) << i;
  }
  EXPECT_TRUE(log().Contains("CopyColor: no pixels in named only"));

  // The argument is a percentage, so 25 becomes an alpha of 0.25.
  tool->SetAlpha(25);
  for (const engine::Color& color : tool->averageColors) EXPECT_FLOAT_EQ(color.a, 0.25f);
}

TEST_F(CopyColors, WithoutASpriteBindingItRecordsNothing) {
  auto* tool = engine::GameObject::Create("Plain")->AddComponent<tovan::CopyColor>();
  tool->averageColors = {engine::Color::red()};
  tool->LogCustom();
  EXPECT_EQ(tool->averageColors, (std::vector<engine::Color>{engine::Color::red()}));
}

}  // namespace bindingtest

#endif
