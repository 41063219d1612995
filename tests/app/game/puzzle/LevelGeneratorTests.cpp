// The level-authoring tool: a board arranged in the scene is read back into a level whose JSON rebuilds the same
// board, and recolouring picks the n-th vehicle among the items.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "animation/base/RxAnimator.h"
#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/LevelGenerator.h"
#include "platform/engine/render/Gizmos.h"
#include "platform/math/Quaternion.h"
#include "tests/app/game/puzzle/BoardFixture.h"
#include "tests/app/game/puzzle/PuzzleScene.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace Mobrix::testboard {
namespace {

using engine::Vector3;

// Each test gets its own generator on a separate object beside the board that BoardFixture loads.
// The tests drive it as the tool's user would: set its fields, call one action, then read back
// tempLevel and the views.
class LevelGeneratorTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    generator = engine::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
  }

  /// The scene root above the board's objects.
  static engine::Transform& SceneRoot(ObjectView& view) {
    // Climbs from any one view to the transform without a parent, so a capture started there sees
    // the whole scene and not just the branch that view hangs in.
    engine::Transform* root = view.transform();
    while (root->parent() != nullptr) root = root->parent();
    return *root;
  }

  /// Items in a fixed order, as JSON texts, so captures compare whatever order the scene lists views in.
  static std::vector<std::string> Sorted(const std::vector<ObjectDescriptor>& items) {
    std::vector<std::string> texts;
    for (const ObjectDescriptor& item : items) texts.push_back(engine::ToJsonText(item));
    // After sorting, two lists are equal only if they hold the same items the same number of
    // times, so a lost, extra or doubled item still fails the comparison.
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  LevelGenerator* generator = nullptr;
};

TEST_F(LevelGeneratorTest, ACapturedBoardRebuildsTheSameBoardFromItsJson) {
  Level arranged = ReadLevel("walker_crossing.json");
  // Only the items are replaced; the routes and limits stay as read from the file, so the JSON
  // check has something besides items to keep. The four vehicles cover directions 0 to 3, and the
  // walker refers to route 1.
  arranged.items = {
      {ObjectType::Car, 0, 2, tovan::Point(10, 5), 0, 0},      {ObjectType::Car, 1, 3, tovan::Point(20, 12), 1, 0},
      {ObjectType::Car, 0, 1, tovan::Point(4, 20), 2, 0},      {ObjectType::Car, 2, 4, tovan::Point(26, 30), 3, 0},
      {ObjectType::Blocker, 0, 0, tovan::Point(15, 25), 0, 0}, {ObjectType::Human, 0, 0, tovan::Point(9, 20), 1, 1}};
  Load(arranged);
  // Arranged by hand: a vehicle turned a hair short of a quarter still reads as that quarter.
  objects[3]->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 269.9999f, 0.0f));

  generator->tempLevel = arranged;
  // The level is copied for its routes and limits, then emptied of items, so whatever is found in
  // it afterwards can only have come from the scene.
  generator->tempLevel.items.clear();
  generator->LoadFromScene(SceneRoot(*objects[0]));
  EXPECT_EQ(Sorted(generator->tempLevel.items), Sorted(arranged.items));

  const std::string json = engine::ToJsonText(generator->tempLevel);
  std::optional<Level> read = engine::TryParse<Level>(json);
  ASSERT_TRUE(read.has_value());
  Level expected = arranged;
  // The capture may list items in another order than the arranged level. Taking its order here
  // lets whole JSON texts be compared, while the sorted check above has already proved the items
  // themselves.
  expected.items = generator->tempLevel.items;
  EXPECT_EQ(engine::ToJsonText(*read), engine::ToJsonText(expected)) << "routes, preset and limits are kept";

  // The board is rebuilt from the parsed copy, so a value lost in the JSON would show on the board
  // too. Of the six items only the four vehicles count as vehicle views.
  generator->tempLevel = *read;
  generator->InitTempLevel();
  ASSERT_EQ(generator->VehicleViews().size(), 4u);
  std::vector<ObjectView*> rebuilt;
  for (ObjectView* view : SceneRoot(*objects[0]).gameObject()->GetComponentsInChildren<ObjectView>(false))
    rebuilt.push_back(view);
  ASSERT_EQ(rebuilt.size(), arranged.items.size()) << "the old board went back to its pools";
  // With false as the second argument the capture keeps colours: the arranged 2, 3, 1 and 4 must
  // all come back.
  EXPECT_EQ(Sorted(LevelGenerator::Capture(rebuilt, false)), Sorted(arranged.items));
  // The same index serves the vehicle views and the items, which works only while the four
  // vehicles come before the blocker and the walker in the captured list.
  for (std::size_t i = 0; i < generator->VehicleViews().size(); ++i) {
    const VehicleView& vehicle = *generator->VehicleViews()[i];
    EXPECT_EQ(vehicle.name(), "Car" + std::to_string(i));
    EXPECT_EQ(vehicle.descriptor.color, read->items[i].color);
    // A cell is 0.2 wide, so the vehicle at column 10, row 5 stands at (2.0, 0, 1.0).
    EXPECT_EQ(vehicle.transform()->localPosition(),
              Vector3(0.2f * static_cast<float>(read->items[i].position.col), 0.0f,
                      0.2f * static_cast<float>(read->items[i].position.row)));
  }
}

TEST_F(LevelGeneratorTest, RandomColourCaptureClearsEveryColourAndIgnoredViewsAreLeftOut) {
  Level level;
  level.items = {{ObjectType::Car, 0, 2, tovan::Point(10, 5), 0, 0},
                 {ObjectType::Blocker, 0, 3, tovan::Point(20, 5), 0, 0},
                 {ObjectType::Car, 0, 4, tovan::Point(4, 20), 1, 0}};
  Load(level);
  // The third object is the second vehicle. Marked as ignored, it must be missing from the
  // capture, which leaves two items of three.
  objects[2]->ignore = true;
  generator->randomColor = true;
  generator->LoadFromScene(SceneRoot(*objects[0]));
  ASSERT_EQ(generator->tempLevel.items.size(), 2u);
  // The blocker was given colour 3, so this also shows that clearing is not limited to vehicles.
  for (const ObjectDescriptor& item : generator->tempLevel.items) EXPECT_EQ(item.color, 0);
}

TEST_F(LevelGeneratorTest, ChangeColorCountsOnlyVehicles) {
  // The blocker comes first so that vehicle numbers and item indexes differ: vehicle 1 is item 2.
  generator->tempLevel.items = {{ObjectType::Blocker, 0, 0, tovan::Point(20, 5), 0, 0},
                                {ObjectType::Car, 0, 1, tovan::Point(10, 5), 0, 0},
                                {ObjectType::Car, 0, 1, tovan::Point(4, 20), 1, 0}};
  // Builds the views first, because the recolouring is checked on the vehicle's view as well as in
  // the level.
  generator->InitTempLevel();
  generator->carIndex = 1;
  // The argument counts colours from 0 while items store them from 1, so 2 is stored as 3.
  generator->ChangeColor(2);
  EXPECT_EQ(generator->tempLevel.items[2].color, 3);
  EXPECT_EQ(generator->tempLevel.items[1].color, 1);
  EXPECT_EQ(generator->VehicleViews()[1]->descriptor.color, 3);
  generator->carIndex = 5;
  // With two vehicles, index 5 matches none. Had it been applied, the stored colour would have
  // become 1.
  generator->ChangeColor(0);
  EXPECT_EQ(generator->tempLevel.items[2].color, 3) << "past the last vehicle nothing changes";
}

TEST_F(LevelGeneratorTest, LoadFromPoolReadsTheRentedViewsAndRebuildsThemOnTheirCells) {
  Level level;
  level.items = {{ObjectType::Car, 0, 2, tovan::Point(10, 5), 0, 0},
                 {ObjectType::Blocker, 0, 3, tovan::Point(20, 5), 0, 0},
                 {ObjectType::Car, 1, 4, tovan::Point(4, 20), 1, 0}};
  Load(level);
  // Nudged and turned by hand: a vehicle rotated by 270 degrees reads as direction 3, one by 90 as direction 1.
  objects[0]->transform()->SetLocalPosition(Vector3(2.04f, 0.0f, 0.97f));
  objects[0]->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 270.0f, 0.0f));
  // The third item was already given direction 1, so its expected entry needs no change.
  objects[2]->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  generator->tempLevel.paths = level.paths;
  generator->LoadFromPool();

  // Only the first direction is expected to differ. The nudged position 2.04, 0.97 is 10.2 and
  // 4.85 cells, which rounds back to column 10, row 5.
  std::vector<ObjectDescriptor> expected = level.items;
  expected[0].direction = 3;
  EXPECT_EQ(Sorted(generator->tempLevel.items), Sorted(expected));
  ASSERT_EQ(generator->VehicleViews().size(), 2u) << "captured while playing, so built at once";
  // The rebuild may hand out views in another order, so the vehicle is looked up by its cell and
  // not through the pointer held from before.
  const ObjectView* nudged = nullptr;
  for (ObjectView* view : host.board.objects.GetActives())
    if (view->descriptor.position == tovan::Point(10, 5)) nudged = view;
  ASSERT_NE(nudged, nullptr);
  EXPECT_EQ(nudged->transform()->localPosition(), Vector3(2.0f, 0.0f, 1.0f)) << "back on its cell";
  // Three and not six: the views that were read went back to the pool before the new ones were
  // rented.
  EXPECT_EQ(host.board.objects.GetActives().size(), 3u);
}

TEST_F(LevelGeneratorTest, ABuildShowsEachObjectAtTheEndOfItsEntryAndLeavesTheLanes) {
  Level level;
  level.items = {{ObjectType::Car, 0, 1, tovan::Point(10, 5), 0, 0}};
  Load(level);
  auto* entry = vehicles[0]->gameObject()->AddComponent<tovan::RxAnimator>();
  entry->scaleIn.active = true;
  Step();
  // Leaves the vehicle small, as if its entry had been cut off partway; the rebuild has to bring
  // it to full scale.
  vehicles[0]->transform()->SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
  const std::size_t lanes = host.board.moveViews.GetActives().size();
  ASSERT_EQ(lanes, 1u);

  generator->tempLevel = level;
  generator->InitTempLevel();
  ASSERT_EQ(generator->VehicleViews().size(), 1u);
  // Without this check the scale test could pass on a fresh view that never had the entry
  // animator.
  EXPECT_EQ(generator->VehicleViews()[0].Get(), vehicles[0]) << "the pool hands the same view back";
  EXPECT_EQ(vehicles[0]->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(host.board.moveViews.GetActives().size(), lanes);
}

TEST_F(LevelGeneratorTest, LevelsLoadAsCopiesAndSaveInPlaceOrAtTheEnd) {
  LevelDatabase database;
  Level first;
  first.id = 1;
  first.items = {{ObjectType::Car, 0, 0, tovan::Point(1, 2), 0, 0}};
  database.levels = {first};
  generator->database = engine::Ref<LevelDatabase>(&database);
  EXPECT_EQ(generator->Count(), 1);

  generator->LoadLevel(0);
  generator->tempLevel.items[0].position = tovan::Point(7, 7);
  EXPECT_EQ(database.levels[0].items[0].position, tovan::Point(1, 2)) << "the working copy is a deep copy";
  // The database holds one level, so index 1 is the first one out of range.
  EXPECT_THROW(generator->LoadLevel(1), std::out_of_range);

  generator->tempLevel.id = 2;
  // Saving at the count appends, saving below it overwrites, and index 3 with two levels would
  // leave a gap and is refused. The index is a place in the list and has nothing to do with the
  // level's id, which is 2 in both saved entries.
  EXPECT_TRUE(generator->SaveLevel(1));
  EXPECT_TRUE(generator->SaveLevel(0));
  EXPECT_FALSE(generator->SaveLevel(3));
  ASSERT_EQ(generator->Count(), 2);
  EXPECT_EQ(database.levels[0].id, 2);
  EXPECT_EQ(database.levels[1].items[0].position, tovan::Point(7, 7));
  generator->tempLevel.items[0].position = tovan::Point(0, 0);
  EXPECT_EQ(database.levels[1].items[0].position, tovan::Point(7, 7)) << "what was saved is a copy";
}

TEST_F(LevelGeneratorTest, RoutesAreEditedPointByPointUnderTheToolAndSavedIntoTheLevel) {
  tovan::ArrayPoint route;
  route.SetPoint(0, {1, 1});
  route.SetPoint(1, {1, 5});
  generator->tempLevel.paths = {route};
  generator->pathIndex = 0;
  generator->LoadPath();
  EXPECT_EQ(generator->currentPath.Length(), 2);

  // The tool's own position picks the cell: 0.61 and 1.39 are 3.05 and 6.95 cells, giving column
  // 3, row 7.
  generator->transform()->SetPosition(Vector3(0.61f, 0.0f, 1.39f));
  generator->AddPoint(1);
  generator->transform()->SetPosition(Vector3(1.0f, 0.0f, 1.0f));
  // Index 1 existed, so the call before replaced (1, 5). Index 9 lies past the end and is appended
  // as point 2, which is why the length is 3 and not 10.
  generator->AddPoint(9);
  EXPECT_THROW(generator->AddPoint(-1), std::out_of_range);
  ASSERT_EQ(generator->currentPath.Length(), 3);
  EXPECT_EQ(generator->currentPath[1], tovan::Point(3, 7));
  EXPECT_EQ(generator->currentPath[2], tovan::Point(5, 5));
  EXPECT_EQ(generator->tempLevel.paths[0].Length(), 2) << "editing works on a copy until saved";

  generator->SavePath();
  // Index 4 is past the only route, so this save appends a second one. The index itself stays at
  // 4, and loading it still throws.
  generator->pathIndex = 4;
  generator->SavePath();
  EXPECT_THROW(generator->LoadPath(), std::out_of_range);
  ASSERT_EQ(generator->tempLevel.paths.size(), 2u);
  EXPECT_EQ(engine::ToJsonText(generator->tempLevel.paths[0]), engine::ToJsonText(generator->currentPath));
  EXPECT_EQ(engine::ToJsonText(generator->tempLevel.paths[1]), engine::ToJsonText(generator->currentPath));

  // The route being edited is drawn over the board each frame: a sphere per cell and a line between each pair.
  Step();
  const auto shapes = engine::Gizmos::Shapes();
  // Three cells give three spheres and two lines. The last shape is the line ending at cell (5,
  // 5), which is 1.0, 1.0 in the world, drawn 0.5 above the ground.
  ASSERT_EQ(shapes.size(), 5u);
  EXPECT_EQ(shapes.back().to, Vector3(1.0f, 0.5f, 1.0f));
  EXPECT_EQ(shapes.back().color, engine::Color(1, 0, 0));
}

class LevelGeneratorPlayTest : public testkit::EngineFixture {};

TEST_F(LevelGeneratorPlayTest, TheWorkingCopyIsPlayedAsTheCurrentLevelWithoutTouchingTheLevelNumber) {
  using testing::PuzzleScene;
  // The scene starts on a level with one vehicle, so finding two later proves that the working
  // copy is being played.
  std::unique_ptr<PuzzleScene> scene = PuzzleScene::Build({PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)})});
  RunFrames(2);
  auto* tool = engine::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
  tool->tempLevel = PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Vehicle(3, 1, 0)}, 90, 7);
  tool->tempLevel.id = 77;
  const int number = tovan::BaseFrameworkView::PlayerData().CurrentLevel();

  tool->PlayTempLevel();
  RunFor(2.0f);
  ASSERT_TRUE(scene->controller->CurrentLevel.has_value());
  EXPECT_EQ(scene->controller->CurrentLevel->id, 77);
  EXPECT_EQ(scene->controller->ActiveVehicleViews().size(), 2u);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().CurrentLevel(), number);

  // A template dropped on the board to arrange by hand is one of the controller's objects and is captured.
  tool->key = ObjectKey(ObjectType::Blocker, 0, 0);
  ObjectView* rented = tool->Rent(3);
  ASSERT_NE(rented, nullptr);
  EXPECT_EQ(rented->transform()->position(), Vector3(0.0f, 0.0f, 0.0f));
  const auto& all = scene->controller->AllObjects();
  EXPECT_NE(std::find_if(all.begin(), all.end(), [&](const auto& view) { return view.Get() == rented; }), all.end());
  // World position (1.0, 2.0) is column 5, row 10, the cell the captured blocker must report.
  rented->transform()->SetPosition(Vector3(1.0f, 0.0f, 2.0f));
  tool->LoadFromPool();
  ASSERT_EQ(tool->tempLevel.items.size(), 3u);
  EXPECT_EQ(std::count_if(tool->tempLevel.items.begin(), tool->tempLevel.items.end(),
                          [](const ObjectDescriptor& item) {
                            return item.type == ObjectType::Blocker && item.position == tovan::Point(5, 10);
                          }),
            1);
  tool->key = ObjectKey(ObjectType::Car, 9, 0);
  EXPECT_EQ(tool->Rent(0), nullptr) << "no template carries that key";
}

TEST(LevelGeneratorRotate, RotateVector2TurnsTheDirectionByDegreesAndDropsTheLength) {
  struct Case {
    engine::Vector2 vector;
    float angle;
    engine::Vector2 expected;
  };
  // Positive angles turn counterclockwise: (2, 0) by 90 gives (0, 1). The zero-degree case shows
  // that the length is dropped even without a turn.
  const Case cases[] = {{{2, 0}, 90, {0, 1}}, {{0, -3}, 180, {0, 1}}, {{1, 1}, -45, {1, 0}}, {{-4, 0}, 0, {-1, 0}}};
  for (const Case& c : cases) {
    const engine::Vector2 turned = LevelGenerator::rotateVector2(c.vector, c.angle);
    // Sines and cosines of angles in radians are not exact in floats, so the components are
    // compared within a tolerance.
    EXPECT_NEAR(turned.x, c.expected.x, 1e-6f) << c.vector.x << "," << c.vector.y << " by " << c.angle;
    EXPECT_NEAR(turned.y, c.expected.y, 1e-6f) << c.vector.x << "," << c.vector.y << " by " << c.angle;
  }
}

}  // namespace
}  // namespace Mobrix::testboard

#endif
