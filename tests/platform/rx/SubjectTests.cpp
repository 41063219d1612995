// Subject: delivery order, re-entrancy, subscribers coming and going mid-delivery, the end, and lifetimes.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/Subject.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/support/LogCapture.h"

namespace rx {
namespace {

/// Subscribers that write "<name><value>" to one shared log.
struct Journal {
  // The listeners capture this, so a journal has to outlive the deliveries made to them.
  std::vector<std::string> entries;
  Disposable Listen(Subject<int>& subject, const std::string& name) {
    return subject.Subscribe([this, name](int value) { entries.push_back(name + std::to_string(value)); });
  }
};

TEST(Subject, DeliversInSubscriptionOrderAndReentrantValuesAtOnce) {
  Subject<int> subject;
  Journal journal;
  Disposable a = subject.Subscribe([&](int value) {
    journal.entries.push_back("a" + std::to_string(value));
    // The test on the value ends the recursion: the nested 2 comes back to this same handler,
    // which then sends nothing more.
    if (value == 1) subject.OnNext(2);
  });
  Disposable b = journal.Listen(subject, "b");
  Disposable c = journal.Listen(subject, "c");

  subject.OnNext(1);

  // The inner value goes to everyone before the outer one reaches b and c.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"a1", "a2", "b2", "c2", "b1", "c1"}));
}

TEST(Subject, SubscriberDisposedDuringDeliveryGetsNothingMore) {
  Subject<int> subject;
  Journal journal;
  // Declared before the handler that captures it and filled in further down. The first delivery
  // disposes it before its turn comes, so it hears nothing; the second delivery disposes it again,
  // which has to be harmless.
  Disposable c;
  Disposable a = subject.Subscribe([&](int value) {
    journal.entries.push_back("a" + std::to_string(value));
    c.Dispose();
  });
  // The handler refers to the variable it is being assigned to. That works because a Subject
  // delivers nothing while subscribing, so b is set before the first call.
  Disposable b = subject.Subscribe([&](int value) {
    journal.entries.push_back("b" + std::to_string(value));
    b.Dispose();  // itself, mid-call
  });
  c = journal.Listen(subject, "c");

  subject.OnNext(1);
  subject.OnNext(2);

  EXPECT_EQ(journal.entries, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_TRUE(b.IsDisposed());
  EXPECT_TRUE(c.IsDisposed());
}

TEST(Subject, DisposingMostSubscribersKeepsTheRestInOrderAndReleasesAtOnce) {
  // Disposal order against the list's compaction: front first, back first, and every other one.
  const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {1, 3, 5, 0, 2}};
  for (const std::vector<int>& order : orders) {
    Subject<int> subject;
    Journal journal;
    std::vector<Disposable> subscriptions;
    // Each handler captures a copy of this pointer, which makes its use count a measure of how
    // many handlers are still stored.
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 6; ++i) {
      subscriptions.push_back(
          subject.Subscribe([&journal, i, held](int value) { journal.entries.push_back(std::to_string(i * value)); }));
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
      if (std::find(order.begin(), order.end(), i) == order.end()) expected.push_back(std::to_string(i * 10));
    }
    for (int index : order) subscriptions[static_cast<std::size_t>(index)].Dispose();
    subject.OnNext(10);
    EXPECT_EQ(journal.entries, expected) << "after disposing " << order.size();
    // One reference is the local one. With five of the six disposed the count must be 1 + 6 - 5 =
    // 2 straight away, not after some later delivery or cleanup.
    EXPECT_EQ(held.use_count(), static_cast<long>(1 + 6 - order.size())) << "a disposed handler's captures went";
    EXPECT_EQ(subject.HasObservers(), order.size() < 6);
  }
}

TEST(Subject, AHandlerWhoseReleaseDisposesAnotherLeavesTheListWhole) {
  Subject<int> subject;
  Journal journal;
  std::vector<Disposable> subscriptions(4);
  // The first handler's captures dispose the third subscriber when they are released.
  auto onRelease = std::shared_ptr<void>(nullptr, [&subscriptions](void*) { subscriptions[2].Dispose(); });
  subscriptions[0] = subject.Subscribe([onRelease](int) {});
  // Leaves the handler's captured copy as the sole owner, so the deleter runs when that handler is
  // released and not at the end of the test.
  onRelease.reset();
  for (std::size_t i = 1; i < 4; ++i) subscriptions[i] = journal.Listen(subject, std::to_string(i) + ":");
  // Releasing the first handler disposes the third from inside this call. The list is changed
  // again while a removal is under way, and subscribers 1 and 3 must survive in order.
  subscriptions[0].Dispose();
  subject.OnNext(7);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:7", "3:7"}));
  EXPECT_TRUE(subscriptions[2].IsDisposed());
}

// The late one joins during the delivery of 1, so the nested 2 reaches it after a and b. The outer
// 1 then goes on to b and skips it, and 3 reaches all three.
TEST(Subject, SubscriberAddedDuringDeliveryGetsOnlyLaterValues) {
  Subject<int> subject;
  Journal journal;
  Disposable late;
  Disposable a = subject.Subscribe([&](int value) {
    journal.entries.push_back("a" + std::to_string(value));
    if (value == 1) {
      late = journal.Listen(subject, "late");
      subject.OnNext(2);  // sent after the late one joined: it hears this one
    }
  });
  Disposable b = journal.Listen(subject, "b");

  subject.OnNext(1);
  subject.OnNext(3);

  EXPECT_EQ(journal.entries, (std::vector<std::string>{"a1", "a2", "b2", "late2", "b1", "a3", "b3", "late3"}));
}

TEST(Subject, EndReachesPresentAndLateSubscribersAtOnce) {
  struct Case {
    const char* name;
    bool fail;
  };
  for (const Case& c : {Case{"completion", false}, Case{"error", true}}) {
    SCOPED_TRACE(c.name);
    Subject<int> subject;
    testkit::Recorder<int> early(subject.AsObservable());
    subject.OnNext(1);
    if (c.fail) {
      subject.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    } else {
      subject.OnCompleted();
    }
    subject.OnNext(2);  // after the end: nobody hears it
    // Joining after the end brings the completion or error at once, while the earlier 1 is not
    // replayed.
    testkit::Recorder<int> late(subject.AsObservable());

    for (const auto* seen : {&early, &late}) {
      EXPECT_EQ(seen->Completed(), !c.fail);
      EXPECT_EQ(seen->Error(), c.fail ? "broken" : "");
    }
    EXPECT_EQ(early.Values(), (std::vector<int>{1}));
    EXPECT_TRUE(late.Values().empty());
    // Both recorders still exist here; it is the end that made the subject let go of its
    // subscribers.
    EXPECT_FALSE(subject.HasObservers());
  }
}

// The exception cuts the delivery of 1 short: a has already heard it, c never does. The thrower is
// gone afterwards, and 2 and 3 reach a and c as usual.
TEST(Subject, HandlerExceptionReachesTheSenderAndLeavesTheSubjectWorking) {
  Subject<int> subject;
  Journal journal;
  Disposable a = journal.Listen(subject, "a");
  Disposable thrower = subject.Subscribe([&](int value) {
    if (value == 1) {
      thrower.Dispose();  // a disposal inside the failing delivery is still swept
      throw std::runtime_error("handler failed");
    }
  });
  Disposable c = journal.Listen(subject, "c");

  EXPECT_THROW(subject.OnNext(1), std::runtime_error);
  subject.OnNext(2);
  subject.OnNext(3);

  EXPECT_EQ(journal.entries, (std::vector<std::string>{"a1", "a2", "c2", "a3", "c3"}));
}

// Unlike completion, disposal is silent: the present subscriber is dropped without an end, a later
// OnCompleted is ignored, and a late subscriber is not told of one either.
TEST(Subject, DisposeDropsEveryoneWithoutTelling) {
  Subject<int> subject;
  testkit::Recorder<int> seen(subject.AsObservable());
  EXPECT_TRUE(subject.HasObservers());
  subject.Dispose();
  subject.OnNext(1);
  subject.OnCompleted();
  testkit::Recorder<int> late(subject.AsObservable());

  EXPECT_FALSE(subject.HasObservers());
  EXPECT_TRUE(seen.Values().empty());
  EXPECT_FALSE(seen.Completed());
  EXPECT_FALSE(late.Completed());
}

TEST(Subject, SubscriptionOutlivesTheSubject) {
  Disposable subscription;
  Observable<int> stream;
  {
    Subject<int> subject;
    subscription = subject.Subscribe([](int) {});
    // The stream does not keep the subject alive. Subscribing to it later gives neither a value
    // nor a completion.
    stream = subject.AsObservable();
  }
  subscription.Dispose();  // the subject is gone: only a weak link is left
  testkit::Recorder<int> late(stream);
  EXPECT_TRUE(late.Values().empty());
  EXPECT_FALSE(late.Completed());
}

TEST(Subject, DestroyedByItsOwnHandlerMidDelivery) {
  auto subject = std::make_unique<Subject<int>>();
  std::vector<std::string> heard;
  Disposable a = subject->Subscribe([&](int) {
    heard.push_back("a");
    // Destroys the subject while its OnNext is still running, so the delivery must not depend on
    // the subject object once a handler has returned. The remaining subscriber, b, is skipped.
    subject.reset();
  });
  Disposable b = subject->Subscribe([&](int) { heard.push_back("b"); });

  subject->OnNext(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
  // Disposing a subscription whose subject went away in the middle of a delivery has to work as
  // well.
  b.Dispose();
}

// The recorder subscribed through the original hears what is sent through the new object: the
// subscriber list moves along with the subject.
TEST(Subject, MoveKeepsTheSubscribers) {
  Subject<int> original;
  testkit::Recorder<int> seen(original.AsObservable());
  Subject<int> moved(std::move(original));
  moved.OnNext(7);
  EXPECT_EQ(seen.Values(), (std::vector<int>{7}));
  EXPECT_TRUE(moved.HasObservers());
}

TEST(Subject, ErrorWithoutHandlerIsLogged) {
  // In place before the error is sent, so that the report is captured.
  testkit::LogCapture log;
  Subject<int> subject;
  // Passes a value handler and none for errors, which is the case where the error goes to the log
  // instead of being lost.
  Disposable subscription = subject.Subscribe([](int) {});
  subject.OnError(std::make_exception_ptr(std::runtime_error("nobody handles this")));
  // The entry names the exception's type, with a dot where C++ writes two colons, followed by its
  // message.
  EXPECT_EQ(log.Problems(), (std::vector<std::string>{"std.runtime_error: nobody handles this"}));
}

}  // namespace
}  // namespace rx
