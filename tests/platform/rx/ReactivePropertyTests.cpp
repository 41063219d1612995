// ReactiveProperty: current value then distinct changes, the integer kind, copies and moves, the end, and JSON.
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReactivePropertyJson.h"
#include "tests/platform/rx/Recorder.h"

namespace rx {
namespace {

// Subscribing delivers 3. Setting 3 again and the second 5 equal the current value and are
// dropped, the forced 5 gets through, and 0 comes last: 3, 5, 5, 0.
TEST(ReactiveProperty, EmitsTheCurrentValueThenDistinctChanges) {
  IntReactiveProperty coins(3);
  testkit::Recorder<int> seen(coins);
  coins.SetValue(3);
  coins.SetValue(5);
  coins.SetValue(5);
  coins.SetValueAndForceNotify(5);
  coins.SetValue(0);
  EXPECT_EQ(seen.Values(), (std::vector<int>{3, 5, 5, 0}));
  EXPECT_EQ(coins.Value(), 0);
}

// Without a constructor argument the float starts at 0 and the flag at false. Setting the flag to
// false is therefore no change, and its recorder sees false once, from subscribing.
TEST(ReactiveProperty, OtherValueKinds) {
  StringReactiveProperty name("car");
  FloatReactiveProperty speed;
  BoolReactiveProperty open;
  testkit::Recorder<std::string> names(name);
  testkit::Recorder<float> speeds(speed);
  testkit::Recorder<bool> opens(open);
  name.SetValue("truck");
  name.SetValue("truck");
  speed.SetValue(0.5f);
  open.SetValue(false);
  open.SetValue(true);
  EXPECT_EQ(names.Values(), (std::vector<std::string>{"car", "truck"}));
  EXPECT_EQ(speeds.Values(), (std::vector<float>{0.0f, 0.5f}));
  EXPECT_EQ(opens.Values(), (std::vector<bool>{false, true}));
}

TEST(ReactiveProperty, IntegerKindReadsAsFlagAndRaisesToAMaximum) {
  struct Case {
    int start;
    int max;
    int expected;
    bool expectedBool;
  };
  // The cases cover a raise, a maximum below the start, an equal one, and negatives. Raising -3 to
  // -1 stores -1, which still reads as false: the flag means above zero, not merely nonzero.
  std::vector<Case> cases = {
      {0, 5, 5, true}, {7, 5, 7, true}, {5, 5, 5, true}, {-3, -1, -1, false}, {-3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " raised to " << c.max);
    IntReactiveProperty level(c.start);
    testkit::Recorder<int> seen(level);
    level.SetMax(c.max);
    EXPECT_EQ(level.Value(), c.expected);
    EXPECT_EQ(level.BoolValue(), c.expectedBool);
    // One value comes from subscribing, and a second only if SetMax changed something: 0 raised to
    // 5 gives two, 7 against 5 gives one.
    EXPECT_EQ(seen.Values().size(), c.start == c.expected ? 1u : 2u);
  }
  // Starting at 5, which already reads as true, shows that SetBoolValue(true) writes exactly 1
  // instead of leaving a positive number alone.
  LongReactiveProperty flag(5);
  flag.SetBoolValue(true);
  EXPECT_EQ(flag.Value(), 1);
  flag.SetBoolValue(false);
  EXPECT_EQ(flag.Value(), 0);
  EXPECT_FALSE(flag.BoolValue());
}

TEST(ReactiveProperty, SubscriberHearsAChangeMadeByItsOwnFirstCall) {
  IntReactiveProperty value(1);
  std::vector<int> first;
  std::vector<int> second;
  // The initial 1 is delivered inside Subscribe, so this handler sets 2 before the call has
  // returned. It must already be registered by then, or it would miss the 2.
  Disposable a = value.Subscribe([&](int v) {
    first.push_back(v);
    if (v == 1) value.SetValue(2);
  });
  Disposable b = value.Subscribe([&](int v) {
    second.push_back(v);
    if (v == 2) value.SetValue(3);  // re-entrant: everyone ends on the current value
  });
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
  // Just the last value is checked: what the second handler hears on its way to 3 is left open, as
  // long as it ends on the current value.
  EXPECT_EQ(second.back(), 3);
  EXPECT_EQ(value.Value(), 3);
}

TEST(ReactiveProperty, CopiesCarryTheValueAndMovesCarryTheSubscribers) {
  IntReactiveProperty original(1);
  testkit::Recorder<int> seen(original);
  Observable<int> stream = original;

  IntReactiveProperty copy(original);
  copy.SetValue(2);
  // The copy starts from 1 with no subscribers of its own, so setting it to 2 does not reach the
  // original's recorder.
  EXPECT_EQ(seen.Values(), (std::vector<int>{1}));
  EXPECT_FALSE(copy.HasObservers());

  IntReactiveProperty moved(std::move(original));
  moved.SetValue(3);
  testkit::Recorder<int> late(stream);  // taken before the move, it follows the moved property
  EXPECT_EQ(seen.Values(), (std::vector<int>{1, 3}));
  // A subscriber that joins late gets the current value, 3, and not the 1 that came before it.
  EXPECT_EQ(late.Values(), (std::vector<int>{3}));

  moved = copy;  // assignment is a SetValue: the moved property's own subscribers hear it
  EXPECT_EQ(seen.Values(), (std::vector<int>{1, 3, 2}));
  EXPECT_FALSE(copy.HasObservers());
}

TEST(ReactiveProperty, RecordsKeepTheirListenersWhenTheirVectorGrows) {
  struct Record {
    IntReactiveProperty coins;
  };
  std::vector<Record> records(1);
  testkit::Recorder<int> seen(records[0].coins);
  // When it grows, std::vector moves copyable elements only if their move constructor is noexcept,
  // and copies them otherwise. A copied property has no subscribers, so losing noexcept on the
  // move would silently cut the recorder off.
  for (int i = 0; i < 16; ++i) records.emplace_back();  // reallocates: records move
  records[0].coins.SetValue(9);
  // The record's assignment assigns its property in turn, so the target's recorder stays attached
  // and hears 4.
  records[0] = Record{IntReactiveProperty(4)};  // replacing a record's contents tells its listeners
  EXPECT_EQ(seen.Values(), (std::vector<int>{0, 9, 4}));
}

// Dispose ends the stream but the property still stores values: Value() becomes 2 with nobody
// told. The late recorder gets neither 1 nor 2, just the completion.
TEST(ReactiveProperty, DisposeCompletesAndLaterSubscribersGetOnlyTheCompletion) {
  IntReactiveProperty value(1);
  testkit::Recorder<int> early(value);
  value.Dispose();
  value.SetValue(2);
  testkit::Recorder<int> late(value);
  EXPECT_EQ(early.Values(), (std::vector<int>{1}));
  EXPECT_TRUE(early.Completed());
  EXPECT_TRUE(late.Values().empty());
  EXPECT_TRUE(late.Completed());
  EXPECT_EQ(value.Value(), 2);
}

// Both the stream and the subscription outlive the property. Disposing the one and subscribing to
// the other must work without it, so neither may rely on the property still existing.
TEST(ReactiveProperty, ObservableOfAGonePropertyDeliversNothing) {
  Observable<int> stream;
  Disposable subscription;
  {
    IntReactiveProperty value(1);
    stream = value;
    subscription = stream.Subscribe([](int) {});
  }
  subscription.Dispose();
  testkit::Recorder<int> late(stream);
  EXPECT_TRUE(late.Values().empty());
}

// The current value is delivered within Subscribe, so the exception leaves through that call and
// the caller never receives a Disposable. Subscribe has to remove the registration itself, as
// nobody else could.
TEST(ReactiveProperty, FirstHandlerThrowingLeavesNoSubscription) {
  IntReactiveProperty value(1);
  EXPECT_THROW((void)value.Subscribe([](int) { throw std::runtime_error("bad view"); }), std::runtime_error);
  EXPECT_FALSE(value.HasObservers());
}

template <class Json>
class ReactivePropertyJson : public testing::Test {};
using JsonKinds = testing::Types<nlohmann::json, nlohmann::ordered_json>;
TYPED_TEST_SUITE(ReactivePropertyJson, JsonKinds);

TYPED_TEST(ReactivePropertyJson, RoundTrip) {
  IntReactiveProperty written(5);
  TypeParam json = written;
  EXPECT_EQ(json.dump(), R"({"value":5})");

  IntReactiveProperty read;
  testkit::Recorder<int> seen(read);
  // Reading into an existing property keeps its subscribers and tells them: the recorder has the
  // starting 0, then 5.
  json.get_to(read);
  EXPECT_EQ(read.Value(), 5);
  EXPECT_EQ(seen.Values(), (std::vector<int>{0, 5}));

  StringReactiveProperty name;
  TypeParam::parse(R"({"value":"bus"})").get_to(name);
  EXPECT_EQ(name.Value(), "bus");
}

// A missing "value" key is no error and leaves 7 in place. A wrong type, or a document that is not
// an object, throws before anything is stored.
TYPED_TEST(ReactivePropertyJson, AbsentValueKeepsTheCurrentOneAndWrongTypesThrow) {
  IntReactiveProperty value(7);
  TypeParam::parse(R"({"other":1})").get_to(value);
  EXPECT_EQ(value.Value(), 7);
  // Both JSON kinds throw the same type_error class, so naming the one from nlohmann::json covers
  // ordered_json too.
  EXPECT_THROW(TypeParam::parse(R"({"value":"seven"})").get_to(value), nlohmann::json::type_error);
  EXPECT_THROW(TypeParam::parse("5").get_to(value), nlohmann::json::type_error);
  EXPECT_EQ(value.Value(), 7);
}

TYPED_TEST(ReactivePropertyJson, AsAMemberOfARecord) {
  // The keys are given in alphabetical order, so the sorted json and the insertion-ordered
  // ordered_json print the same text.
  TypeParam record = {{"coins", IntReactiveProperty(12)}, {"name", StringReactiveProperty("van")}};
  EXPECT_EQ(record.dump(), R"({"coins":{"value":12},"name":{"value":"van"}})");
  EXPECT_EQ(record.at("coins").template get<IntReactiveProperty>().Value(), 12);
}

}  // namespace
}  // namespace rx

namespace rx {
namespace {

struct Purse {
  IntReactiveProperty gold;
  ReactiveProperty<float> speed;
  TOVAN_RECORD(Purse, gold, speed)
};

// A property's float is stored as the library converts it, widened as it is (not the shortest text of a plain
// float member): the written text keeps that form.
TEST(ReactivePropertyJson, TheRecordsTextIsItsDocumentsPrint) {
  // A value with no exact binary form, a negative zero whose sign must survive, a large exponent,
  // and infinity, which dump() prints as null.
  for (float speed : {0.3f, -0.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
    Purse purse;
    purse.gold.SetValue(-12);
    purse.speed.SetValue(speed);
    EXPECT_EQ(engine::ToJsonText(purse), engine::ToJson(purse).dump()) << speed;
  }
  Purse purse;
  purse.speed.SetValue(0.3f);
  EXPECT_EQ(engine::ToJsonText(purse), R"({"gold":{"value":0},"speed":{"value":0.30000001192092896}})");
}

// The stored value goes through the same checked reader as a plain member: never wrapped, never truncated.
TEST(ReactivePropertyJson, NumbersOutsideTheTypeAreRefusedNamingTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // An empty error stands for success. The smallest 32-bit integer is -2147483648, so -2147483649
  // misses by one; 3e38 is below the largest float, about 3.4e38, and 1e39 is above it.
  const Case cases[] = {
      {R"({"gold":{"value":1e10}})", "gold.value: 10000000000.0 does not fit in a 32-bit integer"},
      {R"({"gold":{"value":2.9}})", "gold.value: expected an integer, found 2.9"},
      {R"({"gold":{"value":-2147483649}})", "gold.value: -2147483649 does not fit in a 32-bit integer"},
      {R"({"speed":{"value":3e38}})", ""},
      {R"({"speed":{"value":1e39}})", "speed.value: 1e+39 does not fit in a float"},
      {R"({"gold":5})", "gold: expected an object, found 5"},
  };
  for (const Case& c : cases) {
    Purse purse;
    // A start that differs from the default exposes a refused number that was stored anyway. The
    // documents with just a speed must leave it at 7 too.
    purse.gold.SetValue(7);
    EXPECT_EQ(engine::FromJsonText(purse, c.json).error(), c.error) << c.json;
    EXPECT_EQ(purse.gold.Value(), 7) << c.json;
  }
  // 4294967296 is 2 to the 32nd and would wrap to 0 in a plain 32-bit conversion. Read directly
  // through the library, the refusal arrives as a type_error instead of a returned error text.
  nlohmann::json outside = nlohmann::json::parse(R"({"value":4294967296})");
  IntReactiveProperty value(3);
  EXPECT_THROW(outside.get_to(value), nlohmann::json::type_error);
  EXPECT_EQ(value.Value(), 3);
}

}  // namespace
}  // namespace rx
