// AttributionMap: analytics parameters as an attribution event's text values, viewed in place.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/analytics/AttributionMap.h"
#include "tests/support/EngineFixture.h"

namespace {

using tovan::AttributionMap;
using tovan::LogParameter;
using tovan::ParameterEnum;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the views into strings of their own, so the result can be compared with plain literals
// and does not depend on the map's storage.
Entries Read(std::span<const sdk::TextEntryView> entries) {
  Entries read;
  for (const auto& [key, value] : entries) read.emplace_back(key, value);
  return read;
}

class AttributionMapTest : public testkit::EngineFixture {};

TEST_F(AttributionMapTest, EveryValueIsTextInOrderAndARepeatedKeyKeepsItsPlaceWithItsLastValue) {
  // Five parameters give four entries: the second `placement` replaces the text in the first slot
  // and adds none at the end. The first text is long so that the replaced value is one held on the
  // heap. Booleans are spelled with a capital, as "True".
  const std::vector<LogParameter> parameters{
      LogParameter(ParameterEnum::placement, "a placement long enough for the heap"), LogParameter("count", 42),
      LogParameter("ratio", 0.5f), LogParameter("shown", true), LogParameter(ParameterEnum::placement, "last")};
  const AttributionMap map(std::span<const LogParameter>(parameters), "Test");
  EXPECT_EQ(Read(map), (Entries{{"placement", "last"}, {"count", "42"}, {"ratio", "0.5"}, {"shown", "True"}}));
  EXPECT_EQ(log().Count("tovan : Test has the parameter placement twice; its last value is sent"), 1);
}

// Guards the views against growing storage: if the number texts moved when the inline room ran
// out, earlier entries would point at stale memory. All 40 values differ, from 0 to 39000, so an
// entry showing another's text would fail too.
TEST_F(AttributionMapTest, ManyNumbersPastItsInlineRoomKeepTheirOwnTexts) {
  std::vector<LogParameter> parameters;
  Entries expected;
  for (int i = 0; i < 40; ++i) {
    parameters.emplace_back("n" + std::to_string(i), i * 1000);
    expected.emplace_back("n" + std::to_string(i), std::to_string(i * 1000));
  }
  const AttributionMap map(std::span<const LogParameter>(parameters), "Test");
  EXPECT_EQ(Read(map), expected);
}

}  // namespace
