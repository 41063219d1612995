// InlineFunction: calls, moves and ends of the callables it holds, small ones in place and large ones on the heap.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/InlineFunction.h"

namespace inlinefunctiontest {

using Call = engine::InlineFunction<int(int, std::unique_ptr<int>)>;

/// A small callable (a shared pointer, as a Ref is) and one past the inline room, each counting its owners.
struct Held {
  // The use count shows how many callables are alive: 1 for this member plus 1 for each callable
  // holding a copy.
  std::shared_ptr<int> owners = std::make_shared<int>(10);
  Call Small() {
    return [owners = owners](int add, std::unique_ptr<int> more) { return *owners + add + *more; };
  }
  Call Large() {
    std::array<int, 32> padding{};
    // Only the last element is set, so the result 10 + 1 + 2 + 100 = 113 shows that the padding
    // survived to its end.
    padding[31] = 100;
    return
        [owners = owners, padding](int add, std::unique_ptr<int> more) { return *owners + add + *more + padding[31]; };
  }
};

TEST(InlineFunction, CallsMovesAndEndsSmallAndLargeCallablesOnce) {
  struct Case {
    const char* name;
    // A pointer to member function lets the same steps run for both sizes.
    Call (Held::*make)();
    int expected;
  };
  for (const Case& c : {Case{"small", &Held::Small, 13}, Case{"large", &Held::Large, 113}}) {
    SCOPED_TRACE(c.name);
    Held held;
    Call first = (held.*c.make)();
    ASSERT_TRUE(first);
    EXPECT_EQ(first(1, std::make_unique<int>(2)), c.expected) << "arguments reach it, a move-only one too";
    EXPECT_EQ(held.owners.use_count(), 2);

    Call second = std::move(first);
    EXPECT_FALSE(first) << "a moved-from one is empty";
    EXPECT_EQ(held.owners.use_count(), 2) << "a move neither copies nor drops the callable";
    EXPECT_EQ(second(1, std::make_unique<int>(2)), c.expected);

    // Builds a third owner on purpose: the count is 3 until the assignment below destroys this
    // callable, and then 2 again.
    Call third = (held.*c.make)();
    third = std::move(second);
    EXPECT_EQ(held.owners.use_count(), 2) << "assignment ends the callable it replaces";
    third = nullptr;
    EXPECT_EQ(held.owners.use_count(), 1);
    EXPECT_FALSE(third);
  }
}

TEST(InlineFunction, EmptyOnesTestFalseAndThrowWhenCalled) {
  int (*none)(int, std::unique_ptr<int>) = nullptr;
  Call fromNull = none;
  Call fromEmpty = std::function<int(int, std::unique_ptr<int>)>();
  // A null function pointer and an empty std::function must both count as empty; storing them as
  // ordinary callables would make the wrapper test true. The pointers are const, so testing and
  // calling must work on const objects.
  for (const Call* empty : {&fromNull, &fromEmpty}) {
    EXPECT_FALSE(*empty);
    EXPECT_THROW((*empty)(1, nullptr), std::bad_function_call);
  }
  engine::InlineFunction<std::string()> plain = [] { return std::string("plain"); };
  EXPECT_EQ(plain(), "plain") << "a function without captures is held too";
}

}  // namespace inlinefunctiontest
