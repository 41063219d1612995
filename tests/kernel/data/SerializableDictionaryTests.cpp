// SerializableDictionary: defaults, which writes publish, the stored forms of the four kinds, and damaged maps.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/SerializableDictionary.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using SerializableDictionaryTest = testkit::EngineFixture;

/// Collects the keys a map publishes.
template <class Map>
struct Published {
  // The callback captures `this`, so a collector must stay where it was built: a copy's
  // subscription would still write to the original's list.
  explicit Published(const Map& map)
      : subscription(map.DataUpdated().Subscribe([this](const int& key) { keys.push_back(key); })) {}
  // Declared before the subscription so that it exists before the callback can run, and is
  // destroyed after it, since members go in reverse order.
  std::vector<int> keys;
  rx::Disposable subscription;
};

/// A record holding one map of each kind, as the saved records do.
struct Maps {
  // The first argument is the current value, the second the default that a missing key reads as.
  IntegerSerializableDictionary ints{0, -1};
  FloatSerializableDictionary floats;
  LongSerializableDictionary longs;
  BooleanSerializableDictionary flags;
  // The order here is the order of the fields in the stored text.
  TOVAN_RECORD(Maps, ints, floats, longs, flags)
};

TEST(SerializableDictionary, TheIntegerDefaultIsNotStored) {
  Maps maps;
  // Reading a missing key gives the default without adding the key: the text below holds key 5
  // alone.
  EXPECT_EQ(maps.ints[3], -1);
  maps.ints.Set(5, 3);
  // Far beyond the 32-bit range, so the value must stay 64-bit on its way into the text and back.
  maps.longs.Set(1, 638000000000000000);
  maps.flags.Set(2, true);
  maps.floats.Set(4, 0.5f);
  const std::string text = engine::ToJsonText(maps);
  // The int and float kinds store keys and items alone; the long and bool kinds also store their
  // default between the two.
  EXPECT_EQ(text, R"({"ints":{"keys":[5],"items":[3]},"floats":{"keys":[4],"items":[0.5]},)"
                  R"("longs":{"keys":[1],"defaultValue":0,"items":[638000000000000000]},)"
                  R"("flags":{"keys":[2],"defaultValue":false,"items":[true]}})");
  Maps read;
  ASSERT_TRUE(engine::FromJsonText(read, text));
  EXPECT_EQ(read.ints[5], 3);
  EXPECT_EQ(read.ints[3], 0) << "a map read back has the parameterless default";
  EXPECT_EQ(read.longs[1], 638000000000000000);
  EXPECT_TRUE(read.flags[2]);
  EXPECT_FALSE(read.flags[7]);
  EXPECT_EQ(read.floats[4], 0.5f);
}

TEST(SerializableDictionary, WhichWritesPublish) {
  IntegerSerializableDictionary ints;
  LongSerializableDictionary longs;
  // Written before the collectors subscribe, so these first writes don't appear in their lists.
  ints.Set(5, 3);
  longs.Set(5, 3);
  Published intKeys(ints);
  Published longKeys(longs);
  ints.Set(5, 3);
  longs.Set(5, 3);
  EXPECT_TRUE(intKeys.keys.empty()) << "the int kind skips an unchanged value";
  EXPECT_EQ(longKeys.keys, std::vector<int>{5});
  // A new key publishes, and so does the Add that takes it from 1 to 3, hence key 9 twice. Add
  // changes the item in place and appends no second entry.
  ints.Set(9, 1);
  ints.Add(9, 2);
  EXPECT_EQ(intKeys.keys, (std::vector<int>{9, 9}));
  EXPECT_EQ(ints.keys, (std::vector<int>{5, 9}));
  EXPECT_EQ(ints.items, (std::vector<int>{3, 3}));

  ints.ClearDict();
  EXPECT_EQ(ints[5], 0);
  EXPECT_FALSE(ints.Exist(5));
  EXPECT_EQ(intKeys.keys.size(), 2u) << "clearing publishes nothing";
  // Key 5 was at place 0 before the clear. An index entry still trusted from then would point into
  // an empty list.
  ints.Set(5, 1);
  EXPECT_EQ(ints[5], 1) << "the index starts again after a clear";
}

TEST(SerializableDictionary, SumsAndCurrentValues) {
  IntegerSerializableDictionary ints;
  // The sum stops at the largest int: 2147483647 + 5 would overflow, which is undefined for signed
  // numbers.
  ints.Set(1, 2147483647);
  ints.Set(2, 5);
  EXPECT_EQ(ints.Count(), 2);
  EXPECT_EQ(ints.Sum(), 2147483647);
  std::vector<int> current;
  rx::Disposable watch = ints.CurrentUpdated().Subscribe([&](const int& value) { current.push_back(value); });
  // The current value is already 0, so nothing is published; the change to 4 is.
  ints.SetCurrent(0);
  ints.SetCurrent(4);
  EXPECT_EQ(current, std::vector<int>{4});

  FloatSerializableDictionary floats(1.0f);
  // The float kind ignores tiny changes: a step of 0.0005 isn't even stored, while one of 0.002
  // is.
  floats.SetCurrent(1.0005f);
  EXPECT_EQ(floats.Current(), 1.0f);
  floats.SetCurrent(1.002f);
  EXPECT_EQ(floats.Current(), 1.002f);
  floats.Set(1, 0.25f);
  floats.Set(2, 0.5f);
  // For floats, CountValue adds up the items and Count gives the number of entries, as a float.
  EXPECT_EQ(floats.CountValue(), 0.75f);
  EXPECT_EQ(floats.Count(), 2.0f);
}

TEST(SerializableDictionary, ClonesTakeTheParameterlessDefault) {
  // Neither the current value 7 nor the default -1 reaches the clone; both read 0 there. The
  // entries are copied into lists of its own, so writing to the clone leaves the source at 4.
  IntegerSerializableDictionary ints(7, -1);
  ints.Set(1, 4);
  IntegerSerializableDictionary clone = ints.Clone();
  EXPECT_EQ(clone[1], 4);
  EXPECT_EQ(clone[2], 0);
  EXPECT_EQ(clone.Current(), 0);
  clone.Set(1, 5);
  EXPECT_EQ(ints[1], 4);
}

TEST_F(SerializableDictionaryTest, ADamagedMapKeepsItsMatchedPairs) {
  Maps maps;
  // Lists of unequal length don't fail the read. Each map is cut to its shorter list, 2 pairs for
  // the ints and none for the flags, and logs an error.
  ASSERT_TRUE(engine::FromJsonText(
      maps, R"({"ints":{"keys":[1,2,3],"items":[10,20]},"flags":{"keys":[4],"defaultValue":true,"items":[]}})"));
  EXPECT_EQ(maps.ints.keys, (std::vector<int>{1, 2}));
  EXPECT_EQ(maps.ints[2], 20);
  EXPECT_EQ(maps.ints[3], 0);
  EXPECT_TRUE(maps.flags.keys.empty());
  EXPECT_TRUE(maps.flags[4]) << "the stored default of the bool kind";
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"tovan : a stored map holds 3 keys and 2 items; it keeps the first 2 pairs",
                                      "tovan : a stored map holds 1 keys and 0 items; it keeps the first 0 pairs"}));
}

// A clear keeps the index's entries and a reserve makes more; the next keys reuse them, so each must still be found
// at its own place, past the room made too, and the index must agree with the lists.
TEST_F(SerializableDictionaryTest, ReusedIndexEntriesFindEachNewKeyAtItsPlace) {
  IntegerSerializableDictionary counters;
  for (int round = 0; round < 3; ++round) {
    counters.ClearDict();
    // Room for four with five keys to come, so the last key goes past it.
    counters.Reserve(4);
    // Two keys change with the round and three repeat. The values change too: key 1 holds 10, 11,
    // then 12, so an entry left from an earlier round would show.
    const std::vector<int> keys{7 + round, 1, 30, -2 - round, 5};
    for (int key : keys) counters.Set(key, key * 10 + round);
    EXPECT_EQ(counters.keys, keys);
    for (int key : keys) EXPECT_EQ(counters[key], key * 10 + round) << round << " " << key;
    // Key 1 is second in the list, so overwriting it must change place 1 and leave the count at 5.
    counters.Set(1, -1);
    EXPECT_EQ(counters.items[1], -1);
    EXPECT_FALSE(counters.Exist(7 + round + 1)) << round;
    EXPECT_EQ(counters.Count(), 5);
  }
  EXPECT_TRUE(log().Problems().empty());
}

TEST(SerializableDictionary, AWrongTypeFailsTheRead) {
  Maps maps;
  const engine::JsonReadResult read = engine::FromJsonText(maps, R"({"ints":{"keys":[1],"items":["x"]}})");
  ASSERT_FALSE(read);
  // The error names both the field and the element, so a bad value can be found in a large record.
  EXPECT_NE(read.error().find("ints"), std::string::npos) << read.error();
  EXPECT_NE(read.error().find("items[0]"), std::string::npos) << read.error();
  // A fractional key is refused rather than cut to 1, and a list where the map's object belongs
  // fails as well.
  EXPECT_FALSE(engine::FromJsonText(maps, R"({"ints":{"keys":[1.5],"items":[1]}})"));
  EXPECT_FALSE(engine::FromJsonText(maps, R"({"ints":[1,2]})"));
}

}  // namespace
}  // namespace tovan
