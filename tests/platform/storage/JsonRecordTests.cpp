// JsonRecord: declaration order on write, partial and checked reads, exact numbers, and lookups through the table.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"
#include "tests/support/NestedJson.h"

namespace engine {
namespace {

// Declares small record types and checks how they are written to JSON text, read back and looked
// up by field name, comparing whole output and error strings. Player, filled by SamplePlayer, is
// the main subject; the other records cover number ranges, renamed fields, custom converters, long
// field lists and print equality. A plain read fails with the path of the bad member, while a read
// given a JsonFallbacks list carries on past numbers that do not fit. Each test builds its own
// objects, so their order does not matter.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };

// Used both as a direct member and as a vector element, and the two read differently: a direct
// member is merged with its old value, while vector elements start from these defaults.
struct Inner {
  int x = 0;
  std::string label;
  TOVAN_RECORD(Inner, x, label)
  bool operator==(const Inner&) const = default;
};

struct Base {
  int level = 0;
  TOVAN_RECORD(Base, level)
  bool operator==(const Base&) const = default;
};

struct Player : Base {
  std::string name;
  std::vector<int> items;
  Inner inner;
  std::int64_t ticks = 0;
  float speed = 0.0f;
  Tier tier = Tier::Bronze;
  bool vip = false;
  // An empty optional is written as null, and reading null empties it again.
  std::optional<int> bonus;
  std::vector<Inner> friends;
  int cache = 0;  // not declared: never stored, never found by name
  // This order is a contract: the text and Fields() follow it, with Base's level in front. The
  // tests also index by it, so ticks is field 4 after level, name, items and inner.
  TOVAN_RECORD_DERIVED(Player, Base, name, items, inner, ticks, speed, tier, vip, bonus, friends)
  bool operator==(const Player&) const = default;
};

// Every declared member except bonus gets a value other than its default, so one lost on the way
// shows up in a comparison. Tests that need a bonus set it themselves.
Player SamplePlayer() {
  Player player;
  player.level = 3;
  player.name = "Ann";
  player.items = {1, 2};
  player.inner = {4, "in"};
  player.ticks = 638400000000000000;
  // The nearest float to 0.3 is slightly off; printed as a double it would show about
  // 0.30000001192, so the expected text "0.3" proves the writer keeps to float precision.
  player.speed = 0.3f;
  player.tier = Tier::Gold;
  player.vip = true;
  player.friends = {{1, "f"}};
  return player;
}

// One member per number kind, so a case sets one and the rest stay zero. The cases use designated
// initializers, which must follow this order.
struct Numbers {
  int i = 0;
  std::int64_t big = 0;
  std::uint8_t byte = 0;
  float f = 0.0f;
  double d = 0.0;
  TOVAN_RECORD(Numbers, i, big, byte, f, d)
  bool operator==(const Numbers&) const = default;
};

struct Odds {
  float common = 0.0f;
  int rare = 0;
  // The pair gives a member and the name it is stored under. A name with a hyphen could not be a
  // C++ identifier, so it cannot come from the member itself.
  TOVAN_RECORD(Odds, (common, "drop-rate"), rare)
};

// A type that brings its own converters, as the reactive layer's adapters will.
struct Money {
  std::int64_t cents = 0;
  bool operator==(const Money&) const = default;
};
// The library finds this pair by argument-dependent lookup, so both functions must stay in Money's
// namespace.
void to_json(Json& json, const Money& money) { json = Json{{"value", money.cents}}; }
// at() throws when the key is missing; PluggedInConvertersAreUsed relies on that to see a
// converter's exception turned into a read error.
void from_json(const Json& json, Money& money) { json.at("value").get_to(money.cents); }

enum class WalletColor { Red, Blue };
// Stored as words, unlike Tier, which is stored as its number. The library maps an unlisted word
// to the first pair, here Red, which is also Wallet's default; the tests therefore use Blue to
// show that a value was really read.
NLOHMANN_JSON_SERIALIZE_ENUM(WalletColor, {{WalletColor::Red, "red"}, {WalletColor::Blue, "blue"}})

struct Wallet {
  Money money;
  WalletColor color = WalletColor::Red;
  TOVAN_RECORD(Wallet, money, color)
};

// Each default equals the number in its member's name, so one counter can check both names and
// values.
struct Wide {
  int f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11, f12 = 12,
      f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21, f22 = 22, f23 = 23,
      f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34,
      f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45,
      f46 = 46, f47 = 47, f48 = 48, f49 = 49, f50 = 50, f51 = 51, f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56,
      f57 = 57, f58 = 58, f59 = 59, f60 = 60, f61 = 61, f62 = 62, f63 = 63;
  TOVAN_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
               f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42,
               f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63)
};

TEST(JsonRecord, WritesInDeclarationOrderBaseFirstAndReadsBack) {
  Player player = SamplePlayer();
  std::string text = ToJsonText(player);
  EXPECT_EQ(text, R"({"level":3,"name":"Ann","items":[1,2],"inner":{"x":4,"label":"in"},"ticks":638400000000000000,)"
                  R"("speed":0.3,"tier":2,"vip":true,"bonus":null,"friends":[{"x":1,"label":"f"}]})");

  // The text above covers the empty optional; this makes the round trip cover a filled one.
  player.bonus = 5;
  std::optional<Player> back = TryParse<Player>(ToJsonText(player));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, player);
  EXPECT_EQ(back->ticks, 638400000000000000);
}

TEST(JsonRecord, ReadKeepsAbsentMembersAndIgnoresUnknownOnes) {
  Player player = SamplePlayer();
  // Gives the null in the text something to clear; expected starts from a new sample, whose bonus
  // is empty.
  player.bonus = 9;
  JsonReadResult result = FromJsonText(player, R"({"name":"Bo","mystery":[1],"inner":{"x":9},"bonus":null})");
  ASSERT_TRUE(result) << result.error();

  Player expected = SamplePlayer();
  expected.name = "Bo";
  expected.inner.x = 9;  // the nested record keeps its label
  EXPECT_EQ(player, expected);
}

TEST(JsonRecord, ReadReplacesVectorsWithFreshElements) {
  Player player = SamplePlayer();
  // The old label "kept?" would survive if elements were merged in place. The result {7, ""} shows
  // that the vector is rebuilt.
  player.friends = {{1, "kept?"}, {2, "gone"}};
  ASSERT_TRUE(FromJsonText(player, R"({"friends":[{"x":7}],"items":[]})"));
  EXPECT_EQ(player.friends, (std::vector<Inner>{{7, ""}}));
  EXPECT_TRUE(player.items.empty());
}

TEST(JsonRecord, WrongTypeFailsNamingTheMember) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Paths join members with dots and elements with zero-based indexes, and a failure at the root
  // has no path. A number of the wrong kind is quoted as itself ("found 1.5"), other values by
  // their type ("found string").
  const Case cases[] = {
      {R"({"level":"3"})", "level: expected an integer, found string"},
      {R"({"items":{}})", "items: expected an array, found object"},
      {R"({"items":[1,"x"]})", "items[1]: expected an integer, found string"},
      {R"({"inner":{"x":1.5}})", "inner.x: expected an integer, found 1.5"},
      {R"({"inner":[]})", "inner: expected an object, found array"},
      {R"({"friends":[{"x":1},{"label":3}]})", "friends[1].label: expected a string, found 3"},
      {R"({"vip":1})", "vip: expected true or false, found 1"},
      {R"({"bonus":"5"})", "bonus: expected an integer, found string"},
      {R"({"tier":"Gold"})", "tier: expected an integer, found string"},
      {R"({"level":null})", "level: expected an integer, found null"},
      {R"([1,2])", "expected an object, found array"},
  };
  for (const Case& c : cases) {
    Player player;
    JsonReadResult result = FromJsonText(player, c.json);
    EXPECT_FALSE(result) << c.json;
    EXPECT_EQ(result.error(), c.error) << c.json;
  }
}

TEST(JsonRecord, NumbersReadExactlyOrFail) {
  struct Accepted {
    const char* json;
    Numbers expected;
  };
  // A number written with a fraction or exponent still fits an integer when its value is whole:
  // 1.0 reads as 1 and 6.0e3 as 6000.
  const Accepted accepted[] = {
      {R"({"i":1.0})", {.i = 1}},
      {R"({"i":-2147483648})", {.i = std::numeric_limits<int>::min()}},
      {R"({"big":-9223372036854775808})", {.big = std::numeric_limits<std::int64_t>::min()}},
      {R"({"big":9223372036854775807})", {.big = std::numeric_limits<std::int64_t>::max()}},
      {R"({"big":6.0e3})", {.big = 6000}},
      {R"({"byte":255})", {.byte = 255}},
      {R"({"f":2})", {.f = 2.0f}},
      {R"({"d":0.1})", {.d = 0.1}},
  };
  for (const Accepted& c : accepted) {
    Numbers numbers;
    JsonReadResult result = FromJsonText(numbers, c.json);
    EXPECT_TRUE(result) << c.json << ": " << result.error();
    EXPECT_EQ(numbers, c.expected) << c.json;
  }

  struct Rejected {
    const char* json;
    const char* error;
  };
  // Most of these sit just past a limit: int ends at 2147483647 and the 64-bit integer at
  // 9223372036854775807, so one more is refused rather than wrapped. 1e39 is a valid double but
  // exceeds the largest float, about 3.4e38.
  const Rejected rejected[] = {
      {R"({"i":2147483648})", "i: 2147483648 does not fit in a 32-bit integer"},
      {R"({"big":9223372036854775808})", "big: 9223372036854775808 does not fit in a 64-bit integer"},
      {R"({"big":9.3e18})", "big: 9.3e+18 does not fit in a 64-bit integer"},
      {R"({"byte":-1})", "byte: -1 does not fit in an unsigned 8-bit integer"},
      {R"({"byte":256})", "byte: 256 does not fit in an unsigned 8-bit integer"},
      {R"({"i":-0.5})", "i: expected an integer, found -0.5"},
      {R"({"i":true})", "i: expected an integer, found boolean"},
      {R"({"f":1e39})", "f: 1e+39 does not fit in a float"},
      {R"({"f":"1"})", "f: expected a number, found string"},
  };
  for (const Rejected& c : rejected) {
    Numbers numbers;
    EXPECT_EQ(FromJsonText(numbers, c.json).error(), c.error) << c.json;
  }
}

// Read field by field, a number its field cannot hold is listed and the field keeps its value; everything else is
// read, and what is not a number problem still fails the read.
TEST(JsonRecord, AFieldByFieldReadListsTheNumbersItsFieldsCannotHold) {
  struct Case {
    const char* json;
    std::vector<std::pair<std::string, std::string>> fallbacks;
    Player expected;
  };
  Player sample = SamplePlayer();
  // Applies a change to a copy of the sample, so each case states only what the read should alter.
  const auto with = [&](auto change) {
    Player player = sample;
    change(player);
    return player;
  };
  const Case cases[] = {
      {R"({"level":1e300,"name":"Bo"})", {{"level", "1e+300 does not fit in a 32-bit integer"}}, with([](Player& p) {
         p.name = "Bo";
       })},
      {R"({"level":7,"items":[5,2.5,-3000000000],"ticks":1e19,"speed":1e39})",
       {{"items[1]", "expected an integer, found 2.5"},
        {"items[2]", "-3000000000 does not fit in a 32-bit integer"},
        {"ticks", "1e+19 does not fit in a 64-bit integer"},
        {"speed", "1e+39 does not fit in a float"}},
       with([](Player& p) {
         p.level = 7;
         // Elements are built fresh, so those that do not fit hold 0 and the list keeps its
         // length: [5, 2.5, -3000000000] gives {5, 0, 0}. ticks and speed keep the sample's
         // values.
         p.items = {5, 0, 0};
       })},
      {R"({"inner":{"x":4294967296,"label":"z"},"tier":9e9,"bonus":0.5,"friends":[{"x":-1e10}]})",
       {{"inner.x", "4294967296 does not fit in a 32-bit integer"},
        {"tier", "9000000000.0 does not fit in a 32-bit integer"},
        {"bonus", "expected an integer, found 0.5"},
        {"friends[0].x", "-10000000000.0 does not fit in a 32-bit integer"}},
       with([](Player& p) {
         p.inner.label = "z";
         // The sample's bonus is empty, but a number that does not fit still fills the optional,
         // with 0.
         p.bonus = 0;
         p.friends = {{}};
       })},
  };
  for (const Case& c : cases) {
    Player player = sample;
    JsonFallbacks fallbacks;
    JsonReadResult result = FromJsonText(player, c.json, fallbacks);
    EXPECT_TRUE(result) << c.json << ": " << result.error();
    std::vector<std::pair<std::string, std::string>> listed;
    for (const JsonFieldFallback& fallback : fallbacks) listed.emplace_back(fallback.field, fallback.problem);
    EXPECT_EQ(listed, c.fallbacks) << c.json;
    EXPECT_EQ(player, c.expected) << c.json;
  }
  // The first text has a number that alone would only be listed, but its string member has the
  // wrong type. The second is too large even for a double, so parsing fails. In the third, a
  // number stands where a boolean belongs.
  for (const char* failing : {R"({"level":1e300,"name":5})", R"({"level":1e999})", R"({"vip":1})"}) {
    Player player;
    JsonFallbacks fallbacks;
    EXPECT_FALSE(FromJsonText(player, failing, fallbacks)) << failing;
  }
}

TEST(JsonRecord, FloatsPrintAsTheirShortestTextAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.3f, "0.3"},
      {0.1f, "0.1"},
      {1.0f, "1.0"},
      {-2.5f, "-2.5"},
      {100.0f / 3.0f, "33.333332"},
      {16777216.0f, "16777216.0"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const Case& c : cases) {
    Numbers numbers{.f = c.value};
    std::string text = ToJsonText(numbers);
    EXPECT_EQ(text, std::string(R"({"i":0,"big":0,"byte":0,"f":)") + c.text + R"(,"d":0.0})");
    std::optional<Numbers> back = TryParse<Numbers>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Exact equality is intended: the shortest text must still lead back to the same float.
    EXPECT_EQ(back->f, c.value) << text;
  }
}

TEST(JsonRecord, TryParseGivesNoneOnAnyFailure) {
  // The last three are numbers too large for a double, which the library reports by its own exception.
  for (const char* text : {"", "{", R"({"level":)", "nul", "[1]", R"({"level":"x"})", R"({"level":1} x)", "6e308",
                           "1e999", R"({"inner":{"x":1e999}})"}) {
    EXPECT_EQ(TryParse<Player>(text), std::nullopt) << text;
  }
  std::optional<Player> parsed = TryParse<Player>(R"({"level":4})");
  ASSERT_TRUE(parsed.has_value());
  Player expected;
  expected.level = 4;
  EXPECT_EQ(*parsed, expected);

  Player player;
  // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
  // library's own wording open.
  EXPECT_EQ(FromJsonText(player, "{").error().rfind("malformed JSON: ", 0), 0u);
}

// The nesting bound is checked on the text before any tree is built (building a deep one overflows the stack), for
// objects and arrays alike; brackets inside strings, escaped quotes among them, do not count.
TEST(JsonRecord, TextsNestedPastTheBoundAreRefusedBeforeParsing) {
  struct Case {
    std::string text;
    bool refused;
  };
  // The bound is tested from both sides, at kMaxJsonDepth and one past it. The last text is only
  // one level deep yet refused, so depth is not the sole ground for refusal.
  const Case cases[] = {
      {testkit::NestedJson(kMaxJsonDepth), false},
      {testkit::NestedJson(kMaxJsonDepth + 1), true},
      {testkit::NestedJson(8000), true},
      {testkit::NestedJson(400000), true},
      {std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), false},
      {std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'), true},
      {R"({"s":")" + std::string(100, '[') + R"(\"{{{{"})", false},
      {"[" + std::string(5000000, ' ') + "]", true},
  };
  for (const Case& c : cases) {
    // Some texts run to millions of characters, so the trace shows only the start and the size.
    SCOPED_TRACE(c.text.substr(0, 60) + " (" + std::to_string(c.text.size()) + " bytes)");
    Json json;
    const JsonReadResult read = ParseJson(c.text, json);
    EXPECT_EQ(read.ok(), !c.refused) << read.error();
    EXPECT_EQ(JsonTextProblem(c.text).empty(), !c.refused);
  }
  EXPECT_EQ(JsonTextProblem(testkit::NestedJson(kMaxJsonDepth + 1)), "a text nested deeper than 32 levels");
  // The library's other document types go through the same entry.
  nlohmann::json plain;
  EXPECT_FALSE(ParseJson(testkit::NestedJson(8000), plain));
  EXPECT_TRUE(ParseJson(testkit::NestedJson(3), plain));
  EXPECT_EQ(plain["y"], 0);
}

TEST(JsonRecord, FindFieldGivesTypedAccessToDeclaredMembersOnly) {
  Player player = SamplePlayer();
  const RecordField<Player>* level = FindField<Player>("level");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->Is<int>());
  ASSERT_NE(level->Get<int>(player), nullptr);
  *level->Get<int>(player) = 42;
  EXPECT_EQ(player.level, 42);
  // Get demands the member's exact type and gives null otherwise; even the wider 64-bit integer is
  // not accepted for an int.
  EXPECT_EQ(level->Get<float>(player), nullptr);
  EXPECT_EQ(level->Get<std::int64_t>(player), nullptr);

  const RecordField<Player>* inner = FindField<Player>("inner");
  ASSERT_NE(inner, nullptr);
  const Player& constPlayer = player;
  ASSERT_NE(inner->Get<Inner>(constPlayer), nullptr);
  EXPECT_EQ(inner->Get<Inner>(constPlayer)->label, "in");

  EXPECT_EQ(FindField<Player>("cache"), nullptr);
  // Names are matched with case.
  EXPECT_EQ(FindField<Player>("Level"), nullptr);
  ASSERT_NE(FindField<Odds>("drop-rate"), nullptr);
  EXPECT_EQ(FindField<Odds>("common"), nullptr);
}

TEST(JsonRecord, FieldsListInOrderWithTypeErasedReadAndWrite) {
  std::vector<std::string> names;
  for (const RecordField<Player>& field : RecordTable<Player>::Fields()) names.emplace_back(field.name());
  EXPECT_EQ(names, (std::vector<std::string>{"level", "name", "items", "inner", "ticks", "speed", "tier", "vip",
                                             "bonus", "friends"}));

  Player player;
  const RecordField<Player>& ticks = RecordTable<Player>::Fields()[4];
  // This value is odd and far above 2^53, where doubles near it are 128 apart, so a detour through
  // double would change it.
  ASSERT_TRUE(ticks.Read(player, Json(638400000000000001)));
  EXPECT_EQ(player.ticks, 638400000000000001);
  EXPECT_EQ(ticks.Write(player).dump(), "638400000000000001");
  EXPECT_EQ(ticks.Read(player, Json("soon")).error(), "ticks: expected an integer, found string");
  // The failed read above left the earlier value in place.
  EXPECT_EQ(player.ticks, 638400000000000001);
}

TEST(JsonRecord, StoredNamesMayDifferFromMemberNames) {
  Odds odds{0.5f, 1};
  EXPECT_EQ(ToJsonText(odds), R"({"drop-rate":0.5,"rare":1})");
  // "common" is the member's name, not its stored name, so it counts as unknown and its 9.0 is
  // ignored.
  ASSERT_TRUE(FromJsonText(odds, R"({"drop-rate":0.25,"common":9.0})"));
  EXPECT_EQ(odds.common, 0.25f);
}

TEST(JsonRecord, PluggedInConvertersAreUsed) {
  Wallet wallet{{250}, WalletColor::Blue};
  EXPECT_EQ(ToJsonText(wallet), R"({"money":{"value":250},"color":"blue"})");

  Wallet back;
  ASSERT_TRUE(FromJsonText(back, R"({"money":{"value":7},"color":"blue"})"));
  EXPECT_EQ(back.money, Money{7});
  EXPECT_EQ(back.color, WalletColor::Blue);

  // The converter's own exception becomes a failure naming the member.
  JsonReadResult result = FromJsonText(back, R"({"money":{"cents":7}})");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error().rfind("money: ", 0), 0u) << result.error();
  EXPECT_NE(result.error().find("value"), std::string::npos) << result.error();
}

// Every member kind a record may hold, for comparing the written text with the document's print.
struct Everything {
  std::string text{};
  float f = 0.0f;
  double d = 0.0;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  std::uint8_t byte = 0;
  bool flag = false;
  Tier tier = Tier::Bronze;
  WalletColor color = WalletColor::Red;
  std::optional<float> maybe{};
  // vector<bool> hands out proxy objects instead of bool references, which makes it a case apart
  // from the other vectors.
  std::vector<bool> flags{};
  std::vector<float> floats{};
  std::vector<std::string> texts{};
  std::vector<Inner> inners{};
  Money money{};
  TOVAN_RECORD(Everything, text, f, d, big, huge, byte, flag, tier, color, maybe, flags, floats, texts, inners, money)
};

TEST(JsonRecord, TheTextIsTheDocumentsPrintByteForByte) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Case 0 stays at its defaults, so empty strings, vectors and optionals are compared too.
  std::vector<Everything> cases(9);
  cases[1] = {.text = "Ann \"the\" \\ / \b\f\n\r\t \x01\x1f\x7f",
              .f = 0.3f,
              .d = 0.1,
              .big = -1,
              .huge = 1,
              .byte = 255,
              .flag = true,
              .tier = Tier::Gold,
              .color = WalletColor::Blue,
              .maybe = 0.5f};
  // Characters of two, three and four UTF-8 bytes, then negative zero, whose sign must survive.
  cases[2] = {.text = "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97",
              .f = -0.0f,
              .d = -0.0,
              .big = std::numeric_limits<std::int64_t>::min(),
              .huge = std::numeric_limits<std::uint64_t>::max()};
  // JSON has no number for infinity or NaN; the library prints null, and the direct writer must do
  // the same.
  cases[3] = {
      .f = kInf, .d = std::numeric_limits<double>::quiet_NaN(), .big = std::numeric_limits<std::int64_t>::max()};
  cases[4] = {.f = -kInf, .d = 1e300, .tier = static_cast<Tier>(-7)};
  cases[5] = {.f = std::numeric_limits<float>::denorm_min(), .d = 5e-324};
  cases[6] = {.f = std::numeric_limits<float>::max(), .d = 123456789012345678.0};
  cases[7] = {.f = 1e-5f, .d = 1e15};
  cases[8] = {.f = 16777216.0f,
              .d = 1e16,
              .flags = {true, false, true},
              .floats = {0.1f, std::numeric_limits<float>::quiet_NaN(), 1e21f},
              .texts = {"", "a\"b", "\xc3\xa9"},
              .inners = {{1, "one"}, {-2, ""}},
              .money = {-250}};
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ToJsonText(cases[i]), ToJson(cases[i]).dump()) << i;

  std::string out = "kept ";
  AppendJsonText(cases[1], out);
  EXPECT_EQ(out, "kept " + ToJson(cases[1]).dump()) << "appended after what the buffer holds";

  // Malformed UTF-8 fails the same way both ways: the library's exception.
  Everything broken;
  // 0xC3 opens a two-byte character whose second byte is missing.
  broken.text = "bad \xc3";
  EXPECT_THROW(ToJson(broken).dump(), Json::type_error);
  EXPECT_THROW(ToJsonText(broken), Json::type_error);
}

TEST(JsonRecord, ManyFieldsAreDeclaredInOneList) {
  ASSERT_EQ(RecordTable<Wide>::Fields().size(), 64u);
  Json json = ToJson(Wide{});
  int expected = 0;
  // The walk also proves that Json keeps insertion order: sorted keys would put f10 before f2.
  for (const auto& [name, value] : json.items()) {
    EXPECT_EQ(name, "f" + std::to_string(expected));
    EXPECT_EQ(value, expected);
    ++expected;
  }
  // Without this count, a document with too few members would pass the loop.
  EXPECT_EQ(expected, 64);
}

}  // namespace
}  // namespace engine
