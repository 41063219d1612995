// Trigger entries: told at the next physics phase, once per entry, to both sides, in creation order, safely.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

// Moves or switches colliders, runs the physics phase, and compares the text the listeners wrote
// with the exact order expected. Listeners are called from the step and not from the move, so each
// test changes the scene, steps, and then looks at `seen`. The first step after setting up fixes
// which colliders already overlap, and later ones report what has newly come in.
class Triggers : public physicstest::PhysicsFixture {
 protected:
  /// Records "listener<-entering" for every entry `collider` is told about.
  void Listen(Collider* collider) {
    // Writes the listener's name first and the entering collider's second. The collider is
    // captured as a pointer, which stays good for as long as the collider that holds the listener.
    collider->AddTriggerEnterListener(
        [this, collider](Collider& other) { seen.push_back(collider->name() + "<-" + other.name()); });
  }

  std::vector<std::string> seen;
};

TEST_F(Triggers, EntryIsToldAtTheNextPhysicsPhaseOncePerEntryToBothSides) {
  BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  BoxCollider* car = Box("car", {5, 0, 0});
  Listen(zone);
  Listen(car);
  Step();
  EXPECT_TRUE(seen.empty());

  // The car now spans x from 0.7 to 1.7 and the zone ends at 1, so they overlap by 0.3.
  car->transform()->SetPosition({1.2f, 0, 0});
  EXPECT_TRUE(seen.empty()) << "never inside the move";
  Step();
  // The trigger is told first, then the collider that entered it, even though the car is no
  // trigger itself.
  EXPECT_EQ(seen, (std::vector<std::string>{"zone<-car", "car<-zone"}));
  RunFrames(3);
  EXPECT_EQ(seen.size(), 2u) << "staying inside is no new entry";

  car->transform()->SetPosition({5, 0, 0});
  // This step is needed for the physics phase to find the car outside; the return can then count
  // as a second entry.
  Step();
  car->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(seen.size(), 4u) << "leaving and coming back is a new entry";
}

TEST_F(Triggers, EntriesOfOneFrameComeInCreationOrder) {
  // Made first although its name sorts last, so sorting by name would give a different result from
  // creation order.
  BoxCollider* second = Box("b-zone", {10, 0, 0});
  BoxCollider* first = Box("a-zone", {0, 0, 0});
  first->isTrigger = second->isTrigger = true;
  BoxCollider* walker = Box("walker", {5, 0, 0});
  BoxCollider* car = Box("car", {5, 0, 5});
  for (Collider* c : {static_cast<Collider*>(second), static_cast<Collider*>(first)}) Listen(c);
  Step();
  // The three moves are made in the reverse of creation order, so an order taken from the moves
  // would fail the check below.
  car->transform()->SetPosition({10, 0, 0.5f});
  walker->transform()->SetPosition({10, 0, -0.5f});
  first->transform()->SetPosition({10, 0, 0.2f});
  Step();
  // b-zone was made before a-zone; within a trigger, the others in the order made; two triggers meet once, and
  // each entry is told to both sides before the next.
  EXPECT_EQ(seen, (std::vector<std::string>{"b-zone<-a-zone", "a-zone<-b-zone", "b-zone<-walker", "b-zone<-car",
                                            "a-zone<-walker", "a-zone<-car"}));
}

TEST_F(Triggers, WhicheverSideMovesAnEntryIsToldOnceAndAStillSceneTellsNothing) {
  // "a" is made first; the mover goes in, shuffles about inside, then everything stands still.
  struct Case {
    bool aTrigger, bTrigger, aMoves;
    // The first line comes from the trigger's side. When both are triggers it comes from "a", the
    // one made first, whichever of them moved.
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {true, false, false, {"a<-b", "b<-a"}}, {true, false, true, {"a<-b", "b<-a"}},
      {false, true, false, {"b<-a", "a<-b"}}, {true, true, false, {"a<-b", "b<-a"}},
      {true, true, true, {"a<-b", "b<-a"}},
  };
  for (const Case& c : cases) {
    seen.clear();
    BoxCollider* a = Box("a", {0, 0, 0}, {2, 2, 2});
    BoxCollider* b = Box("b", {6, 0, 0});
    a->isTrigger = c.aTrigger;
    b->isTrigger = c.bTrigger;
    Listen(a);
    Listen(b);
    Step();
    Transform* mover = (c.aMoves ? a : b)->transform();
    // Either move brings a real overlap: `a` at 5.5 reaches x = 6.5 over `b`'s near side at 5.5,
    // and `b` at 0.5 lies within `a`.
    mover->SetPosition(c.aMoves ? Vector3(5.5f, 0, 0) : Vector3(0.5f, 0, 0));
    Step();
    // A small move that keeps the overlap, followed by still frames; neither may be told as a new
    // entry.
    mover->SetPosition(mover->position() + Vector3(0, 0, 0.3f));
    RunFrames(3);
    EXPECT_EQ(seen, c.told) << c.aTrigger << c.bTrigger << c.aMoves;
    // Both are destroyed so that the next pair, made at the same places, meets nothing left over.
    Object::DestroyImmediate(a->gameObject());
    Object::DestroyImmediate(b->gameObject());
  }
}

TEST_F(Triggers, OnlyCollidersInPlayOfDifferentBodiesTakePart) {
  BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  Listen(zone);
  // A body's own colliders, on its object or its children, never trigger each other.
  zone->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* sameObject = zone->gameObject()->AddComponent<BoxCollider>();
  (void)sameObject;
  GameObject* child = GameObject::Create("child", zone->transform());
  child->AddComponent<BoxCollider>();
  BoxCollider* off = Box("off", {0, 0, 0});
  // It lies inside the zone from the start, so once enabled it enters without having moved.
  off->SetEnabled(false);
  Step();
  EXPECT_TRUE(seen.empty());

  off->SetEnabled(true);
  Step();
  EXPECT_EQ(seen, std::vector<std::string>{"zone<-off"});

  zone->SetEnabled(false);
  BoxCollider* late = Box("late", {0, 0, 0});
  (void)late;
  // The step with the zone off is what ends its overlaps. After it, `off` counts as new again and
  // is told a second time, along with `late`.
  Step();
  zone->SetEnabled(true);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"zone<-off", "zone<-off", "zone<-late"}))
      << "switching a trigger off ends its overlaps; back on, everything inside enters again";
}

TEST_F(Triggers, ListenersMayDestroyCollidersAndRemoveListenersWhileBeingTold) {
  BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  BoxCollider* doomed = Box("doomed", {0, 0, 0});
  BoxCollider* next = Box("next", {0, 0, 0.5f});
  // Declared before the listener because the lambda captures it by reference. It gets its value
  // when the listener is added and is read later, when the listener runs.
  std::uint64_t once = 0;
  once = zone->AddTriggerEnterListener([&](Collider& other) {
    seen.push_back("once<-" + other.name());
    // Removes the listener during its own call. The zone's second listener must still be told
    // about this same entry.
    zone->RemoveTriggerEnterListener(once);
  });
  zone->AddTriggerEnterListener([&](Collider& other) {
    seen.push_back("zone<-" + other.name());
    // Destroys the entering collider in the middle of the round; the entry for `next` must still
    // follow.
    if (&other == doomed) Object::DestroyImmediate(doomed->gameObject());
  });
  Listen(next);
  // Added after the recording listener, so "next<-zone" is written before this one throws.
  next->AddTriggerEnterListener([](Collider&) { throw std::out_of_range("listener failed"); });
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"once<-doomed", "zone<-doomed", "zone<-next", "next<-zone"}));
  EXPECT_EQ(log().Count("listener failed"), 1) << "a failing listener is logged and the frame goes on";
}

}  // namespace
}  // namespace engine
