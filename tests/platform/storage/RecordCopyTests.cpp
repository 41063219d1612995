// RecordCopy: a copy of a record's stored fields writes the text of its source, whatever the target held, leaves
// the fields that are not stored alone, and sets reactive values so that only the target's own subscribers hear.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/ReactivePropertyJson.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/RecordCopy.h"

namespace engine {
namespace {

// Copies records with CopyRecordFields and checks what the target holds afterwards. The record
// types cover scalars, an enum, lists, optionals, nested and derived records and reactive values.
// Stored fields are compared through ToJsonText, while fields left out of the TOVAN_RECORD lists
// need checks of their own, because the text cannot show them. Populated is the usual source and
// Cluttered a target whose lists are longer, so leftovers would show in the text.
enum class Rank { Low = 0, High = 1 };

struct CopiedPart {
  int count = 0;
  std::string label;
  std::vector<int> marks;
  /// Not stored: neither copied nor written.
  int scratch = 0;
  TOVAN_RECORD(CopiedPart, count, label, marks)
};

struct CopiedBase {
  rx::ReactiveProperty<int> level;
  TOVAN_RECORD(CopiedBase, level)
};

struct CopiedRecord : CopiedBase {
  std::string name;
  Rank rank = Rank::Low;
  std::vector<bool> flags;
  std::optional<std::int64_t> ticks;
  CopiedPart part;
  std::vector<CopiedPart> parts;
  std::optional<CopiedPart> spare;
  std::vector<rx::ReactiveProperty<int>> counters;
  /// Not stored.
  std::vector<int> cache;
  TOVAN_RECORD_DERIVED(CopiedRecord, CopiedBase, name, rank, flags, ticks, part, parts, spare, counters)
};

CopiedRecord Populated() {
  CopiedRecord record;
  record.level.SetValue(7);
  record.name = "Ann";
  record.rank = Rank::High;
  record.flags = {true, false, true};
  record.ticks = 638400000000000000;
  record.part = {3, "top", {1, 2}, 0};
  record.parts = {{1, "a", {5}, 0}, {2, "b", {}, 0}};
  record.spare = CopiedPart{9, "spare", {9, 9}, 0};
  // Only the second counter gets a value, so the list holds one default and one that was set.
  record.counters.resize(2);
  record.counters[1].SetValue(4);
  return record;
}

/// A record holding more than the populated one everywhere: longer lists and texts, a spare where it has none.
CopiedRecord Cluttered() {
  CopiedRecord record;
  record.level.SetValue(99);
  record.name = "a much longer name than the source's";
  record.flags = {false, false, false, false, false};
  record.part = {8, "left over", {7, 7, 7, 7}, 0};
  record.parts = {{4, "x", {1, 1, 1}, 0}, {5, "y", {2}, 0}, {6, "z", {3}, 0}};
  // Five counters against the two in Populated: a copy that did not shrink the list would leave
  // three extra elevens in the text.
  record.counters.resize(5);
  for (rx::ReactiveProperty<int>& counter : record.counters) counter.SetValue(11);
  return record;
}

TEST(RecordCopy, TheCopyWritesTheSourcesTextWhateverTheTargetHeld) {
  struct Case {
    const char* name;
    CopiedRecord from;
    CopiedRecord to;
  };
  CopiedRecord emptied = Cluttered();
  // Cluttered leaves spare empty, so it is filled here; copying from a default record must then
  // clear an optional as well as empty the lists.
  emptied.spare = CopiedPart{1, "gone", {}, 0};
  Case cases[] = {
      {"a fresh target", Populated(), CopiedRecord{}},
      {"a target that held more", Populated(), Cluttered()},
      {"a target that held what the source lacks", CopiedRecord{}, std::move(emptied)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyRecordFields(c.from, c.to);
    EXPECT_EQ(ToJsonText(c.to), ToJsonText(c.from));
  }
}

TEST(RecordCopy, FieldsThatAreNotStoredAreLeftAlone) {
  CopiedRecord from = Populated();
  from.cache = {1, 2, 3};
  from.part.scratch = 5;
  from.parts[0].scratch = 6;
  CopiedRecord to;
  to.cache = {9};
  to.part.scratch = 8;
  // One element against the source's two: the copy keeps element 0, with its scratch of 7, and has
  // to add element 1, whose scratch starts at 0.
  to.parts.resize(1);
  to.parts[0].scratch = 7;
  CopyRecordFields(from, to);
  EXPECT_EQ(to.cache, (std::vector<int>{9}));
  EXPECT_EQ(to.part.scratch, 8) << "in a nested record too";
  EXPECT_EQ(to.parts[0].scratch, 7) << "and in an element the target already held";
  EXPECT_EQ(to.parts[1].scratch, 0);
}

TEST(RecordCopy, AReactiveValueIsSetSoOnlyTheTargetsSubscribersHearIt) {
  CopiedRecord from = Populated();
  CopiedRecord to;
  std::vector<int> heardByTarget;
  std::vector<int> heardBySource;
  // Subscribing hands over the current value at once, which is why the lists below begin with 0
  // for the target and 7 for the source.
  rx::Disposable target = to.level.Subscribe([&](int value) { heardByTarget.push_back(value); });
  rx::Disposable source = from.level.Subscribe([&](int value) { heardBySource.push_back(value); });
  CopyRecordFields(from, to);
  // The second copy sets the 7 that is already there. An equal value is not announced, so the
  // target's list gains no second 7.
  CopyRecordFields(from, to);
  from.level.SetValue(8);
  EXPECT_EQ(heardByTarget, (std::vector<int>{0, 7})) << "one change, heard once; the source's later one is not";
  EXPECT_EQ(heardBySource, (std::vector<int>{7, 8}));
  to.level.SetValue(1);
  EXPECT_EQ(heardByTarget.back(), 1) << "the target keeps its subscriber";
}

}  // namespace
}  // namespace engine
