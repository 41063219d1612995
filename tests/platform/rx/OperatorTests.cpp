// Operators: each one over the same kind of input, errors passing through, re-entrancy, and the combinators.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/Subject.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/support/LogCapture.h"

namespace rx {
namespace {

using IntOperator = std::function<Observable<int>(const Observable<int>&)>;

bool Even(int v) { return v % 2 == 0; }

// Some rows depend on the exact input. TakeWhile gets 1, 2, 3, 1 and ends at the 3, so the last 1
// is dropped although it is below three. DistinctUntilChanged compares with the previous value
// alone, so 1, 1, 2, 2, 1 gives 1, 2, 1. ContinueWith uses the last value, so 1, 2 gives 20.
TEST(Operators, EachOverItsInput) {
  struct Case {
    const char* name;
    IntOperator apply;
    std::vector<int> input;
    bool sourceCompletes;  // after the input
    std::vector<int> expected;
    // False together with an empty expectedError means that the stream is still open when the
    // input has run out.
    bool expectedCompleted;
    std::string expectedError;
    bool sourceStillHeard;  // the operator still listens to the source at the end
  };
  // First reports an empty stream and a stream without a match with the same message.
  const std::string noValue = "RX: First found no value: the stream completed";
  // clang-format off
  std::vector<Case> cases = {
      {"Where keeps evens", [](auto& s) { return s.Where(Even); }, {1, 2, 3, 4}, false, {2, 4}, false, "", true},
      {"Select doubles", [](auto& s) { return s.Select([](int v) { return v * 2; }); }, {1, 2, 3}, false, {2, 4, 6},
       false, "", true},
      {"First", [](auto& s) { return s.First(); }, {5, 6}, false, {5}, true, "", false},
      {"First of an empty stream fails", [](auto& s) { return s.First(); }, {}, true, {}, false, noValue, false},
      {"First matching", [](auto& s) { return s.First(Even); }, {1, 3, 4, 6}, false, {4}, true, "", false},
      {"First matching of none fails", [](auto& s) { return s.First(Even); }, {1, 3}, true, {}, false, noValue, false},
      {"Take two", [](auto& s) { return s.Take(2); }, {1, 2, 3}, false, {1, 2}, true, "", false},
      {"Take zero never listens", [](auto& s) { return s.Take(0); }, {1}, false, {}, true, "", false},
      {"Take more than there is", [](auto& s) { return s.Take(5); }, {1, 2}, true, {1, 2}, true, "", false},
      {"Skip two", [](auto& s) { return s.Skip(2); }, {1, 2, 3, 4}, false, {3, 4}, false, "", true},
      {"TakeWhile below three", [](auto& s) { return s.TakeWhile([](int v) { return v < 3; }); }, {1, 2, 3, 1}, false,
       {1, 2}, true, "", false},
      {"DistinctUntilChanged", [](auto& s) { return s.DistinctUntilChanged(); }, {1, 1, 2, 2, 1}, false, {1, 2, 1},
       false, "", true},
      {"Concat after completion", [](auto& s) { return s.Concat(Return(9)); }, {1}, true, {1, 9}, true, "", false},
      {"Concat waits for the source", [](auto& s) { return s.Concat(Return(9)); }, {1}, false, {1}, false, "", true},
      {"ContinueWith the last value", [](auto& s) { return s.ContinueWith([](int v) { return Return(v * 10); }); },
       {1, 2}, true, {20}, true, "", false},
      {"ContinueWith after nothing completes", [](auto& s) { return s.ContinueWith([](int v) { return Return(v); }); },
       {}, true, {}, true, "", false},
      {"TakeUntil a signal that fired at once", [](auto& s) { return s.TakeUntil(Return(Unit{})); }, {1}, false, {},
       true, "", false},
      {"TakeUntil a silent signal", [](auto& s) { return s.TakeUntil(Never<Unit>()); }, {1, 2}, true, {1, 2}, true, "",
       false},
      {"TakeUntil ignores a signal that only completes", [](auto& s) { return s.TakeUntil(Empty<Unit>()); }, {1},
       false, {1}, false, "", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> source;
    testkit::Recorder<int> seen(c.apply(source.AsObservable()));
    for (int v : c.input) source.OnNext(v);
    // Rows that leave the source open show whether the operator ends by itself; the others show
    // what it makes of the source's end.
    if (c.sourceCompletes) source.OnCompleted();
    EXPECT_EQ(seen.Values(), c.expected);
    EXPECT_EQ(seen.Completed(), c.expectedCompleted);
    EXPECT_EQ(seen.Error(), c.expectedError);
    // An operator that has finished must drop its subscription even though the source goes on, or
    // the source would keep calling a dead chain.
    EXPECT_EQ(source.HasObservers(), c.sourceStillHeard);
  }
}

TEST(Operators, ErrorsPassThroughAndDisposingLetsGoOfTheSource) {
  struct Case {
    const char* name;
    IntOperator apply;
  };
  // The action given to DoOnCompleted fails the test if it runs, so neither an error nor a
  // disposal may be passed off as a completion.
  std::vector<Case> cases = {
      {"Where", [](auto& s) { return s.Where(Even); }},
      {"Select", [](auto& s) { return s.Select([](int v) { return v; }); }},
      {"First", [](auto& s) { return s.First(); }},
      {"Take", [](auto& s) { return s.Take(3); }},
      {"Skip", [](auto& s) { return s.Skip(1); }},
      {"TakeWhile", [](auto& s) { return s.TakeWhile(Even); }},
      {"DistinctUntilChanged", [](auto& s) { return s.DistinctUntilChanged(); }},
      {"DoOnCompleted", [](auto& s) { return s.DoOnCompleted([] { FAIL(); }); }},
      {"Concat", [](auto& s) { return s.Concat(Return(1)); }},
      {"ContinueWith", [](auto& s) { return s.ContinueWith([](int v) { return Return(v); }); }},
      {"TakeUntil", [](auto& s) { return s.TakeUntil(Never<Unit>()); }},
      {"Merge",
       [](auto& s) {
         // The silent second stream shows that one failing input is enough to end the merged
         // stream.
         return Merge(std::vector<Observable<int>>{s, Never<int>()});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> failing;
    testkit::Recorder<int> seen(c.apply(failing.AsObservable()));
    failing.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_EQ(seen.Error(), "broken");
    EXPECT_FALSE(seen.Completed());

    // A new subject, because the first one ended with its error and can't show an unsubscription
    // any more.
    Subject<int> quiet;
    testkit::Recorder<int> disposed(c.apply(quiet.AsObservable()));
    // Guards the check after the disposal, which would pass for nothing if the operator had never
    // listened.
    EXPECT_TRUE(quiet.HasObservers());
    disposed.Subscription().Dispose();
    EXPECT_FALSE(quiet.HasObservers());
  }
}

TEST(Operators, EndingOperatorsRefuseValuesSentFromTheirOwnLastHandler) {
  struct Case {
    const char* name;
    IntOperator apply;
  };
  for (const Case& c :
       {Case{"Take", [](auto& s) { return s.Take(1); }}, Case{"First", [](auto& s) { return s.First(); }},
        Case{"TakeUntil", [](auto& s) { return s.TakeUntil(Never<Unit>()).Take(1); }}}) {
    SCOPED_TRACE(c.name);
    Subject<int> source;
    std::vector<int> seen;
    Disposable subscription = c.apply(source.AsObservable()).Subscribe([&](int v) {
      seen.push_back(v);
      // Sends 2 while the operator is still handing over 1. An operator that marked itself
      // finished only after the handler returned would let 2 through, and that handler would send
      // 3, and so on without end.
      source.OnNext(v + 1);
    });
    source.OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
  }
}

TEST(Operators, SelectChangesTheTypeAndAsUnitObservableKeepsTheCount) {
  Subject<int> source;
  testkit::Recorder<std::string> text(source.AsObservable().Select([](int v) { return "#" + std::to_string(v); }));
  // A second, independent subscription to the same subject: the values are lost but there is still
  // one tick for each.
  testkit::Recorder<Unit> ticks(source.AsObservable().AsUnitObservable());
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_EQ(text.Values(), (std::vector<std::string>{"#1", "#2"}));
  EXPECT_EQ(ticks.Values().size(), 2u);
}

TEST(Operators, BufferGroupsAndHandsOverTheRestOnCompletion) {
  Subject<int> source;
  testkit::Recorder<std::vector<int>> batches(source.AsObservable().Buffer(2));
  for (int v : {1, 2, 3, 4, 5}) source.OnNext(v);
  // The 5 is held back, because a group is handed over only when it is full or the source
  // completes.
  EXPECT_EQ(batches.Values(), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
  source.OnCompleted();
  EXPECT_EQ(batches.Values(), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
  EXPECT_TRUE(batches.Completed());
}

TEST(Operators, DoOnCompletedRunsBeforeTheCompletionPassesOn) {
  Subject<int> source;
  std::vector<std::string> order;
  Disposable subscription = source.AsObservable()
                                .DoOnCompleted([&] { order.push_back("action"); })
                                .Subscribe([](int) {}, {}, [&] { order.push_back("completed"); });
  source.OnCompleted();
  // The action belongs to the chain before the observer, so it can still prepare things that the
  // completion handler relies on.
  EXPECT_EQ(order, (std::vector<std::string>{"action", "completed"}));
}

TEST(Operators, WrongCountsAreLoggedAndClamped) {
  testkit::LogCapture log;
  Subject<int> source;
  testkit::Recorder<int> taken(source.AsObservable().Take(-1));
  testkit::Recorder<int> skipped(source.AsObservable().Skip(-2));
  testkit::Recorder<std::vector<int>> batches(source.AsObservable().Buffer(0));
  // One value is enough to tell the clamped counts apart: Skip(0) lets it through and Buffer(1)
  // hands it over at once as a group of one.
  source.OnNext(1);
  EXPECT_TRUE(taken.Completed());
  EXPECT_EQ(skipped.Values(), (std::vector<int>{1}));
  EXPECT_EQ(batches.Values(), (std::vector<std::vector<int>>{{1}}));
  // The messages follow the order in which the three operators were set up above, one for each.
  EXPECT_EQ(log.Problems(), (std::vector<std::string>{"RX: Take needs a count of 0 or more, got -1; it uses 0",
                                                      "RX: Skip needs a count of 0 or more, got -2; it uses 0",
                                                      "RX: Buffer needs a count of 1 or more, got 0; it uses 1"}));
}

TEST(Operators, EmptyObservableIsLoggedNotCrashed) {
  testkit::LogCapture log;
  // Default-constructed, so there is no source behind it.
  Observable<int> unset;
  // Where accepts the empty stream without a word. The one log entry comes from Subscribe, which
  // returns a handle that is already disposed.
  Disposable subscription = unset.Where(Even).Subscribe([](int) {});
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_EQ(
      log.Problems(),
      (std::vector<std::string>{"RX: Subscribe on an empty Observable delivers nothing; assign an observable first"}));
}

TEST(Factories, ReturnEmptyNeverThrow) {
  struct Case {
    const char* name;
    Observable<int> stream;
    std::vector<int> expected;
    bool expectedCompleted;
    std::string expectedError;
  };
  std::vector<Case> cases = {
      {"Return", Return(3), {3}, true, ""},
      {"Empty", Empty<int>(), {}, true, ""},
      {"Never", Never<int>(), {}, false, ""},
      {"Throw", Throw<int>(std::make_exception_ptr(std::logic_error("no"))), {}, false, "no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing is stepped or sent afterwards: whatever these streams deliver arrives while the
    // recorder is subscribing.
    testkit::Recorder<int> seen(c.stream);
    EXPECT_EQ(seen.Values(), c.expected);
    EXPECT_EQ(seen.Completed(), c.expectedCompleted);
    EXPECT_EQ(seen.Error(), c.expectedError);
  }
}

// WhenAll sends a single Unit and completes once the last source has completed, in whatever order
// they end. With 0 and 2 done out of three nothing comes out. With 0 done and 1 failed the error
// ends it at once, although 2 is still running.
TEST(Factories, WhenAllWaitsForEveryCompletion) {
  struct Case {
    const char* name;
    int sources;
    std::vector<int> completeOrder;  // -1 fails instead
    std::size_t expectedUnits;
    bool expectedCompleted;
    bool expectedFailed;
  };
  std::vector<Case> cases = {
      {"none: at once", 0, {}, 1, true, false},
      {"all completed", 3, {2, 0, 1}, 1, true, false},
      {"one still running", 3, {0, 2}, 0, false, false},
      {"one failed", 3, {0, -1}, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Subject<int>> subjects(static_cast<std::size_t>(c.sources));
    std::vector<Observable<int>> streams;
    for (auto& subject : subjects) streams.push_back(subject.AsObservable());
    testkit::Recorder<Unit> all(WhenAll(streams));
    for (int index : c.completeOrder) {
      if (index < 0) {
        // The failing row always breaks source 1, so it needs at least two sources and must not
        // complete that one first.
        subjects[1].OnError(std::make_exception_ptr(std::runtime_error("lost")));
      } else {
        subjects[static_cast<std::size_t>(index)].OnNext(index);  // values are not what it waits for
        subjects[static_cast<std::size_t>(index)].OnCompleted();
      }
    }
    // With no sources there is nothing to wait for, so the Unit is expected at once and not a
    // stream that stays silent.
    EXPECT_EQ(all.Values().size(), c.expectedUnits);
    EXPECT_EQ(all.Completed(), c.expectedCompleted);
    EXPECT_EQ(all.Failed(), c.expectedFailed);
  }
}

TEST(Factories, WhenAllOfDifferentKinds) {
  Subject<int> numbers;
  Subject<std::string> words;
  // This form takes streams of different value types. The third has completed by the time it is
  // subscribed to, so the outcome hangs on the two subjects.
  testkit::Recorder<Unit> all(WhenAll(numbers.AsObservable(), words.AsObservable(), Return(1.5)));
  numbers.OnCompleted();
  EXPECT_FALSE(all.Completed());
  words.OnCompleted();
  EXPECT_EQ(all.Values().size(), 1u);
  EXPECT_TRUE(all.Completed());
  testkit::Recorder<Unit> none(WhenAll());
  EXPECT_TRUE(none.Completed());
}

TEST(Factories, MergeInterleavesAndCompletesWithTheLast) {
  Subject<int> a;
  Subject<int> b;
  // Return(0) delivers and completes while Merge is subscribing, so 0 comes before anything the
  // subjects send.
  testkit::Recorder<int> merged(Merge(std::vector<Observable<int>>{a.AsObservable(), b.AsObservable(), Return(0)}));
  a.OnNext(1);
  b.OnNext(2);
  a.OnCompleted();
  // The end of one source leaves the others connected, so 3 still gets through after `a` has
  // completed.
  b.OnNext(3);
  EXPECT_FALSE(merged.Completed());
  b.OnCompleted();
  EXPECT_EQ(merged.Values(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(merged.Completed());
  // With no sources Merge completes on subscription, since no later completion could ever end it.
  testkit::Recorder<int> none(Merge(std::vector<Observable<int>>{}));
  EXPECT_TRUE(none.Completed());
}

}  // namespace
}  // namespace rx
