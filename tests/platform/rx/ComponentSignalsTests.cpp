// TakeUntilDisable and TakeUntilDestroy: completion on deactivation and destruction, streams started on objects
// already gone, the one hidden trigger per object, and components destroyed without their object.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace rx {
namespace {

using engine::GameObject;

// An empty behaviour is enough: the operators under test need a component to hang on to, not
// anything it does.
class View : public engine::Behaviour {};

// The members the cases use are public because the case functions reach them through a plain
// reference to this fixture.
class ComponentSignals : public testkit::EngineFixture {
 public:
  /// A fresh view on a child object, for each case.
  void Build() {
    // The view sits on a child so that a case can act on the object itself or on its parent.
    // Calling this again points all three members at new objects, so no case starts with a view
    // that an earlier one disabled or destroyed.
    parent = GameObject::Create("parent");
    object = GameObject::Create("view", parent->transform());
    view = object->AddComponent<View>();
  }
  GameObject* parent = nullptr;
  GameObject* object = nullptr;
  View* view = nullptr;

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Build();
  }
};

TEST_F(ComponentSignals, StreamsEndWithTheirObject) {
  struct Case {
    const char* name;
    std::function<void(ComponentSignals&)> act;
    bool expectedDisableEnded;
    bool expectedDestroyEnded;
  };
  // The two flags differ on purpose: deactivation ends only TakeUntilDisable, destruction ends
  // both, and disabling the view alone ends neither, since the object stays active.
  std::vector<Case> cases = {
      {"object deactivated", [](auto& t) { t.object->SetActive(false); }, true, false},
      {"parent deactivated", [](auto& t) { t.parent->SetActive(false); }, true, false},
      {"object destroyed", [](auto& t) { engine::Object::Destroy(t.object); }, true, true},
      {"parent destroyed", [](auto& t) { engine::Object::Destroy(t.parent); }, true, true},
      {"view disabled alone: not the object", [](auto& t) { t.view->SetEnabled(false); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Subject<int> source;
    testkit::Recorder<int> untilDisable(source.AsObservable().TakeUntilDisable(view));
    testkit::Recorder<int> untilDestroy(source.AsObservable().TakeUntilDestroy(view));
    // The value sent before the action must reach both recorders, which shows that the streams
    // were alive. The 2 sent afterwards reaches just those the action did not end.
    source.OnNext(1);
    c.act(*this);
    Step();  // destruction happens at the end of the frame
    source.OnNext(2);
    EXPECT_EQ(untilDisable.Completed(), c.expectedDisableEnded);
    EXPECT_EQ(untilDestroy.Completed(), c.expectedDestroyEnded);
    // An ended stream has heard {1}, a surviving one {1, 2}. This catches a stream that reports
    // completion but still passes values on.
    EXPECT_EQ(untilDisable.Values(), (c.expectedDisableEnded ? std::vector<int>{1} : std::vector<int>{1, 2}));
    EXPECT_EQ(untilDestroy.Values(), (c.expectedDestroyEnded ? std::vector<int>{1} : std::vector<int>{1, 2}));
    // The source keeps an observer as long as either stream lives. With the object deactivated,
    // TakeUntilDestroy is still subscribed, so this expects true; it turns false once both have
    // ended and let go.
    EXPECT_EQ(source.HasObservers(), !(c.expectedDisableEnded && c.expectedDestroyEnded));
  }
}

TEST_F(ComponentSignals, ObjectGoneAlreadyEndsTheStreamInsideSubscribe) {
  struct Case {
    const char* name;
    std::function<void(ComponentSignals&)> before;
    bool expectedDisableEnded;
    bool expectedDestroyEnded;
  };
  // The last row asks for destruction without letting the frame finish. The object is still there
  // at that point, yet both streams must already treat it as gone.
  std::vector<Case> cases = {
      {"inactive", [](auto& t) { t.object->SetActive(false); }, true, false},
      {"under an inactive parent", [](auto& t) { t.parent->SetActive(false); }, true, false},
      {"destroy requested this frame", [](auto& t) { engine::Object::Destroy(t.object); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Subject<int> source;
    // The action comes before the subscriptions and no frame is stepped afterwards, so a
    // completion seen below can only have come from inside Subscribe.
    c.before(*this);
    testkit::Recorder<int> untilDisable(source.AsObservable().TakeUntilDisable(view));
    testkit::Recorder<int> untilDestroy(source.AsObservable().TakeUntilDestroy(view));
    EXPECT_EQ(untilDisable.Completed(), c.expectedDisableEnded);
    EXPECT_EQ(untilDestroy.Completed(), c.expectedDestroyEnded);
  }
}

TEST_F(ComponentSignals, InactiveObjectDestroyedWithoutEverWakingStillEndsTheStream) {
  Subject<int> source;
  // Deactivating first means that whatever the subscription adds to the object is added while it
  // is inactive. An ending that depended on that part having woken would be missed here.
  object->SetActive(false);
  testkit::Recorder<int> untilDestroy(source.AsObservable().TakeUntilDestroy(view));
  Step();
  // Being inactive is not being destroyed, so a whole frame passes without ending the stream; only
  // the destruction below does.
  EXPECT_FALSE(untilDestroy.Completed());
  engine::Object::Destroy(object);
  Step();
  EXPECT_TRUE(untilDestroy.Completed());
  EXPECT_FALSE(source.HasObservers());
}

TEST_F(ComponentSignals, OneHiddenTriggerPerObject) {
  Subject<int> source;
  // The count is taken before the first subscription. Three subscriptions through two different
  // operators may then add one component between them, so the trigger has to be found and reused.
  std::size_t before = object->components().size();
  testkit::Recorder<int> a(source.AsObservable().TakeUntilDisable(view));
  testkit::Recorder<int> b(source.AsObservable().TakeUntilDestroy(view));
  testkit::Recorder<int> c(source.AsObservable().TakeUntilDestroy(view));
  EXPECT_EQ(object->components().size(), before + 1);
}

TEST_F(ComponentSignals, ComponentDestroyedWithoutItsObjectEndsAtTheNextValue) {
  Subject<int> source;
  std::vector<int> heard;
  bool completed = false;
  Disposable subscription = source.AsObservable().TakeUntilDestroy(view).Subscribe([&](int v) { heard.push_back(v); },
                                                                                   {}, [&] { completed = true; });
  source.OnNext(1);
  // Only the component is destroyed and its object lives on, so the object's own destruction
  // cannot end this stream. The missing view is noticed when the next value arrives.
  engine::Object::Destroy(view);
  Step();
  source.OnNext(2);  // the view is gone: this must not reach a handler that would use it
  // The 2 is swallowed and turned into a completion, which also releases the source.
  EXPECT_EQ(heard, (std::vector<int>{1}));
  EXPECT_TRUE(completed);
  EXPECT_FALSE(source.HasObservers());
}

TEST_F(ComponentSignals, MissingComponentIsLoggedAndEndsAtOnce) {
  Subject<int> source;
  // With a null component there is nothing to watch, so the stream completes during the
  // subscription, before the source has sent anything.
  testkit::Recorder<int> seen(source.AsObservable().TakeUntilDestroy(nullptr));
  EXPECT_TRUE(seen.Completed());
  // The whole list is compared, so the message must be logged exactly once with no other problem
  // beside it.
  EXPECT_EQ(log().Problems(),
            (std::vector<std::string>{"RX: TakeUntilDestroy needs a component; the stream ends at once"}));
}

}  // namespace
}  // namespace rx
