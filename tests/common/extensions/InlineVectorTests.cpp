// InlineVector: a list that lives inside its owner until it outgrows its room, then goes on on the heap.
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/InlineVector.h"

namespace {

using tovan::InlineVector;

std::vector<std::string> Contents(std::span<const std::string> list) { return {list.begin(), list.end()}; }

TEST(InlineVector, KeepsEveryElementInOrderAcrossItsRoom) {
  // Long texts, so that a move that lost one or left it moved-from shows.
  InlineVector<std::string, 3> list;
  std::vector<std::string> expected;
  for (int i = 0; i < 7; ++i) {
    expected.push_back("a text too long for the small-string buffer " + std::to_string(i));
    list.push_back(expected.back());
    ASSERT_EQ(Contents(list), expected) << "after " << i + 1;
  }
}

TEST(InlineVector, AnElementAddedAgainAtTheEdgeOfItsRoomIsCopiedWhole) {
  InlineVector<std::string, 2> list;
  list.emplace_back("first, long enough to live on the heap of its own");
  list.emplace_back("second");
  // The third goes past the room: the argument is one of the elements that move.
  list.push_back(list[0]);
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"first, long enough to live on the heap of its own", "second",
                                                      "first, long enough to live on the heap of its own"}));
}

TEST(InlineVector, ClearEmptiesItAndItFillsAgain) {
  InlineVector<std::string, 2> list;
  for (const char* text : {"a", "b", "c"}) list.push_back(text);
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back("d");
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"d"}));
}

}  // namespace
