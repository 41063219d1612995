// Value records and parameter scripts: pair ranges and keys by value, rounding from vectors, lists that go on past
// their end, and parameters by index.
#include <stdexcept>
#include <unordered_map>

#include <gtest/gtest.h>

#include "kernel/remote/ParameterScript.h"
#include "model/ValueRecords.h"
#include "platform/engine/GameObject.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using ParameterScriptTest = testkit::EconomyFixture;

// Checks small value records, their stored form, and the parameter components that pick a number
// by index. Records are plain values compared field by field, so they also serve as map keys. The
// last part runs on the economy fixture because one kind of parameter reads the remote
// configuration, and the JSON checks at the end cover how vector components are accepted or
// refused.
TEST(ValueRecords, IntPairs) {
  const IntInt range(3, 7);
  EXPECT_TRUE(range.InRange(3));
  // The range includes its start and leaves out its end: 3 is in, 7 is not.
  EXPECT_FALSE(range.InRange(7));
  // The argument is the factor of the first value: 3 * 100 + 7 = 307.
  EXPECT_EQ(range.ToSingleInt(100), 307);
  EXPECT_EQ(range.GetString(), "3_7");
  EXPECT_TRUE(IntInt().IsZero());
  EXPECT_EQ(range, IntInt(3, 7));
  EXPECT_NE(range, IntInt(7, 3));

  // One type serves as both hash and equality. The second access to (1, 2) must find the first
  // entry, 5 + 1 = 6, while (2, 1) is a key of its own.
  std::unordered_map<IntInt, int, EItemKeyEqualityComparer, EItemKeyEqualityComparer> byValue;
  byValue[IntInt(1, 2)] = 5;
  byValue[IntInt(1, 2)] += 1;
  byValue[IntInt(2, 1)] = 9;
  EXPECT_EQ(byValue.size(), 2u);
  EXPECT_EQ(byValue[IntInt(1, 2)], 6);
}

TEST(ValueRecords, FromAVectorRoundsHalfToEven) {
  const IntIntFloat fromVector(engine::Vector3(2.5f, 3.5f, 1.0f));
  // Both inputs lie halfway between two integers and go to the even one: 2.5 down to 2, 3.5 up to
  // 4. The third value stays a float.
  EXPECT_EQ(fromVector.value, 2);
  EXPECT_EQ(fromVector.value2, 4);
  EXPECT_EQ(fromVector.value3, 1.0f);
}

TEST(ValueRecords, AListThatGoesOnPastItsEnd) {
  IntArrayInfinitive list;
  list.values = {10, 20, 30};
  EXPECT_EQ(list[0], 10);
  EXPECT_EQ(list[3], 30) << "the key equal to the count gives the last value again";
  // Past the end the list grows by its last step, 30 - 20 = 10, counted from the key equal to the
  // count: key 4 gives 30 + 10, key 5 gives 30 + 20.
  EXPECT_EQ(list[4], 40);
  EXPECT_EQ(list[5], 50);
  // The sum of the first four entries, with the repeated one included: 10 + 20 + 30 + 30.
  EXPECT_EQ(list.AmountToLevel(4), 90);
  EXPECT_EQ(list.AmountToLevel(0), 0);
  EXPECT_THROW(list[-1], std::out_of_range);
  IntArrayInfinitive one;
  one.values = {4};
  EXPECT_EQ(one[0], 4);
  // With one value there is no last step to go on with, so the first key past the end throws.
  EXPECT_THROW(one[1], std::out_of_range);
}

TEST(ValueRecords, StoredUnderTheirFieldNames) {
  EXPECT_EQ(engine::ToJsonText(IntIntPos(1, 2, engine::Vector2(0.5f, -1.0f))),
            R"({"value":1,"value2":2,"pos":{"x":0.5,"y":-1.0}})");
  EXPECT_EQ(engine::ToJsonText(Int4(1, 2, 3, 4)), R"({"value":1,"value2":2,"value3":3,"value4":4})");
  // The missing y keeps its zero, and Value2 reads it.
  const auto read = engine::TryParse<Point3Float>(R"({"x":1,"z":3})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Value1(), 1.0f);
  EXPECT_EQ(read->Value2(), 0.0f);
  EXPECT_EQ(read->Value3(), 3.0f);
}

TEST_F(ParameterScriptTest, ParametersByIndex) {
  engine::GameObject* holder = engine::GameObject::Create("Parameters");
  auto* floats = holder->AddComponent<ParameterScriptFloat>();
  floats->parameters = {1.0f, 2.0f, 3.0f};
  EXPECT_EQ(floats->GetValue(1), 2.0f);
  EXPECT_THROW(floats->GetValue(3), std::out_of_range);
  floats->paramType = ParameterScriptFloatType::Increment;
  // Increment adds everything up to and including the index: 1 + 2 + 3. An index of -1 adds
  // nothing and gives 0 instead of throwing.
  EXPECT_EQ(floats->GetValue(2), 6.0f);
  EXPECT_EQ(floats->GetValue(-1), 0.0f);
  floats->paramType = ParameterScriptFloatType::RemoteConfigKey;
  EXPECT_EQ(floats->GetValue(2), 1.0f) << "without a key: the first parameter";
  floats->remoteConfigKey = "combo_time";
  EXPECT_EQ(floats->GetValue(2), 2.5f) << "the remote number, here its built-in default";
  floats->paramType = ParameterScriptFloatType::Random;
  floats->random = engine::Vector2(4.0f, 5.0f);
  for (int i = 0; i < 20; ++i) {
    const float draw = floats->GetValue(0);
    EXPECT_GE(draw, 4.0f);
    EXPECT_LE(draw, 5.0f);
  }

  auto* ints = holder->AddComponent<ParameterScriptInt>();
  ints->parameters = {2147483647, 5};
  ints->paramType = ParameterScriptIntType::Increment;
  // The sum 2147483647 + 5 stops at the largest int instead of wrapping round to a negative
  // number.
  EXPECT_EQ(ints->GetValue(1), 2147483647);
  ints->paramType = ParameterScriptIntType::Independent;
  EXPECT_EQ(ints->GetValue(1), 5);

  ScriptPropertyInt property;
  property.value = 8;
  EXPECT_EQ(property.Value(), 8);
  // A source takes precedence over the property's own value: parameter 1 of ints gives 5 and the 8
  // is ignored.
  property.source = ints;
  property.index = 1;
  EXPECT_EQ(property.Value(), 5);
  ScriptPropertyFloat fixed;
  fixed.value = 0.5f;
  EXPECT_EQ(fixed.Value(), 0.5f);
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

// Holds one integer vector and one float vector, so a single parse reaches both kinds of
// component.
struct Placed {
  engine::Vector2Int cell;
  engine::Vector3 at;
  TOVAN_RECORD(Placed, cell, at)
};

// Vector components go through the checked readers: a huge or fractional cell is refused, never truncated.
TEST(VectorJson, ComponentsAreRangeChecked) {
  struct Case {
    const char* json;
    const char* error;
  };
  // 1e9 passes because it is whole and fits in an int, although it is written as a float; 1e10 is
  // whole but too large. Each error begins with the path of the field, and missing components are
  // no error.
  const Case cases[] = {
      {R"({"cell":{"x":3,"y":-4},"at":{"z":1.5}})", ""},
      {R"({"cell":{"x":1e9,"y":0}})", ""},
      {R"({"cell":{"x":1e10}})", "cell.x: 10000000000.0 does not fit in a 32-bit integer"},
      {R"({"cell":{"y":2.5}})", "cell.y: expected an integer, found 2.5"},
      {R"({"at":{"y":1e39}})", "at.y: 1e+39 does not fit in a float"},
      {R"({"cell":[1,2]})", "cell: expected an object, found array"},
  };
  for (const Case& c : cases) {
    // A new record for each case, so nothing read earlier can carry over.
    Placed placed;
    EXPECT_EQ(engine::FromJsonText(placed, c.json).error(), c.error) << c.json;
  }
  Placed placed;
  ASSERT_TRUE(engine::FromJsonText(placed, cases[0].json));
  EXPECT_EQ(placed.cell, engine::Vector2Int(3, -4));
  EXPECT_EQ(placed.at.z, 1.5f);
}

}  // namespace
}  // namespace tovan
