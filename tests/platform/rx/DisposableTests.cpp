// Disposables: the single handle, the group (also re-entered by its own members) and the serial slot.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "tests/support/LogCapture.h"

namespace rx {
namespace {

/// Disposables that record their names when disposed.
struct Ledger {
  // Order counts here: the tests compare the whole vector, so a name recorded twice or out of turn
  // fails them as surely as a missing one.
  std::vector<std::string> disposed;
  Disposable Make(const std::string& name) {
    // The action keeps a pointer to this ledger, so the ledger must outlive the handles it made. A
    // group disposes its members when it is destroyed, which is why the tests declare the ledger
    // before the group.
    return Disposable::Create([this, name] { disposed.push_back(name); });
  }
};

TEST(Disposable, RunsItsActionOnceForAllCopies) {
  int runs = 0;
  Disposable original = Disposable::Create([&] { ++runs; });
  Disposable copy = original;
  EXPECT_FALSE(copy.IsDisposed());
  EXPECT_EQ(copy, original);
  copy.Dispose();
  original.Dispose();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(original.IsDisposed());
}

TEST(Disposable, ActionDisposingItsOwnHandleRunsOnce) {
  int runs = 0;
  // An action can't capture the handle that Create is still building. The shared cell exists first
  // and is filled afterwards, which makes a cycle: the cell holds the handle, its action holds the
  // cell.
  auto self = std::make_shared<Disposable>();
  *self = Disposable::Create([&runs, self] {
    ++runs;
    self->Dispose();
  });
  // The call goes through a copy on the stack while the action disposes through the cell. Both
  // share one state, so the inner call must find the action already taken and do nothing.
  Disposable handle = *self;
  handle.Dispose();
  EXPECT_EQ(runs, 1);
  self.reset();  // the action, and the cycle through it, went at the first call
}

TEST(Disposable, EmptyHoldsNothing) {
  Disposable empty = Disposable::Empty();
  // A handle with nothing behind it counts as disposed from the start, and disposing it again has
  // to be harmless.
  EXPECT_TRUE(empty.IsDisposed());
  empty.Dispose();
  // Equality follows the shared state, as with the copy and its original above, so a handle with a
  // live action differs from the empty one.
  EXPECT_NE(empty, Disposable::Create([] {}));
}

TEST(CompositeDisposable, ClearDisposesAllAndStaysUsable) {
  Ledger ledger;
  CompositeDisposable group;
  group.Add(ledger.Make("a"));
  ledger.Make("b").AddTo(group);
  EXPECT_EQ(group.Count(), 2u);

  group.Clear();
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(group.Count(), 0u);
  EXPECT_FALSE(group.IsDisposed());

  Disposable later = ledger.Make("later");
  // Clear empties the group without ending it: a later member is stored and stays live, whereas
  // after Dispose it would be disposed on arrival.
  group.Add(later);
  EXPECT_EQ(group.Count(), 1u);
  EXPECT_FALSE(later.IsDisposed());
}

TEST(CompositeDisposable, AfterDisposeAdditionsAreDisposedAtOnce) {
  Ledger ledger;
  CompositeDisposable group;
  group.Add(ledger.Make("a"));
  group.Dispose();
  // A group that has ended stores nothing more. It disposes the newcomer inside Add, so the count
  // stays 0 and the caller's resource isn't leaked.
  group.Add(ledger.Make("late"));
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a", "late"}));
  EXPECT_EQ(group.Count(), 0u);
  EXPECT_TRUE(group.IsDisposed());
}

TEST(CompositeDisposable, RemoveDisposesOnlyAMember) {
  Ledger ledger;
  CompositeDisposable group;
  Disposable a = ledger.Make("a");
  group.Add(a);
  group.Add(ledger.Make("b"));
  EXPECT_TRUE(group.Remove(a));
  // The first Remove took the handle out and disposed it, so the second finds no member and
  // reports false.
  EXPECT_FALSE(group.Remove(a));
  // A handle that isn't a member is left alone. The temporary is then dropped without "stranger"
  // reaching the ledger, so letting go of the last handle doesn't run its action.
  EXPECT_FALSE(group.Remove(ledger.Make("stranger")));
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a"}));
  EXPECT_EQ(group.Count(), 1u);
}

TEST(CompositeDisposable, DestructionDisposesTheMembers) {
  Ledger ledger;
  {
    // The inner scope destroys the group before the ledger is read, with no call to Dispose or
    // Clear.
    CompositeDisposable group;
    group.Add(ledger.Make("a"));
  }
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a"}));
}

// Member "a" changes the group while the group is still disposing its list. With Clear outside and
// Dispose inside, "a" runs first, the nested Dispose marks the group as ended, "added" is disposed
// on arrival, and the outer loop then goes on to "b" and "c". That gives a, added, b, c and a
// count of 0.
TEST(CompositeDisposable, MembersReenteringTheGroupWhileItEnds) {
  struct Case {
    const char* name;
    bool outerDispose;                                  // the group ends by Dispose rather than Clear
    std::function<void(CompositeDisposable&)> reenter;  // what member "a" does to its group first
    std::vector<std::string> expectedDisposed;
    std::size_t expectedCount;
  };
  auto nothing = [](CompositeDisposable&) {};
  std::vector<Case> cases = {
      {"clear keeps what was added meanwhile", false, nothing, {"a", "b", "c"}, 1},
      {"clear inside clear", false, [](CompositeDisposable& g) { g.Clear(); }, {"a", "b", "c"}, 1},
      {"dispose inside clear", false, [](CompositeDisposable& g) { g.Dispose(); }, {"a", "added", "b", "c"}, 0},
      {"dispose ends what was added meanwhile", true, nothing, {"a", "added", "b", "c"}, 0},
      {"dispose inside dispose", true, [](CompositeDisposable& g) { g.Dispose(); }, {"a", "added", "b", "c"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger ledger;
    CompositeDisposable group;
    // Kept under a name because the action of "b" needs the handle to ask for its removal.
    Disposable third = ledger.Make("c");
    group.Add(Disposable::Create([&] {
      ledger.disposed.push_back("a");
      // The re-entrant call comes before the Add, so the addition meets the group in whatever
      // state that call left it.
      c.reenter(group);
      group.Add(ledger.Make("added"));
    }));
    group.Add(Disposable::Create([&] {
      ledger.disposed.push_back("b");
      EXPECT_FALSE(group.Remove(third));  // already out of the list, and disposed by the loop anyway
    }));
    group.Add(third);

    if (c.outerDispose) {
      group.Dispose();
    } else {
      group.Clear();
    }
    // In the cases with a count of 1, "added" is still live at this point. The group's destructor
    // disposes it after these checks.
    EXPECT_EQ(ledger.disposed, c.expectedDisposed);
    EXPECT_EQ(group.Count(), c.expectedCount);
  }
}

TEST(CompositeDisposable, DestroyedByItsOwnMember) {
  Ledger ledger;
  auto group = std::make_unique<CompositeDisposable>();
  // The destructor runs while Dispose is still on the stack. The loop must therefore work on a
  // list that doesn't die with the group, or "b" would be lost or read after being freed.
  group->Add(Disposable::Create([&] { group.reset(); }));
  group->Add(ledger.Make("b"));
  group->Dispose();
  EXPECT_EQ(group, nullptr);
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"b"}));
}

TEST(CompositeDisposable, MemberFailingToDisposeDoesNotStopTheOthers) {
  testkit::LogCapture log;
  Ledger ledger;
  CompositeDisposable group;
  // The exception must stay inside the group: Clear returns normally, the next member is still
  // disposed, and the failure shows up in the log as its type and message.
  group.Add(Disposable::Create([] { throw std::runtime_error("cannot stop"); }));
  group.Add(ledger.Make("b"));
  group.Clear();
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"b"}));
  EXPECT_EQ(log.Problems(), (std::vector<std::string>{"std.runtime_error: cannot stop"}));
}

TEST(SerialDisposable, NextOneDisposesThePrevious) {
  Ledger ledger;
  SerialDisposable slot;
  slot.Set(ledger.Make("a"));
  Disposable b = ledger.Make("b");
  slot.Set(b);
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a"}));
  EXPECT_EQ(slot.Get(), b);

  slot.Dispose();
  // A disposed slot acts like a disposed group: what is set afterwards is disposed inside Set.
  slot.Set(ledger.Make("late"));
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"a", "b", "late"}));
  EXPECT_TRUE(slot.IsDisposed());
}

// These steps hold only if Set stores the new handle before it disposes the old one. The first
// action then finds "newcomer" already in the slot, and its nested Set disposes it, leaving "from
// inside" as the current handle.
TEST(SerialDisposable, OldOneMaySetOrDisposeTheSlot) {
  Ledger ledger;
  auto slot = std::make_unique<SerialDisposable>();
  slot->Set(Disposable::Create([&] {
    ledger.disposed.push_back("first");
    slot->Set(ledger.Make("from inside"));  // replaces the newcomer, which is disposed
  }));
  slot->Set(ledger.Make("newcomer"));
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"first", "newcomer"}));

  slot->Set(Disposable::Create([&] { slot->Dispose(); }));  // disposes "from inside" on the way
  slot->Set(ledger.Make("last"));  // disposing the previous one disposes the slot, and "last" with it
  EXPECT_EQ(ledger.disposed, (std::vector<std::string>{"first", "newcomer", "from inside", "last"}));
  EXPECT_TRUE(slot->IsDisposed());
}

}  // namespace
}  // namespace rx
