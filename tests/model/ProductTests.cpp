// Product: copies never change their source, Multiple rounds toward zero in single precision, the claimed kind
// test, and the comma-separated text form in both directions.
#include <climits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/Product.h"
#include "model/TovanSerializationExtensions2.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using ProductTextTest = testkit::EngineFixture;

// Builds small Product values and checks them by equality, by their amount and by their text
// forms. The constructor takes kind, amount, index, parameter and parameter2, and the list text
// keeps that order. Writing and reading are first checked as a pair. The last test then feeds the
// reader odd texts and runs on the engine fixture, because it also counts logged errors.
TEST(Product, CopiesLeaveTheSourceAlone) {
  const Product source(Quantity::Item, 3, 2, 7, 8);
  EXPECT_EQ(source.AlterAmount(9), Product(Quantity::Item, 9, 2, 7, 8));
  EXPECT_EQ(source.ReverseQuantity(), Product(Quantity::Item, -3, 2, 7, 8));
  // The cast compares the result as a plain Product; a kind that is not random must come back with
  // equal fields.
  EXPECT_EQ(static_cast<const Product&>(source.ConvertRandom()), source);
  EXPECT_EQ(source, Product(Quantity::Item, 3, 2, 7, 8));
  EXPECT_EQ(Product::Free(), Product(Quantity::Free, 0, 0, 0, 0));
  EXPECT_EQ(Product(), Product(Quantity::Gold, 0));
}

TEST(Product, MultipleRoundsTowardZero) {
  struct Case {
    int amount;
    float factor;
    int expected;
  };
  // -3 x 1.5 is -4.5 and gives -4, where flooring would give -5. 7 x 0.5 is 3.5 and gives 3, so
  // nothing is rounded to nearest. The last row saturates instead of overflowing.
  const Case cases[] = {{3, 1.5f, 4}, {-3, 1.5f, -4}, {7, 0.5f, 3}, {10, 0.1f, 1}, {INT_MAX, 2.0f, INT_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(Product(Quantity::Gold, c.amount).Multiple(c.factor).amount, c.expected) << c.amount << "x" << c.factor;
  }
  EXPECT_EQ(Product(Quantity::Gold, 3).Multiple(4).amount, 12);
  EXPECT_EQ(Product(Quantity::Gold, INT_MAX).Multiple(2).amount, INT_MAX);
  // -INT_MIN does not fit in an int, so the reversed amount stops at INT_MAX.
  EXPECT_EQ(Product(Quantity::Gold, INT_MIN).ReverseQuantity().amount, INT_MAX);
}

TEST(Product, VirtualItemsByKind) {
  EXPECT_TRUE(ClaimedProduct(Quantity::Item, 1).IsVirtualItem());
  EXPECT_TRUE(ClaimedProduct(Quantity::None, 1).IsVirtualItem());
  EXPECT_FALSE(ClaimedProduct(Quantity::Subscription, 1).IsVirtualItem());
  EXPECT_FALSE(ClaimedProduct(Quantity::TutorialSkip, 1).IsVirtualItem());
  // Kinds without a rule throw; they do not count as "not virtual".
  EXPECT_THROW(ClaimedProduct(Quantity::CustomTimeTick, 1).IsVirtualItem(), std::out_of_range);
  EXPECT_THROW(ClaimedProduct(Quantity::Random, 1).IsVirtualItem(), std::out_of_range);
}

TEST(Product, StoredAsItsFieldsInOrder) {
  const Product product(Quantity::Diamond, 5, 1, 2, 3);
  // The index is the third constructor argument but is stored last.
  EXPECT_EQ(engine::ToJsonText(product), R"({"quantity":1,"amount":5,"parameter":2,"parameter2":3,"index":1})");
}

TEST(ProductText, RoundTrip) {
  const std::vector<Product> products{Product(Quantity::Gold, 100), Product(Quantity::Item, 3, 2, 0, 0),
                                      Product(Quantity::None, -7, -1, 5, -6)};
  const std::string text = TovanSerializationExtensions2::ListProductToString(products);
  // Nothing marks where one product ends: the reader has to count off five numbers at a time.
  EXPECT_EQ(text, "0,100,0,0,0,6,3,2,0,0,-1,-7,-1,5,-6");
  EXPECT_EQ(TovanSerializationExtensions2::ListProductFromString(text), products);
  EXPECT_EQ(TovanSerializationExtensions2::ListProductToString({}), "");
}

TEST_F(ProductTextTest, ReadingEdges) {
  using TovanSerializationExtensions2::ListProductFromString;
  // The sixth number starts a second product that is never completed; it is dropped without a log
  // entry.
  EXPECT_EQ(ListProductFromString("0,100,0,0,0,6"), (std::vector<Product>{Product(Quantity::Gold, 100)}));
  EXPECT_EQ(ListProductFromString(""), std::vector<Product>{});
  EXPECT_EQ(ListProductFromString(" 1 , 2,3,4,+5"), (std::vector<Product>{Product(Quantity::Diamond, 2, 3, 4, 5)}));
  EXPECT_TRUE(log().Problems().empty());

  // An empty field, a non-number and INT_MAX + 1 each reject the whole text and log one error.
  EXPECT_EQ(ListProductFromString("0,,0,0,0"), std::nullopt);
  EXPECT_EQ(ListProductFromString("0,1,x,0,0"), std::nullopt);
  EXPECT_EQ(ListProductFromString("0,2147483648,0,0,0"), std::nullopt);
  EXPECT_EQ(log().Count(engine::LogType::Error), 3);
}

}  // namespace
}  // namespace tovan
