// CollectionExtensions, CollectionUtils and MyArrayExtensions: repeating level lists, distinct appends, searches,
// product merging and the small array helpers.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/CollectionExtensions.h"
#include "common/extensions/CollectionUtils.h"
#include "common/extensions/MyArrayExtensions.h"
#include "model/ProductExtensions.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using CollectionExtensionsTest = testkit::EngineFixture;

// Runs the collection helpers on short literal lists whose results can be worked out by hand. The
// level tests come first, since the looping form of IsListContains continues a list by the step
// that GetRepeatValue reports. After them come helpers that change the caller's vector, such as
// AddRangeDistinct and Merge, and helpers that return a new one, such as ArrayAdd. Only the
// AnyNull test needs the engine fixture, because it reads the log.
TEST(CollectionExtensions, LevelListsWithARepeatingTail) {
  struct Case {
    std::vector<int> list;
    int level;
    bool loop;
    bool expected;
  };
  // With looping, {3, 10} goes on in steps of 10 - 3 = 7, so 17 and 24 match and 18 does not. A
  // single entry is its own step: {5} matches 15 but not 12. {4, 4} has step 0 and must give false
  // without dividing by it. In the descending {10, 5}, 15 lies two steps of 5 above the last
  // entry. Without looping only listed values match.
  const Case cases[] = {
      {{5}, 15, true, true},
      {{5}, 12, true, false},
      {{3, 10}, 17, true, true},
      {{3, 10}, 24, true, true},
      {{3, 10}, 18, true, false},
      {{4, 4}, 8, true, false},
      {{3, 10}, 3, false, true},
      {{3, 10}, 17, false, false},
      {{}, 3, true, false},
      {{1, 5, 10, 15, 30}, 45, true, true},
      {{1, 5, 10, 15, 30}, 9, true, false},
      {{10, 5}, 15, true, true},
      {{10, 5}, 16, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TovanExtensions::IsListContains(c.list, c.level, c.loop), c.expected)
        << MyArrayExtensions::ConvertToString<int>(c.list, "list") << " level " << c.level;
  }
  EXPECT_EQ(TovanExtensions::GetRepeatValue(std::vector<int>{}), 0);
  EXPECT_EQ(TovanExtensions::GetRepeatValue(std::vector<int>{7}), 7);
  EXPECT_EQ(TovanExtensions::GetRepeatValue(std::vector<int>{3, 10}), 7);
}

TEST(CollectionUtils, DistinctAppendsAndSearches) {
  std::vector<int> list;
  // The result is true only if no value was refused. Here the first 1 is added and the second is
  // refused as its duplicate, so the call returns false although the list has changed.
  EXPECT_FALSE(CollectionUtils::AddRangeDistinct<int>(list, std::vector<int>{1, 1}));
  EXPECT_EQ(list, std::vector<int>{1});
  EXPECT_TRUE(CollectionUtils::AddRangeDistinct<int>(list, std::vector<int>{2, 3}));
  // A refused value does not stop the ones after it.
  EXPECT_FALSE(CollectionUtils::AddRangeDistinct<int>(list, std::vector<int>{2, 4}));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));

  EXPECT_EQ(CollectionUtils::IndexOf<int>(std::vector<int>{}, 1), -1);
  EXPECT_EQ(CollectionUtils::IndexOf<int>(list, 3), 2);
  // The predicate form returns the first match: index 1, which holds 2.
  EXPECT_EQ(CollectionUtils::IndexOf<int>(list, [](int v) { return v > 1; }), 1);
  // This form takes a pointer to the list, and a null pointer throws instead of counting as an
  // empty list.
  EXPECT_THROW(CollectionUtils::ContainsValue<int>(nullptr, 1), std::invalid_argument);

  // The comparer sees the element first and the searched value second.
  const CollectionUtils::Comparer<int> elementTwiceValue = [](int element, int value) { return element == 2 * value; };
  // The list is {1, 2, 3, 4}: 2 is found because element 4 is 2 * 2, while 3 would need an element
  // 6.
  EXPECT_TRUE(CollectionUtils::ContainsValue(&list, 2, elementTwiceValue));
  EXPECT_FALSE(CollectionUtils::ContainsValue(&list, 3, elementTwiceValue));
  // Element 2 equals 2 * 1, so 1 is refused. With the comparer's arguments swapped no element
  // would match and 1 would be appended.
  EXPECT_FALSE(CollectionUtils::AddDistinct(list, 1, elementTwiceValue));
}

TEST(CollectionExtensions, MergeAddsByKindAndIndex) {
  std::vector<Product> list{Product(Quantity::Gold, 10), Product(Quantity::Item, 3, 2, 0, 0)};
  const std::vector<Product> other{Product(Quantity::Gold, 5), Product(Quantity::Item, 1, 3, 0, 0),
                                   Product(Quantity::Item, 4, 3, 0, 0)};
  // Gold becomes 10 + 5 = 15 in place. Item with index 3 does not match the Item with index 2, so
  // it is appended with amount 1, and the next entry of the same index adds 4 to it. Merge
  // therefore has to search the entries it appended during the same call.
  TovanExtensions::Merge(list, other);
  EXPECT_EQ(list, (std::vector<Product>{Product(Quantity::Gold, 15), Product(Quantity::Item, 3, 2, 0, 0),
                                        Product(Quantity::Item, 5, 3, 0, 0)}));
}

TEST_F(CollectionExtensionsTest, AnyNullNamesEachGap) {
  int a = 1, b = 2;
  const std::vector<int*> full{&a, &b};
  const std::vector<int*> gaps{&a, nullptr, &b, nullptr};
  EXPECT_FALSE(TovanExtensions::AnyNull<int*>(full, "sounds"));
  EXPECT_TRUE(TovanExtensions::AnyNull<int*>(gaps, "sounds"));
  // The scan goes on after the first gap, so both positions are reported. The full list logged
  // nothing, and the element type is named without its pointer.
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"int at 1 of sounds is missing", "int at 3 of sounds is missing"}));
}

TEST(MyArrayExtensions, ArraysAndTexts) {
  const std::vector<int> list{1, 2};
  EXPECT_EQ(MyArrayExtensions::ArrayAdd<int>(list, 2), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(MyArrayExtensions::ArrayAddDistinct<int>(list, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(MyArrayExtensions::ArrayAddDistinct<int>(list, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MyArrayExtensions::ConvertToString<int>(std::vector<int>{1, 2, 3}, "N"), "N:1,2,3");
  EXPECT_EQ(MyArrayExtensions::toJoinString(std::vector<std::string>{"a", "b"}), "a,b");
  EXPECT_EQ(MyArrayExtensions::toJoinString({}), "");
  // The running total passes INT_MAX before -5 brings it back into range. Clamping after each
  // addition would give 2147483642, so only the final total may be clamped, as the next check
  // shows.
  EXPECT_EQ(MyArrayExtensions::Sum(std::vector<int>{2147483647, 1, -5}), 2147483643);
  EXPECT_EQ(MyArrayExtensions::Sum(std::vector<int>{2147483647, 1}), 2147483647);
  EXPECT_EQ(MyArrayExtensions::Sum(std::vector<int>{4, -6}), -2);
  std::vector<int> filled{1, 2, 3};
  MyArrayExtensions::Populate(filled, 9);
  EXPECT_EQ(filled, (std::vector<int>{9, 9, 9}));
  // The number is year * 1000 + day of the year: 1 February is day 32, and 31 December of a leap
  // year is day 366.
  EXPECT_EQ(MyArrayExtensions::ToEpoch(engine::DateTime(2025, 2, 1)), 2025032);
  EXPECT_EQ(MyArrayExtensions::ToEpoch(engine::DateTime(2024, 12, 31)), 2024366);
}

TEST(MyArrayExtensions, RandomTakes) {
  std::vector<int> list{1, 2, 3};
  const int taken = MyArrayExtensions::TakeOutOne(list);
  EXPECT_EQ(list.size(), 2u);
  // The three values are distinct, so a count of 0 proves that the returned element was the one
  // removed.
  EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
  const int pick = MyArrayExtensions::TakeRandom<int>(list);
  // TakeRandom leaves its pick in the list, unlike TakeOutOne.
  EXPECT_NE(std::count(list.begin(), list.end(), pick), 0);
  std::vector<int> empty;
  EXPECT_THROW(MyArrayExtensions::TakeOutOne(empty), std::out_of_range);
  EXPECT_THROW(MyArrayExtensions::TakeRandom<int>(empty), std::out_of_range);
}

}  // namespace
}  // namespace tovan
