// The simulated analytics and attribution SDKs' records: every call read back as it was sent, in order, however many
// calls there were and whatever became of the caller's texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "tests/support/EngineFixture.h"

namespace sdktest {
namespace {

using sdk::Parameter;
using sdk::ParameterView;

class SdkRecords : public testkit::EngineFixture {};

/// More calls than the records keep room for at the start, with texts of every length.
constexpr int kCalls = 3000;

std::string TextOf(int i) { return std::string(static_cast<std::size_t>(i % 40), 'x') + std::to_string(i); }

TEST_F(SdkRecords, AnalyticsKeepsEveryEventPropertyAndCallPastItsFirstRoom) {
  std::vector<sdk::LoggedEvent> expected;
  for (int i = 0; i < kCalls; ++i) {
    // The caller's texts are gone once the call returns.
    std::string name = "event_" + TextOf(i);
    std::string text = TextOf(i * 7);
    const ParameterView sent[] = {ParameterView::Text("text", text), ParameterView::Integer("n", i),
                                  ParameterView::Double("d", i / 4.0)};
    sdk::Analytics::LogEvent(name, sent);
    sdk::Analytics::SetUserProperty("p" + std::to_string(i), text);
    expected.push_back(
        {name, {Parameter::Text("text", text), Parameter::Integer("n", i), Parameter::Double("d", i / 4.0)}});
  }
  const std::vector<sdk::LoggedEvent> events = sdk::Analytics::Events();
  ASSERT_EQ(events.size(), expected.size());
  for (int i = 0; i < kCalls; ++i) {
    ASSERT_EQ(events[i].name, expected[i].name) << i;
    ASSERT_EQ(events[i].parameters, expected[i].parameters) << i;
  }
  const std::vector<std::string> calls = sdk::Analytics::Calls();
  ASSERT_EQ(calls.size(), 2u * kCalls);
  EXPECT_EQ(calls[2 * 1234], "LogEvent event_" + TextOf(1234));
  EXPECT_EQ(calls[2 * 1234 + 1], "SetUserProperty p1234=" + TextOf(1234 * 7));
  EXPECT_EQ(sdk::Analytics::UserProperty("p2999"), TextOf(2999 * 7));
  EXPECT_EQ(sdk::Analytics::EventsNamed("event_" + TextOf(17)).size(), 1u);
}

TEST_F(SdkRecords, AttributionKeepsEveryEventAndCallPastItsFirstRoom) {
  for (int i = 0; i < kCalls; ++i) {
    std::string key = "key_" + TextOf(i);
    std::string value = TextOf(i * 3);
    const sdk::TextEntryView sent[] = {{key, value}, {"second", "2"}};
    sdk::Attribution::SendEvent("event_" + TextOf(i), sent);
  }
  const std::vector<sdk::AttributionEvent> events = sdk::Attribution::Events();
  ASSERT_EQ(events.size(), static_cast<std::size_t>(kCalls));
  for (int i = 0; i < kCalls; ++i) {
    ASSERT_EQ(events[i].name, "event_" + TextOf(i)) << i;
    ASSERT_EQ(events[i].values, (sdk::TextMap{{"key_" + TextOf(i), TextOf(i * 3)}, {"second", "2"}})) << i;
  }
  const std::vector<std::string> calls = sdk::Attribution::Calls();
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(kCalls));
  EXPECT_EQ(calls[2500], "SendEvent event_" + TextOf(2500));
}

}  // namespace
}  // namespace sdktest
