// The player record's field copy (what a reward written ahead is applied to): it writes what a read of the record's
// own text writes, whatever the target held, and its maps read as a freshly read record's do.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/RecordCopy.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using PlayerRecordCopyTest = testkit::EngineFixture;

using Field = engine::RecordField<ReactivePlayerData>;

/// Gives every stored field of `record` a value of its own, derived from `seed` and the field's place, with the
/// lists and maps `length` entries long; fails naming a field of a type it does not know.
void Populate(ReactivePlayerData& record, int seed, int length) {
  int place = 0;
  for (const Field& field : engine::RecordTable<ReactivePlayerData>::Fields()) {
    const int value = seed * 1000 + ++place;
    if (auto* property = field.Get<IntReactiveProperty>(record)) {
      property->SetValue(value);
    } else if (auto* number = field.Get<int>(record)) {
      *number = value;
    } else if (auto* flag = field.Get<bool>(record)) {
      *flag = !*flag;
    } else if (auto* map = field.Get<IntegerSerializableDictionary>(record)) {
      for (int key = 0; key < length; ++key) map->Set(seed * 100 + key, key % 2 ? value : -value);
      map->SetCurrent(value);
    } else if (auto* longs = field.Get<LongSerializableDictionary>(record)) {
      for (int key = 0; key < length; ++key) longs->Set(key - seed, std::numeric_limits<std::int64_t>::max() - key);
    } else if (auto* numbers = field.Get<std::vector<int>>(record)) {
      numbers->assign(static_cast<std::size_t>(length), std::numeric_limits<int>::min() + value);
    } else if (auto* ticks = field.Get<std::vector<std::int64_t>>(record)) {
      ticks->assign(static_cast<std::size_t>(length), std::numeric_limits<std::int64_t>::min() + value);
    } else if (auto* properties = field.Get<std::vector<IntReactiveProperty>>(record)) {
      properties->resize(static_cast<std::size_t>(length));
      for (IntReactiveProperty& each : *properties) each.SetValue(value);
    } else {
      ADD_FAILURE() << "no sample value for " << field.name();
    }
  }
}

/// The record as reading the live record's own text makes it: what the copy must match.
std::string RoundTripText(const ReactivePlayerData& live) {
  ReactivePlayerData read;
  EXPECT_TRUE(engine::FromJsonText(read, engine::ToJsonText(live)));
  return engine::ToJsonText(read);
}

TEST_F(PlayerRecordCopyTest, ThePopulatedSampleDiffersFromAFreshRecordInEveryField) {
  ReactivePlayerData fresh;
  ReactivePlayerData sample;
  Populate(sample, 1, 3);
  for (const Field& field : engine::RecordTable<ReactivePlayerData>::Fields()) {
    EXPECT_NE(field.Write(sample), field.Write(fresh)) << field.name();
  }
}

TEST_F(PlayerRecordCopyTest, TheCopyWritesWhatTheRoundTripWritesWhateverTheTargetHeld) {
  struct Case {
    const char* target;
    int seed;
    int length;
  };
  const Case cases[] = {
      {"a fresh record", 0, 0},
      {"a record with longer lists and other map keys", 2, 12},
      {"a record with shorter lists", 3, 1},
  };
  ReactivePlayerData live;
  Populate(live, 1, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ReactivePlayerData target;
    if (c.length > 0) Populate(target, c.seed, c.length);
    engine::CopyRecordFields(live, target);
    EXPECT_EQ(engine::ToJsonText(target), RoundTripText(live));
  }
  ReactivePlayerData emptied;
  Populate(emptied, 4, 5);
  engine::CopyRecordFields(ReactivePlayerData{}, emptied);
  EXPECT_EQ(engine::ToJsonText(emptied), RoundTripText(ReactivePlayerData{})) << "a fresh source leaves nothing";
}

// A map's default and current value are not stored: a read gives the parameterless ones and an empty index. A
// reward applied to the copy reads them, so the copy must give the same, or the text it writes would differ.
TEST_F(PlayerRecordCopyTest, TheCopysMapsReadAsAFreshlyReadRecordsDo) {
  ReactivePlayerData live;
  live.skinUnlockedList.Set(3, 1);
  live.items.Set(2, 5);
  live.items.Set(8, 6);
  ReactivePlayerData target;
  Populate(target, 2, 6);
  // Index the target's keys at their places, which the live record's lists no longer match.
  for (int key : target.items.keys) ASSERT_TRUE(target.items.Exist(key));
  target.items.Set(8, 1);
  engine::CopyRecordFields(live, target);
  ReactivePlayerData read;
  ASSERT_TRUE(engine::FromJsonText(read, engine::ToJsonText(live)));
  for (const Field& field : engine::RecordTable<ReactivePlayerData>::Fields()) {
    if (const auto* map = field.Get<IntegerSerializableDictionary>(target)) {
      EXPECT_EQ(map->DefaultValue(), field.Get<IntegerSerializableDictionary>(read)->DefaultValue()) << field.name();
      EXPECT_EQ(map->Current(), field.Get<IntegerSerializableDictionary>(read)->Current()) << field.name();
    }
  }
  EXPECT_EQ(target.items[2], 5);
  EXPECT_EQ(target.items[8], 6) << "found at the live record's place, not at the one the target indexed";
  EXPECT_FALSE(target.items.Exist(200)) << "a key only the target held";

  const std::function<void(ReactivePlayerData&)> rewards[] = {
      [](ReactivePlayerData& r) { r.skinUnlockedList.Add(7, 1); },
      [](ReactivePlayerData& r) { r.items.Add(8, 1); },
      [](ReactivePlayerData& r) { r.items.Set(9, r.skinUnlockedList.Current()); },
  };
  for (const auto& reward : rewards) {
    reward(target);
    reward(read);
  }
  EXPECT_EQ(engine::ToJsonText(target), engine::ToJsonText(read));
}

TEST_F(PlayerRecordCopyTest, AMapWithListsOfDifferentLengthsIsCutAsItsReadCutsIt) {
  ReactivePlayerData live;
  live.items.Set(2, 5);
  live.items.keys.push_back(9);
  ReactivePlayerData target;
  engine::CopyRecordFields(live, target);
  EXPECT_EQ(engine::ToJsonText(target), RoundTripText(live));
  EXPECT_EQ(target.items.keys, (std::vector<int>{2}));
  EXPECT_EQ(log().Count("tovan : a stored map holds 2 keys and 1 items; it keeps the first 1 pairs"), 2)
      << "once for the copy, once for the read";
}

}  // namespace
}  // namespace tovan
