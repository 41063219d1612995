// ReactiveCollection: the event of each change, bounds, iteration, and copies versus moves.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "tests/platform/rx/Recorder.h"

namespace rx {
namespace {

/// Every stream of one collection, written to one log in the order the events came.
class CollectionLog {
 public:
  // Five streams write into one vector, so the entries show the order between streams as well as
  // within one; a count change lands right after the add or remove that caused it. The handlers
  // capture this, so a log has to stay where it was built while they are subscribed.
  explicit CollectionLog(const ReactiveCollection<std::string>& items) {
    _group.Add(items.ObserveAdd().Subscribe([this](const auto& e) { Write("add", e.index, e.value); }));
    _group.Add(items.ObserveRemove().Subscribe([this](const auto& e) { Write("remove", e.index, e.value); }));
    _group.Add(items.ObserveReplace().Subscribe(
        [this](const auto& e) { Write("replace", e.index, e.oldValue + ">" + e.newValue); }));
    _group.Add(items.ObserveReset().Subscribe([this](Unit) { entries.push_back("reset"); }));
    _group.Add(
        items.ObserveCountChanged().Subscribe([this](int count) { entries.push_back("#" + std::to_string(count)); }));
  }
  std::vector<std::string> entries;

 private:
  void Write(const char* kind, int index, const std::string& value) {
    entries.push_back(std::string(kind) + " " + std::to_string(index) + " " + value);
  }
  // Declared after entries and so destroyed before it, which keeps the vector the handlers write
  // to alive for longer than the group.
  CompositeDisposable _group;
};

// Builds the snapshot through begin() and end(), so comparing contents also exercises iteration.
std::vector<std::string> Items(const ReactiveCollection<std::string>& collection) {
  return {collection.begin(), collection.end()};
}

// After the Set the items are a, b, d. RemoveAt(0) leaves b, d, so Remove("d") reports index 1 and
// "b" is what remains. The replacement keeps three items and is followed by no count, and the
// failed Remove("zzz") leaves no entry.
TEST(ReactiveCollection, EachChangeReportsItself) {
  ReactiveCollection<std::string> cars;
  CollectionLog log(cars);
  cars.Add("a");
  cars.Add("c");
  cars.Insert(1, "b");
  cars.Set(2, "d");
  cars.RemoveAt(0);
  EXPECT_TRUE(cars.Remove("d"));
  EXPECT_FALSE(cars.Remove("zzz"));
  EXPECT_EQ(cars.Count(), 1);
  EXPECT_EQ(cars[0], "b");
  cars.Clear();
  cars.Clear();  // nothing left: a reset, but no count change
  EXPECT_EQ(log.entries, (std::vector<std::string>{"add 0 a", "#1", "add 1 c", "#2", "add 1 b", "#3", "replace 2 c>d",
                                                   "remove 0 a", "#2", "remove 1 d", "#1", "reset", "#0", "reset"}));
}

TEST(ReactiveCollection, IndexOutsideTheItemsThrowsAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(ReactiveCollection<std::string>&)> change;
  };
  // With two items, reading, setting and removing accept indexes 0 and 1, while Insert also
  // accepts 2. That is why the insert case needs 3 and the others past the end use 2.
  std::vector<Case> cases = {
      {"read past the end", [](auto& c) { (void)c[2]; }},
      {"read before the start", [](auto& c) { (void)c[-1]; }},
      {"insert past the end", [](auto& c) { c.Insert(3, "x"); }},
      {"remove past the end", [](auto& c) { c.RemoveAt(2); }},
      {"set past the end", [](auto& c) { c.Set(2, "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReactiveCollection<std::string> items(std::vector<std::string>{"a", "b"});
    // Attached after construction, so the two starting items leave no entries; an entry here would
    // mean an event went out before the index was checked.
    CollectionLog log(items);
    EXPECT_THROW(c.change(items), std::out_of_range);
    EXPECT_EQ(Items(items), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.entries.empty());
  }
  ReactiveCollection<std::string> items(std::vector<std::string>{"a", "b"});
  items.Insert(2, "c");  // inserting at Count() appends
  EXPECT_EQ(Items(items), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ReactiveCollection, CopiesCarryTheItemsAndMovesCarryTheSubscribers) {
  ReactiveCollection<std::string> original(std::vector<std::string>{"a"});
  CollectionLog log(original);

  ReactiveCollection<std::string> copy(original);
  copy.Add("copied");
  // The copy took "a" but not the log's subscriptions, so adding to it stays silent here.
  EXPECT_TRUE(log.entries.empty());

  ReactiveCollection<std::string> moved(std::move(original));
  // The log subscribed to the original, yet it hears this: "b" lands behind "a" at index 1 and the
  // count becomes 2.
  moved.Add("b");
  EXPECT_EQ(log.entries, (std::vector<std::string>{"add 1 b", "#2"}));

  moved = copy;  // replaces the items: a reset; the count stays 2
  EXPECT_EQ(Items(moved), (std::vector<std::string>{"a", "copied"}));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"add 1 b", "#2", "reset"}));
}

// Dispose ends the streams, not the storage. The later Add(5) is still kept, giving a count of 2,
// but neither recorder hears of it.
TEST(ReactiveCollection, DisposeCompletesEveryStream) {
  ReactiveCollection<int> numbers;
  testkit::Recorder<CollectionAddEvent<int>> adds(numbers.ObserveAdd());
  testkit::Recorder<int> counts(numbers.ObserveCountChanged());
  numbers.Add(4);
  numbers.Dispose();
  numbers.Add(5);
  EXPECT_EQ(adds.Values(), (std::vector<CollectionAddEvent<int>>{{0, 4}}));
  // A count stream starts with the first change: there is no leading 0 from the moment of
  // subscribing.
  EXPECT_EQ(counts.Values(), (std::vector<int>{1}));
  EXPECT_TRUE(adds.Completed());
  EXPECT_TRUE(counts.Completed());
  EXPECT_EQ(numbers.Count(), 2);
}

}  // namespace
}  // namespace rx
