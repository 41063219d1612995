// The trigger-entry stream: every entry into a trigger on the object's colliders, until disposed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/Disposable.h"
#include "platform/rx/TriggerEnters.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace rx {
namespace {

class TriggerEnters : public engine::physicstest::PhysicsFixture {};

TEST_F(TriggerEnters, EachEntryOnTheObjectsCollidersUntilDisposed) {
  engine::BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  // A second collider of the same object, farther along.
  auto* far = zone->gameObject()->AddComponent<engine::BoxCollider>();
  far->isTrigger = true;
  far->SetCenter({10, 0, 0});
  engine::BoxCollider* car = Box("car", {5, 0, 0});
  std::vector<std::string> seen;
  Disposable listening = OnTriggerEnterAsObservable(zone).Subscribe(
      [&](const engine::Ref<engine::Collider>& other) { seen.push_back(other->name()); });
  Step();
  car->transform()->SetPosition({0.5f, 0, 0});
  Step();
  car->transform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"car", "car"}));
  listening.Dispose();
  car->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace rx
