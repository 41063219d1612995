/*
 * Checks the data behind the grid editor: colour lookup by value, copying and rotating point
 * lists, and the stored JSON form. One sample list feeds the copy, clone and storage tests, so
 * their expected numbers all come from it. The copy tests change or rotate one side and then look
 * at the other, which shows what is shared and what is separate.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/grid/EditorAssets.h"
#include "common/grid/ListPoint.h"
#include "common/grid/MapListPoint.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Json;
using tovan::Point;
using tovan::PointParameter;

// The result is the last condition in the unbroken run, from the start, that the value reaches. 19
// reaches 0 and 10 but not 20, so it gives 1. A value below the first condition also gives 0.
TEST(EditorAssets, ColorConditionIndexByLeadingRun) {
  tovan::EditorAssets assets;
  assets.colorConditions = {{0, engine::Color::red()}, {10, engine::Color::green()}, {20, engine::Color::blue()}};
  const std::pair<int, int> cases[] = {{5, 0}, {10, 1}, {19, 1}, {25, 2}, {-3, 0}};
  for (const auto& [value, index] : cases) EXPECT_EQ(assets.GetIndex(value), index) << value;
  EXPECT_EQ(assets.GetColor(12), engine::Color::green());

  // Not ascending: the scan stops at the first condition the value does not reach.
  assets.colorConditions = {{10, engine::Color::red()}, {5, engine::Color::blue()}};
  // 7 fails at the first condition, 10, so the 5 behind it is never looked at. 12 passes both and
  // gets index 1.
  EXPECT_EQ(assets.GetIndex(7), 0);
  EXPECT_EQ(assets.GetIndex(12), 1);

  testkit::LogCapture log;
  assets.colorConditions.clear();
  // Without conditions the index is still 0, which would point at no entry, so the colour lookup
  // falls back to the blank colour. The two calls together log one error.
  EXPECT_EQ(assets.GetIndex(7), 0);
  EXPECT_EQ(assets.GetColor(7), assets.blankColor);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(EditorAssets, DefaultsAndStoredForm) {
  const tovan::EditorAssets assets;
  EXPECT_EQ(assets.tileSize, engine::Vector2(35.0f, 35.0f));
  ASSERT_EQ(assets.colors.size(), 9u);
  EXPECT_EQ(assets.colors[5], engine::Color::yellow());
  EXPECT_EQ(assets.colors[8], engine::Color(139.0f / 255.0f, 69.0f / 255.0f, 19.0f / 255.0f, 1.0f));
  EXPECT_EQ(assets.blankColor2, engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
  EXPECT_EQ(tovan::ColorCondition().Color, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

  tovan::EditorAssets read;
  // Only the keys present in the text are read. Fields that are absent keep their defaults, which
  // is why colors still has nine entries below.
  ASSERT_TRUE(tovan::FromStoredJson(
      read, Json::parse(R"({"spacing":{"x":1,"y":2},"colorConditions":[{"Below":4,"Color":{"r":1,"g":0,"b":0,"a":1}}],)"
                        R"("tileTextures":["grass","road"]})")));
  EXPECT_EQ(read.spacing, engine::Vector2(1.0f, 2.0f));
  EXPECT_EQ(read.GetColor(9), engine::Color::red());
  EXPECT_EQ(read.tileTextures, (std::vector<std::string>{"grass", "road"}));
  EXPECT_EQ(read.colors.size(), 9u);
}

// Three tests depend on these values. The first point carries both a value pair and an enum pair,
// because copies treat the two differently.
tovan::ListPoint SampleList() {
  tovan::ListPoint list;
  list.customParameter.intValue = 4;
  list.customParameter.boolValue2 = true;
  PointParameter point(0, 1, 5, 6);
  point.SetEnum(29, 3);
  list.points.push_back(point);
  list.points.emplace_back(2, 2, 7);
  return list;
}

TEST(ListPoint, CloneAndRotateCopyTheValuesAndLeaveTheSource) {
  const tovan::ListPoint source = SampleList();
  // One turn maps (col, row) to (row, -col): (0, 1) becomes (1, 0) and (2, 2) becomes (2, -2). The
  // values travel along unturned.
  const tovan::ListPoint turned = source.Rotate(1);
  ASSERT_EQ(turned.Count(), 2);
  EXPECT_EQ(turned.points[0], Point(1, 0));
  EXPECT_EQ(turned.points[1], Point(2, -2));
  EXPECT_EQ(turned.points[0].Vec2(), engine::Vector2Int(5, 6));
  EXPECT_EQ(turned.points[0].enumType, 0);  // the enum pair is not carried into copies
  EXPECT_EQ(turned.customParameter.intValue, 4);
  EXPECT_TRUE(turned.customParameter.boolValue2);
  EXPECT_EQ(source.points[0], Point(0, 1));
  EXPECT_EQ(source.points[0].enumType, 29);

  tovan::ListPointPoint pairs;
  pairs.points.emplace_back();
  // The second cell becomes (1, 0), since its row stays at the default 0, and one turn takes it to
  // (0, -1).
  pairs.points[0].col2 = 1;
  pairs.points[0].value3 = 8;
  const tovan::ListPointPoint pairsTurned = pairs.Rotate(1);
  EXPECT_EQ(pairsTurned.points[0].Point2Get(), Point(0, -1));
  EXPECT_EQ(pairsTurned.points[0].value3, 8);
  EXPECT_EQ(pairs.points[0].Point2Get(), Point(1, 0));
}

TEST(MapListPoint, CloneSharesTheSpawnRecordsButCopiesTheMap) {
  tovan::MapListPoint map;
  map.map = SampleList();
  map.spawns.push_back(std::make_shared<PointParameter>(3, 3, 1));
  tovan::MapListPoint copy = map.Clone();
  // The clone copies the pointers in spawns, not the records, so a write through the copy shows in
  // the original. The points of the map are held by value and stay apart.
  copy.spawns[0]->value = 9;
  EXPECT_EQ(map.spawns[0]->value, 9);
  copy.map.points[1].value = 42;
  EXPECT_EQ(map.map.points[1].value, 7);
}

TEST(EditorGridData, StoredFormsRoundTrip) {
  tovan::MapDataAsset asset;
  asset.map.map = SampleList();
  asset.map.spawns.push_back(std::make_shared<PointParameter>(3, 3, 1));
  asset.items.push_back(SampleList());
  const Json stored = tovan::ToStoredJson(asset);
  EXPECT_EQ(stored["map"]["spawns"][0]["col"], 3);
  EXPECT_EQ(stored["items"][0]["customParameter"]["intValue"], 4);

  tovan::MapDataAsset read;
  ASSERT_TRUE(tovan::FromStoredJson(read, stored));
  // The asset that was read is written again and the two stored forms are compared, which covers
  // the nested lists and the shared records in one step.
  EXPECT_EQ(tovan::ToStoredJson(read), stored);

  tovan::ListVector3 vectors;
  // Components missing from the text are read as 0, so {"x":-1} becomes (-1, 0, 0).
  ASSERT_TRUE(tovan::FromStoredJson(vectors, Json::parse(R"({"vecs":[{"x":1,"y":2,"z":3},{"x":-1}]})")));
  EXPECT_EQ(vectors.vecs, (std::vector<engine::Vector3>{{1, 2, 3}, {-1, 0, 0}}));

  // An object where a list is expected makes the read return false; it does not throw.
  EXPECT_FALSE(tovan::FromStoredJson(vectors, Json::parse(R"({"vecs":{"x":1}})")));
}

}  // namespace
