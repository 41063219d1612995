/*
 * Checks the payload records built around grid cells: four int slots with an enum pair, and
 * records that carry a vector, flags or a second cell. The slots are one storage seen through int,
 * bool, fixed-point and vector views, so a write through one view is often checked through
 * another. The JSON tests read former and current member names, and expect writing to use the
 * current names in a fixed order. The last tests cover cloning and rotation.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/grid/CustomParameter.h"
#include "common/grid/PointExtension.h"
#include "common/grid/PointParameter.h"
#include "common/grid/PointPoint.h"
#include "common/grid/PointRecords.h"
#include "common/grid/PointWithVector3.h"
#include "platform/storage/JsonRecord.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Json;
using tovan::Point;
using tovan::PointParameter;

TEST(PointParameter, IndexerReadsAndWritesTheFourSlots) {
  testkit::LogCapture log;
  PointParameter record(1, 2, 7, 8);
  EXPECT_EQ(record[0], 7);
  EXPECT_EQ(record[1], 8);
  record.SetAt(2, 5);
  record.SetAt(3, -4);
  EXPECT_EQ(record.value3, 5);
  EXPECT_EQ(record.value4, -4);
  EXPECT_EQ(record.value, 7);
  EXPECT_TRUE(log.entries().empty());

  // An index outside 0 to 3 reads as the lowest int and logs an error. Two such reads and one such
  // write give the three messages expected below, and the refused write leaves the slots as they
  // were.
  EXPECT_EQ(record[4], std::numeric_limits<int>::min());
  EXPECT_EQ(record[-1], std::numeric_limits<int>::min());
  record.SetAt(4, 99);
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>(3, "out of range"));
  EXPECT_EQ(record.Vec3(), engine::Vector3Int(7, 8, 5));
  EXPECT_EQ(record.value4, -4);
}

struct FixedCase {
  float number;
  int stored;
};

TEST(PointParameter, FloatViewsAreFixedPointWithThreeDecimalsAndSaturate) {
  // A float is stored as its value times 1000, cut toward zero: 1.2345 gives 1234 and -0.0019
  // gives -1, not -2. Products beyond the int range stop at its ends, and NaN becomes 0. The
  // lowest int is spelled as a subtraction because 2147483648 alone does not fit an int literal.
  const FixedCase cases[] = {
      {1.2345f, 1234},           {-0.0019f, -1},         {0.5f, 500}, {-2.75f, -2750}, {1e10f, 2147483647},
      {-1e10f, -2147483647 - 1}, {INFINITY, 2147483647}, {NAN, 0},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.number);
    PointParameter record(0, 0);
    record.SetFloatValue(c.number);
    record.SetFloatValue4(c.number);
    EXPECT_EQ(record.value, c.stored);
    EXPECT_EQ(record.value4, c.stored);
  }
  PointParameter record(0, 0, 1999);
  EXPECT_FLOAT_EQ(record.FloatValue(), 1.999f);
  // The vector setter cuts each part in the same way, so 2.0009 is stored as 2000. Reading back
  // through the two-part view covers the first two slots.
  record.SetVec3Float({1.5f, -0.25f, 2.0009f});
  EXPECT_EQ(record.Vec3(), engine::Vector3Int(1500, -250, 2000));
  EXPECT_TRUE(engine::test::Near(record.Vec2Float(), engine::Vector2(1.5f, -0.25f)));
}

TEST(PointParameter, BoolViewsAreTrueOnlyForOne) {
  // Slots holding 2 and -1 read as false: the view compares with 1 and does not follow the usual
  // nonzero rule.
  PointParameter record(0, 0, 2, -1, 1, 0);
  EXPECT_FALSE(record.BoolValue());
  EXPECT_FALSE(record.BoolValue2());
  EXPECT_TRUE(record.BoolValue3());
  EXPECT_FALSE(record.BoolValue4());
  record.SetBoolValue(true);
  record.SetBoolValue3(false);
  // The setters store 1 and 0 in their own slots, and the second slot keeps its -1.
  EXPECT_EQ(record.Vec3(), engine::Vector3Int(1, -1, 0));
}

TEST(PointParameter, ConstructorsFillTheGivenSlots) {
  const PointParameter flags(3, 4, true, false, true, true);
  EXPECT_EQ(flags, Point(3, 4));
  EXPECT_EQ(flags.Vec3(), engine::Vector3Int(1, 0, 1));
  EXPECT_EQ(flags.value4, 1);
  // Flags fill the slots from the first one on, and slots without an argument stay 0.
  const PointParameter twoFlags(Point(1, 1), false, true);
  EXPECT_EQ(twoFlags.Vec2(), engine::Vector2Int(0, 1));
  EXPECT_EQ(twoFlags.value3, 0);
  const PointParameter floats(Point(5, 6), 0.5f, 1.2345f, -0.0019f);
  EXPECT_EQ(floats.Vec3(), engine::Vector3Int(500, 1234, -1));
  // Only the column and row are taken from the three-part cell; its third coordinate, 1, does not
  // end up in a slot.
  const PointParameter fromCell(tovan::Point3(9, 8, 1));
  EXPECT_EQ(fromCell, Point(9, 8));
  EXPECT_EQ(fromCell.Vec3(), engine::Vector3Int(0, 0, 0));

  const PointParameter callback = PointParameter::FromEnum(29, 4);
  EXPECT_EQ(callback.enumType, 29);
  EXPECT_EQ(callback.enumValue, 4);
  EXPECT_EQ(callback, Point(0, 0));
  EXPECT_EQ(callback.value, 0);
}

TEST(PointParameter, CloneCurrentKeepsTheCellAndSlotsButNotTheEnumPair) {
  PointParameter record(2, 3, 4, 5, 6, 7);
  record.SetEnum(29, 3);
  // The source has a nonzero enum pair, so the zeros below show that the pair is left out of the
  // copy rather than being unset from the start.
  const PointParameter copy = record.CloneCurrent();
  EXPECT_EQ(copy, Point(2, 3));
  EXPECT_EQ(copy.enumType, 0);
  EXPECT_EQ(copy.enumValue, 0);
  EXPECT_EQ(copy.Vec3(), engine::Vector3Int(4, 5, 6));
  EXPECT_EQ(copy.value4, 7);
}

TEST(PointParameter, ReadsFormerNamesAndWritesCurrentOnes) {
  PointParameter record;
  // The former names x, y and z fill col, row and value.
  ASSERT_TRUE(tovan::FromStoredJson(record, Json::parse(R"({"x":1,"y":2,"z":7})")));
  EXPECT_EQ(record, Point(1, 2));
  EXPECT_EQ(record.value, 7);
  EXPECT_EQ(tovan::ToStoredJson(record).dump(),
            R"({"col":1,"row":2,"enumType":0,"enumValue":0,"value":7,"value2":0,"value3":0,"value4":0})");

  // The current name wins over a former one; absent members keep their values.
  ASSERT_TRUE(tovan::FromStoredJson(record, Json::parse(R"({"col":5,"x":9,"value2":3})")));
  EXPECT_EQ(record, Point(5, 2));
  EXPECT_EQ(record.value2, 3);
  EXPECT_EQ(record.value, 7);

  // A member of the wrong type makes the read fail with a result whose error text names that
  // member.
  const engine::JsonReadResult wrong = tovan::FromStoredJson(record, Json::parse(R"({"row":"two"})"));
  EXPECT_FALSE(wrong);
  EXPECT_NE(wrong.error().find("row"), std::string::npos) << wrong.error();
}

/// A saved record of another module holding cells, as level data does.
struct BoardItem {
  Point cell;
  std::vector<PointParameter> marks;
  // The stored text expected below has the members in the order given here.
  TOVAN_RECORD(BoardItem, cell, marks)
};

TEST(PointParameter, CellsWorkAsMembersOfSavedRecords) {
  // Former names are accepted inside nested records and list elements too, and writing the item
  // back turns them into current names.
  const auto item = engine::TryParse<BoardItem>(R"({"cell":{"x":4,"y":-1},"marks":[{"col":1,"row":1,"z":3}]})");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->cell, Point(4, -1));
  ASSERT_EQ(item->marks.size(), 1u);
  EXPECT_EQ(item->marks[0].value, 3);
  EXPECT_EQ(engine::ToJsonText(*item),
            R"({"cell":{"col":4,"row":-1},"marks":[{"col":1,"row":1,"enumType":0,"enumValue":0,"value":3,)"
            R"("value2":0,"value3":0,"value4":0}]})");

  BoardItem target;
  const engine::JsonReadResult wrong = engine::FromJsonText(target, R"({"cell":{"col":true}})");
  EXPECT_FALSE(wrong);
  EXPECT_NE(wrong.error().find("col"), std::string::npos) << wrong.error();
}

TEST(CellRecords, StoredFormsRoundTrip) {
  tovan::PointWithVector3 positioned(2, 3, {1.5f, 0.0f, -2.0f});
  // The vector keeps x, y and z as its own member names inside value, apart from the cell's col
  // and row.
  EXPECT_EQ(tovan::ToStoredJson(positioned).dump(), R"({"col":2,"row":3,"value":{"x":1.5,"y":0.0,"z":-2.0}})");
  tovan::PointWithVector3 readBack;
  ASSERT_TRUE(tovan::FromStoredJson(readBack, tovan::ToStoredJson(positioned)));
  EXPECT_EQ(readBack, positioned);
  EXPECT_EQ(readBack.value, positioned.value);

  tovan::PointWithBools flags(1, 0, {true, false, true});
  EXPECT_EQ(tovan::ToStoredJson(flags).dump(), R"({"col":1,"row":0,"value":[true,false,true]})");
  tovan::PointWithBools flagsBack;
  // The flag list takes its length from the stored array: four flags are read here, three of them
  // true.
  ASSERT_TRUE(tovan::FromStoredJson(flagsBack, Json::parse(R"({"x":1,"value":[true,true,false,true]})")));
  EXPECT_EQ(flagsBack.CountTrue(), 3);

  tovan::PointPointParameter pair;
  ASSERT_TRUE(tovan::FromStoredJson(pair, Json::parse(R"({"x":1,"y":2,"col2":3,"row2":4,"value4":9})")));
  EXPECT_EQ(pair.Point1(), Point(1, 2));
  EXPECT_EQ(pair.Point2Get(), Point(3, 4));
  EXPECT_EQ(pair.value4, 9);

  tovan::CustomParameter custom;
  // Members absent from the text keep their defaults, so the vector view reads (0, 0, 5).
  ASSERT_TRUE(tovan::FromStoredJson(custom, Json::parse(R"({"intValue3":5,"boolValue2":true})")));
  EXPECT_EQ(custom.vector3(), engine::Vector3Int(0, 0, 5));
  EXPECT_EQ(tovan::ToStoredJson(custom).dump(),
            R"({"intValue":0,"intValue2":0,"intValue3":5,"boolValue":false,"boolValue2":true})");
}

TEST(CellRecords, ClonesAndViews) {
  tovan::CustomParameter custom;
  custom.SetVector3({1, 2, 3});
  custom.boolValue = true;
  custom.boolValue2 = true;
  const tovan::CustomParameter copy = custom.Clone();
  EXPECT_EQ(copy.vector2(), engine::Vector2Int(1, 2));
  EXPECT_TRUE(copy.boolValue);
  EXPECT_TRUE(copy.boolValue2);

  // Clone2 keeps the payload of the record it is called on, unlike a clone that yields a plain
  // cell.
  EXPECT_EQ(tovan::Point3(1, 2, 3).Clone2().forward, 3);
  EXPECT_TRUE(tovan::PointBoolean(1, 2, true).Clone2().value);
  // The cell comes from the record and the vector from the second argument; the record's own slot
  // value 6 is not used for it.
  EXPECT_EQ(tovan::PointWithVector3::From(tovan::PointParameter(4, 5, 6), {1, 2, 3}).Clone2().value,
            engine::Vector3(1, 2, 3));

  tovan::PointPoint twoCells(0, 1, 2, 3);
  // Rotation changes the record in place and turns both cells about the origin. One quarter turn
  // maps (col, row) to (row, -col), so (2, 3) becomes (3, -2).
  tovan::PointExtension::Rotate90(twoCells, 1);
  EXPECT_EQ(twoCells.Point1(), Point(1, 0));
  EXPECT_EQ(twoCells.Point2Get(), Point(3, -2));
}

}  // namespace
