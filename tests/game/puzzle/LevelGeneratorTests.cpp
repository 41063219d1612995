// The level-authoring tool: a board arranged in the scene is read back into a level whose JSON rebuilds the same
// board, and recolouring picks the n-th vehicle among the items.
#include "game/puzzle/LevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Quaternion.h"
#include "tests/game/puzzle/BoardFixture.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace Mobrix::testboard {
namespace {

using engine::Vector3;

// Adds a generator to the board fixture. Tests load a board through the fixture, let the generator
// read the scene back, and compare the result as sorted JSON texts.
class LevelGeneratorTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    generator = engine::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
  }

  /// The scene root above the board's objects.
  static engine::Transform& SceneRoot(ObjectView& view) {
    // Climbs from any one view to the object without a parent, so a capture started there reaches
    // the whole board.
    engine::Transform* root = view.transform();
    while (root->parent() != nullptr) root = root->parent();
    return *root;
  }

  /// Items in a fixed order, as JSON texts, so captures compare whatever order the scene lists views in.
  static std::vector<std::string> Sorted(const std::vector<ObjectDescriptor>& items) {
    // ObjectKey equality looks at type and key only. The JSON text also holds colour, cell,
    // direction and path, so a difference in any of them shows.
    std::vector<std::string> texts;
    for (const ObjectDescriptor& item : items) texts.push_back(engine::ToJsonText(item));
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  LevelGenerator* generator = nullptr;
};

TEST_F(LevelGeneratorTest, ACapturedBoardRebuildsTheSameBoardFromItsJson) {
  Level arranged = ReadLevel("walker_crossing.json");
  // The four vehicles cover directions 0 to 3 and use different colours, and the human refers to
  // route 1, so a field lost in the capture cannot hide behind a default.
  arranged.items = {{ObjectType::Car, 0, 2, tovan::Point(10, 5), 0, 0},
                    {ObjectType::Car, 1, 3, tovan::Point(20, 12), 1, 0},
                    {ObjectType::Car, 0, 1, tovan::Point(4, 20), 2, 0},
                    {ObjectType::Car, 2, 4, tovan::Point(26, 30), 3, 0},
                    {ObjectType::Blocker, 0, 0, tovan::Point(15, 25), 0, 0},
                    {ObjectType::Human, 0, 0, tovan::Point(9, 20), 1, 1}};
  Load(arranged);
  // Arranged by hand: a vehicle turned a hair short of a quarter still reads as that quarter.
  objects[3]->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 269.9999f, 0.0f));

  // The level's other fields are kept while the items are emptied, so whatever items appear after
  // the capture can only have come from the scene.
  generator->tempLevel = arranged;
  generator->tempLevel.items.clear();
  generator->LoadFromScene(SceneRoot(*objects[0]));
  EXPECT_EQ(Sorted(generator->tempLevel.items), Sorted(arranged.items));

  const std::string json = engine::ToJsonText(generator->tempLevel);
  std::optional<Level> read = engine::TryParse<Level>(json);
  ASSERT_TRUE(read.has_value());
  Level expected = arranged;
  // The capture may list items in another order than they were arranged, so the expected level
  // takes over the captured order. The items themselves were already compared above.
  expected.items = generator->tempLevel.items;
  EXPECT_EQ(engine::ToJsonText(*read), engine::ToJsonText(expected)) << "routes, preset and limits are kept";

  generator->tempLevel = *read;
  // Rebuilds from the parsed copy, not from the captured level, so the board below depends on what
  // the JSON really holds.
  generator->InitTempLevel();
  // The blocker and the human are built too, but only vehicles are listed here.
  ASSERT_EQ(generator->VehicleViews().size(), 4u);
  std::vector<ObjectView*> rebuilt;
  for (ObjectView* view : SceneRoot(*objects[0]).gameObject()->GetComponentsInChildren<ObjectView>(false))
    rebuilt.push_back(view);
  // Six views are expected. Had the old board stayed in the scene beside the new one, there would
  // be twelve.
  ASSERT_EQ(rebuilt.size(), arranged.items.size()) << "the old board went back to its pools";
  // Passing false keeps the colours, so the rebuilt board can be compared in full.
  EXPECT_EQ(Sorted(LevelGenerator::Capture(rebuilt, false)), Sorted(arranged.items));
  for (std::size_t i = 0; i < generator->VehicleViews().size(); ++i) {
    const VehicleView& vehicle = *generator->VehicleViews()[i];
    EXPECT_EQ(vehicle.name(), "Car" + std::to_string(i));
    // Using one index for vehicles and items holds only while the vehicles come before the other
    // items in the captured list.
    EXPECT_EQ(vehicle.descriptor.color, read->items[i].color);
    // A cell is 0.2 units wide: cell (10, 5) stands at (2, 0, 1) under its parent.
    EXPECT_EQ(vehicle.transform()->localPosition(),
              Vector3(0.2f * static_cast<float>(read->items[i].position.col), 0.0f,
                      0.2f * static_cast<float>(read->items[i].position.row)));
  }
}

TEST_F(LevelGeneratorTest, RandomColourCaptureClearsEveryColourAndIgnoredViewsAreLeftOut) {
  Level level;
  // All three colours differ from 0, so the zeros expected below can only come from the capture.
  level.items = {{ObjectType::Car, 0, 2, tovan::Point(10, 5), 0, 0}, {ObjectType::Blocker, 0, 3, tovan::Point(20, 5), 0, 0},
                 {ObjectType::Car, 0, 4, tovan::Point(4, 20), 1, 0}};
  Load(level);
  // The view stays on the board and is skipped only when the scene is read, which leaves two of
  // the three items.
  objects[2]->ignore = true;
  generator->randomColor = true;
  generator->LoadFromScene(SceneRoot(*objects[0]));
  ASSERT_EQ(generator->tempLevel.items.size(), 2u);
  for (const ObjectDescriptor& item : generator->tempLevel.items) EXPECT_EQ(item.color, 0);
}

TEST_F(LevelGeneratorTest, ChangeColorCountsOnlyVehicles) {
  generator->tempLevel.items = {{ObjectType::Blocker, 0, 0, tovan::Point(20, 5), 0, 0},
                                {ObjectType::Car, 0, 1, tovan::Point(10, 5), 0, 0},
                                {ObjectType::Car, 0, 1, tovan::Point(4, 20), 1, 0}};
  generator->InitTempLevel();
  generator->carIndex = 1;
  // The blocker at index 0 is not counted, so vehicle 1 is item 2. The stored colour is the
  // argument plus one: 2 becomes 3. Both the level and the view on the board take it.
  generator->ChangeColor(2);
  EXPECT_EQ(generator->tempLevel.items[2].color, 3);
  EXPECT_EQ(generator->tempLevel.items[1].color, 1);
  EXPECT_EQ(generator->VehicleViews()[1]->descriptor.color, 3);
  generator->carIndex = 5;
  // Had this call reached a vehicle, argument 0 would have stored colour 1.
  generator->ChangeColor(0);
  EXPECT_EQ(generator->tempLevel.items[2].color, 3) << "past the last vehicle nothing changes";
}

}  // namespace
}  // namespace Mobrix::testboard

#endif
