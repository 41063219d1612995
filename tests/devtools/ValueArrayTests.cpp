// The serialisable value arrays: the weighted pick of ArrayInt (its closed draw included), which constructors share
// or copy, the cell lists of ArrayPoint with their optional parameter, and the stored forms.
#include <array>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "common/grid/ArrayPoint.h"
#include "devtools/ArrayBool.h"
#include "devtools/ArrayInt.h"
#include "platform/core/Random.h"
#include "platform/storage/JsonRecord.h"
#include "tests/support/EngineFixture.h"

namespace devtoolstest {

using tovan::ArrayInt;
using tovan::ArrayPoint;
using tovan::Point;
using tovan::PointParameter;

using ValueArrays = testkit::EngineFixture;

ArrayInt Weights(std::vector<std::int32_t> weights) {
  return ArrayInt(std::make_shared<ArrayInt::Values>(std::move(weights)));
}

TEST_F(ValueArrays, GetRandomPicksByWeightAndNeverAZeroWeight) {
  engine::Random::InitState(1234);
  const ArrayInt weights = Weights({0, 3, 0, 1});
  std::map<int, int> picks;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++picks[weights.GetRandom()];
  EXPECT_EQ(picks.size(), 2u) << "only 1 and 3 have weight";
  EXPECT_NEAR(picks[1], kDraws * 3 / 4, kDraws / 50);
  EXPECT_NEAR(picks[3], kDraws / 4, kDraws / 50);
}

TEST_F(ValueArrays, GetRandomWithoutAChoice) {
  struct Case {
    std::vector<std::int32_t> weights;
    int picked;
    bool draws;
  };
  const Case cases[] = {{{5}, 0, false}, {{0}, 0, false}, {{}, -1, true}, {{0, 0}, -1, true}};
  for (const Case& c : cases) {
    const engine::RandomState before = engine::Random::State();
    EXPECT_EQ(Weights(c.weights).GetRandom(), c.picked) << c.weights.size();
    EXPECT_EQ(engine::Random::State() != before, c.draws) << c.weights.size();
  }
}

/// The inverse of an odd number modulo 2^32 (Newton's iteration).
std::uint32_t OddInverse(std::uint32_t odd) {
  std::uint32_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2u - odd * inverse;
  return inverse;
}

TEST_F(ValueArrays, ADrawExactlyOnTheTotalPicksNothing) {
  // The generator's next output is all ones, so the draw over [0, total] is exactly the total: the first word
  // alone decides it (output = rotl(s1 * 5, 7) * 9).
  const std::uint32_t rotated = 0xFFFFFFFFu * OddInverse(9);
  const std::uint32_t s1 = ((rotated >> 7) | (rotated << 25)) * OddInverse(5);
  const engine::RandomState lastDraw{{1u, s1, 2u, 3u}};
  engine::Random::SetState(lastDraw);
  ASSERT_EQ(engine::Random::value(), 1.0f);
  engine::Random::SetState(lastDraw);
  EXPECT_EQ(Weights({1, 1}).GetRandom(), -1) << "the closed draw is kept: the total itself picks nothing";
}

TEST_F(ValueArrays, TheArrayConstructorSharesEveryOtherCopies) {
  auto shared = std::make_shared<ArrayInt::Values>(ArrayInt::Values{1, 2});
  ArrayInt sharing(shared);
  shared->push_back(3);
  EXPECT_EQ(*sharing.values, (ArrayInt::Values{1, 2, 3}));

  ArrayInt four(1, 2, 3, 4);
  EXPECT_EQ(*four.values, (ArrayInt::Values{1, 2, 3, 4}));
  ArrayInt clone = four.Clone();
  ArrayInt copy = four;
  clone.values->at(0) = 9;
  copy.values->at(1) = 9;
  EXPECT_EQ(*four.values, (ArrayInt::Values{1, 2, 3, 4}));
}

TEST_F(ValueArrays, ArrayIntAndArrayBoolStoreTheirValues) {
  EXPECT_EQ(engine::Json(ArrayInt(1, -2, 3, 4)).dump(), R"({"values":[1,-2,3,4]})");
  ArrayInt read;
  ASSERT_TRUE(tovan::ReadJson(read, engine::Json::parse(R"({"values":[7,8]})"), {}));
  EXPECT_EQ(*read.values, (ArrayInt::Values{7, 8}));
  for (const char* bad : {R"({"values":[1.5]})", R"({"values":[4294967296]})", R"({"values":"1"})", "[]"}) {
    ArrayInt kept(1, 2, 3, 4);
    EXPECT_FALSE(tovan::ReadJson(kept, engine::Json::parse(bad), {})) << bad;
    EXPECT_EQ(*kept.values, (ArrayInt::Values{1, 2, 3, 4})) << bad;
  }
  std::optional<tovan::ArrayBool> flags = engine::TryParse<tovan::ArrayBool>(R"({"values":[true,false,true]})");
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->values, (std::vector<bool>{true, false, true}));
}

TEST_F(ValueArrays, ArrayPointFromCellsOrArraysHasNoParameter) {
  const std::array<Point, 2> cells{Point(2, 3), Point(4, 5)};
  for (const ArrayPoint& list : {ArrayPoint(cells), ArrayPoint({2, 4}, {3, 5})}) {
    EXPECT_EQ(list.cols, (std::vector<int>{2, 4}));
    EXPECT_EQ(list.rows, (std::vector<int>{3, 5}));
    EXPECT_EQ(list.Length(), 2);
    EXPECT_FALSE(list.parameter.has_value());
    EXPECT_FALSE(list.Clone().parameter.has_value());
  }
  EXPECT_TRUE(ArrayPoint().parameter.has_value()) << "the serializer's empty list starts with a zero parameter";
}

TEST_F(ValueArrays, ArrayPointCellsAreCopiesAndSetPointAppendsPastTheEnd) {
  ArrayPoint list(std::array<Point, 2>{Point(2, 3), Point(4, 5)});
  Point cell = list[1];
  cell.col = 40;
  EXPECT_EQ(cell, Point(40, 5));
  EXPECT_EQ(list[1], Point(4, 5));
  list.SetPoint(1, Point(9, 9));
  EXPECT_EQ(list[1], Point(9, 9));
  list.SetPoint(7, Point(8, 8));
  EXPECT_EQ(list.Length(), 3);
  EXPECT_EQ(list[2], Point(8, 8));
  EXPECT_THROW(list[3], std::out_of_range);
}

TEST_F(ValueArrays, AClonesParameterAndArraysAreItsOwnWithoutTheEnumPair) {
  PointParameter parameter(1, 2, 10, 20, 30, 40);
  parameter.SetEnum(38, 2);
  const std::array<Point, 1> cells{Point(5, 6)};
  for (const ArrayPoint& source : {ArrayPoint(parameter, cells), ArrayPoint(parameter, {5}, {6})}) {
    ASSERT_TRUE(source.parameter);
    EXPECT_EQ(source.parameter->enumType, 0) << "the constructors copy without the enum pair";
    ArrayPoint withEnum = source;
    withEnum.parameter->SetEnum(38, 2);
    ArrayPoint clone = withEnum.Clone();
    ASSERT_TRUE(clone.parameter);
    EXPECT_EQ(clone.parameter->enumType, 0);
    EXPECT_EQ(clone.parameter->enumValue, 0);
    EXPECT_EQ(*clone.parameter, Point(1, 2));
    EXPECT_EQ(clone.parameter->value4, 40);
    clone.parameter->value = 99;
    clone.SetPoint(0, Point(0, 0));
    EXPECT_EQ(withEnum.parameter->value, 10);
    EXPECT_EQ(withEnum[0], Point(5, 6));
  }
}

TEST_F(ValueArrays, ArrayPointIsStoredAsParameterColsRows) {
  const engine::Json json = engine::ToJson(ArrayPoint(PointParameter(1, 2), std::vector<int>{0, 1, 1}, {4, 4, 5}));
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"parameter", "cols", "rows"}));
  EXPECT_EQ(json["parameter"]["col"], 1);
  EXPECT_EQ(json["rows"].dump(), "[4,4,5]");
  EXPECT_TRUE(engine::ToJson(ArrayPoint({1}, {2}))["parameter"].is_null());

  std::optional<ArrayPoint> read = engine::TryParse<ArrayPoint>(R"({"parameter":null,"cols":[3],"rows":[4]})");
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->parameter);
  EXPECT_EQ((*read)[0], Point(3, 4));
}

}  // namespace devtoolstest
