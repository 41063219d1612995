// The start delay by distance from the top-right item, the centred row and the spawner that keeps items apart and
// lays its box out from the interface.
#include <gtest/gtest.h>

#include "game/puzzle/BoardHelpers.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using engine::Vector3;
using BoardHelpersTest = testkit::EngineFixture;

TEST_F(BoardHelpersTest, TheStartDelayGrowsASecondPerTwentyUnitsFromTheTopRightItem) {
  // Without a built board the top-right item stands at the origin.
  auto& delay = *engine::GameObject::Create("Item")->AddComponent<ParameterScriptFloatMobrix>();
  // The delay is this base plus the distance divided by 20, so a non-zero base shows that the two
  // are added.
  delay.startDelay = 0.5f;
  struct Case {
    Vector3 position;
    int index;
    float expected;
  };
  // (12, 0, 16) lies 20 units from the origin, so 0.5 + 20 / 20 = 1.5, and 40 units give 0.5 + 2 =
  // 2.5. The last case repeats the second position with index 1, which yields 0 without even the
  // base delay.
  const Case cases[] = {{{0, 0, 0}, 0, 0.5f}, {{12, 0, 16}, 0, 1.5f}, {{-40, 0, 0}, 0, 2.5f}, {{12, 0, 16}, 1, 0.0f}};
  for (const Case& c : cases) {
    delay.transform()->SetPosition(c.position);
    EXPECT_FLOAT_EQ(delay.GetValue(c.index), c.expected) << c.position.x << " index " << c.index;
  }
}

TEST_F(BoardHelpersTest, TargetsAreArrangedInARowCentredOnTheOrigin) {
  auto& arrange = *engine::GameObject::Create("Row")->AddComponent<ArrangeScript>();
  arrange.gap = 2.0f;
  for (int i = 0; i < 3; ++i)
    arrange.targets.emplace_back(engine::GameObject::Create("T", arrange.transform())->transform());
  // One target is pushed off the row on all three axes, so the check below also proves that y and
  // z are overwritten.
  arrange.targets[1]->SetLocalPosition({5, 5, 5});
  arrange.Arrange();
  // With three targets and a gap of 2 the middle index is 1, so x is (i - 1) * 2.
  const float xs[] = {-2.0f, 0.0f, 2.0f};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(arrange.targets[static_cast<std::size_t>(i)]->localPosition(), Vector3(xs[i], 0, 0));
}

TEST_F(BoardHelpersTest, SpawnedItemsStayInTheBoxAndApartWhileThereIsRoom) {
  auto& spawner = *engine::GameObject::Create("Spawner")->AddComponent<ItemSpawner>();
  spawner.from = engine::GameObject::Create("From")->transform();
  spawner.to = engine::GameObject::Create("To")->transform();
  spawner.from->SetPosition({0, 0, 0});
  spawner.to->SetPosition({20, 0, 20});
  spawner.minDistanceSpawn = 3.0f;
  // A fixed seed makes the random placements the same on every run.
  engine::Random::InitState(7);
  std::vector<Vector3> placed;
  // Ten items fit for certain: nine circles of radius 3 cover at most about 254 of the box's 400
  // square units, so the tenth still has a free spot.
  for (int i = 0; i < 10; ++i) {
    auto* item = engine::GameObject::Create("Item")->transform();
    spawner.Arrange(*item);
    placed.push_back(item->position());
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].x, 0.0f);
    EXPECT_LE(placed[i].z, 20.0f);
    // Both corners have y = 0, so the box is flat and items stay on that plane.
    EXPECT_FLOAT_EQ(placed[i].y, 0.0f);
    // Starting j below i compares each pair once and never an item with itself.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(Vector3::Distance(placed[i], placed[j]), 3.0f) << i << " crowds " << j;
  }
  // Arrange records each spot it hands out, and later calls keep their distance from those records
  // until Clear drops them.
  EXPECT_EQ(spawner.usedPosition.size(), 10u);
  spawner.Clear();
  EXPECT_TRUE(spawner.usedPosition.empty());
}

TEST_F(BoardHelpersTest, ClearingLaysTheBoxCornersOutWhereTheirInterfaceElementsStandOnTheFlaggedAxes) {
  auto& spawner = *engine::GameObject::Create("Spawner")->AddComponent<ItemSpawner>();
  spawner.to = engine::GameObject::Create("To")->transform();
  spawner.to->SetPosition({20, 0, 20});
  spawner.from = engine::GameObject::Create("From")->transform();
  spawner.from->SetPosition({1, 1, 1});
  // Builds an interface element at a given point and a component that copies that point to the
  // target, on the axes set to true only.
  const auto copier = [](engine::Transform* target, Vector3 at, tovan::Bool3 axes) {
    engine::ui::RectTransform* element = engine::ui::RectTransform::Create("Corner");
    element->SetPosition(at);
    auto* copy = engine::GameObject::Create("Copier")->AddComponent<tovan::CanvasPositionCopyToWorld>();
    copy->rectTransform = engine::Ref<engine::ui::RectTransform>(element);
    copy->copyTo = engine::Ref<engine::Transform>(target);
    copy->copy = axes;
    return copy;
  };
  spawner.copies = {
      engine::Ref<tovan::CanvasPositionCopyToWorld>(copier(spawner.to.Get(), {5, 6, 7}, {true, true, false})),
      engine::Ref<tovan::CanvasPositionCopyToWorld>(copier(spawner.from.Get(), {9, 9, 9}, {true, true, true}))};
  // Only the second copier gets a camera. It is left at its defaults, which the test relies on
  // being a perspective view.
  spawner.copies[1]->persispectiveCam =
      engine::Ref<engine::Camera>(engine::GameObject::Create("Camera")->AddComponent<engine::Camera>());
  spawner.usedPosition = {{1, 2, 3}};

  spawner.Clear();
  EXPECT_TRUE(spawner.usedPosition.empty());
  // x and y come from the element at (5, 6, 7), while z keeps the corner's own 20 because its flag
  // is false.
  EXPECT_EQ(spawner.to->position(), Vector3(5, 6, 20));
  EXPECT_EQ(spawner.from->position(), Vector3(1, 1, 1)) << "a perspective view is refused";
  // A single message is expected: the refused copier reports itself and the one without a camera
  // logs nothing.
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"not handler"});
}

}  // namespace
}  // namespace Mobrix
