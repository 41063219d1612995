// The view that pushes a value to its bindings when a chosen game main event arrives on the bus.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "binding/events/TriggerIndexOnEvent.h"
#include "binding/sources/NamedProperties.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "widgets/bindable/BaseIndexPropertySource.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace triggertest {

using tovan::SubjectController;

using TriggerOnEvent = testkit::EngineFixture;

/// Keeps the last value it was given.
class LastValue : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(LastValue, tovan::IndexBindingScript)
  std::vector<int> shown;
  void OnValueChanged(int computedValue) override {
    IndexBindingScript::OnValueChanged(computedValue);
    // Values are appended, not overwritten, so a test can check how many pushes arrived and in
    // what order; an empty vector means nothing was pushed.
    shown.push_back(computedValue);
  }
};

// Starts at 12 rather than 0, so a 12 in the binding can only have come through this source.
class FixedSource : public tovan::BaseIndexPropertySource {
 public:
  TOVAN_TYPE(FixedSource, tovan::BaseIndexPropertySource)
  rx::IntReactiveProperty value{12};
  rx::IntReactiveProperty* Property() override { return &value; }
};

// Non-owning pointers to three components of one GameObject; they must not be used once that
// object is destroyed.
struct Trigger {
  tovan::TriggerIndexOnEvent* trigger = nullptr;
  LastValue* binding = nullptr;
  FixedSource* source = nullptr;
};

// Builds the trigger with its binding and source on one object. The construction scope lasts until
// the return, so the fields are all set while it is still open.
Trigger MakeTrigger(std::vector<tovan::GameMainEvent> onEvents, bool onlyWhenActive) {
  Trigger t;
  engine::ConstructionScope scope;
  engine::GameObject* object = engine::GameObject::Create("Trigger");
  t.trigger = object->AddComponent<tovan::TriggerIndexOnEvent>();
  t.binding = object->AddComponent<LastValue>();
  t.source = object->AddComponent<FixedSource>();
  t.trigger->onEvents = std::move(onEvents);
  t.trigger->onlyWhenActiveInHierarchy = onlyWhenActive;
  t.trigger->bindings = {t.binding};
  t.trigger->source = t.source;
  return t;
}

// With Win listed before StartGame, StartGame pushes nothing, and Win then pushes the source's 12
// once.
TEST_F(TriggerOnEvent, ATriggerComparesOnlyTheFirstOfItsEvents) {
  Trigger t = MakeTrigger({tovan::GameMainEvent::Win, tovan::GameMainEvent::StartGame}, false);
  SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::StartGame);
  EXPECT_TRUE(t.binding->shown.empty());
  SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Win);
  EXPECT_EQ(t.binding->shown, (std::vector<int>{12}));
}

TEST_F(TriggerOnEvent, AnInactiveTriggerIgnoresEventsOnlyWhenAskedTo) {
  for (bool onlyWhenActive : {true, false}) {
    Trigger t = MakeTrigger({tovan::GameMainEvent::Win}, onlyWhenActive);
    // Deactivated only after the wiring is done, so the flag alone decides the outcome: no push
    // when it is true, one when it is false.
    t.trigger->gameObject()->SetActive(false);
    SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Win);
    EXPECT_EQ(t.binding->shown.size(), onlyWhenActive ? 0u : 1u) << onlyWhenActive;
    // Removes this round's trigger from the scene before the next round builds its own.
    engine::Object::DestroyImmediate(t.trigger->gameObject());
  }
}

/// Offers its declared int field by name.
class Counter : public tovan::BaseFrameworkView, public tovan::NamedPropertiesOf<Counter> {
 public:
  TOVAN_TYPE(Counter, tovan::BaseFrameworkView)
  int moves = 31;
  // The name listed here is what the lookup string "moves" has to match.
  TOVAN_RECORD(Counter, moves)
};

TEST_F(TriggerOnEvent, WithoutASourceATriggerReadsItsRetrieverItem) {
  Trigger t = MakeTrigger({tovan::GameMainEvent::Win}, false);
  // With no source set, the trigger falls back to the view and property name in source2.
  t.trigger->source = nullptr;
  t.trigger->source2.view = t.trigger->gameObject()->AddComponent<Counter>();
  t.trigger->source2.propertyName = "moves";
  SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Win);
  // Renaming between two events shows that the name is looked up at each event, not kept from the
  // first.
  t.trigger->source2.propertyName = "absent";
  SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Win);
  // An unknown name still pushes: the binding gets INT_MIN after the 31 instead of being skipped.
  EXPECT_EQ(t.binding->shown, (std::vector<int>{31, INT_MIN}));
  EXPECT_EQ(log().Count("not foundabsent inTrigger"), 1);
}

}  // namespace triggertest
