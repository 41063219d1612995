// Ray casts that pick the nearest accepted component, and the world-to-canvas, nearest-cell and drag-direction
// conversions.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/HitView3D.h"
#include "animation/effects/RayCastExtensions.h"
#include "common/extensions/PositionExtensions.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace raycasttest {

namespace ext = tovan::TovanExtensions;

/// What the touch looks for; `pickable` is what the predicate reads.
class Pickable : public engine::Behaviour {
 public:
  TOVAN_TYPE(Pickable, engine::Behaviour)
  bool pickable = true;
};

// Sets boxes on a single line and casts along it. Both their distance and the order in which they
// are created matter, because some results depend on the order in which colliders fill the hit
// buffer.
class RayCastTest : public testkit::EngineFixture {
 protected:
  /// A unit box on the ray's line at distance `z` from the ray's origin; with a Pickable unless `plain`.
  Pickable* Box(float z, bool pickable = true, bool plain = false) {
    engine::GameObject* object = engine::GameObject::Create("box");
    object->transform()->SetPosition({0.0f, 0.0f, z});
    object->AddComponent<engine::BoxCollider>();
    // The collider is already in place, so a plain box still takes a hit but has no Pickable to
    // offer.
    if (plain) return nullptr;
    auto* target = object->AddComponent<Pickable>();
    target->pickable = pickable;
    return target;
  }
  /// From the origin along +z; a box at z is hit at distance z - 0.5.
  static engine::Ray Touch() { return engine::Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}); }
  // Reads the target without a null check, so a cast has to leave out hits that carry no Pickable
  // before it asks the predicate.
  static bool OnlyPickable(Pickable* target) { return target->pickable; }
};

TEST_F(RayCastTest, TheNearestAcceptedHitWinsWhateverTheBufferOrder) {
  // The far box is created first and so comes first in the buffer, at distance 5.0 against 3.0 for
  // the near one. That separates picking by distance from picking by position in the buffer.
  Pickable* far = Box(5.5f);
  Pickable* near = Box(3.5f);
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), ~0, OnlyPickable, 10), near);
  EXPECT_EQ(ext::RayCast3DNonAlloc<Pickable>(Touch(), ~0, OnlyPickable, 10), far) << "first in buffer order";
  EXPECT_EQ(ext::RayCast3DFirstHit<Pickable>(Touch(), OnlyPickable, 10), near);
}

TEST_F(RayCastTest, ARefusedOrPlainNearerHitDoesNotHideAFartherAcceptedOne) {
  // The hits lie at distance 8 for the accepted box, 2 for the refused one and 1 for the plain
  // one. The minimum must be taken over accepted hits only; choosing the nearest first and testing
  // it afterwards would give nothing, which is what RayCast3DFirstHit does.
  Pickable* accepted = Box(8.5f);
  Box(2.5f, false);
  Box(1.5f, true, true);
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), ~0, OnlyPickable, 10), accepted);
  EXPECT_EQ(ext::RayCast3DFirstHit<Pickable>(Touch(), OnlyPickable, 10), nullptr)
      << "the single nearest hit is refused";
}

TEST_F(RayCastTest, HitsBeyondTheBufferAreNeverSeen) {
  std::vector<Pickable*> boxes;
  // Ten boxes hit at distances 20, 22 and so on up to 38, exactly enough to fill a buffer of ten.
  for (int i = 0; i < 10; ++i) boxes.push_back(Box(20.5f + 2.0f * static_cast<float>(i)));
  Pickable* eleventh = Box(1.5f);  // the nearest of all, but the 11th collider on the ray
  // The buffer is full before the box at distance 1 is reached, so the answer is the nearest of
  // the ten that fitted.
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), ~0, OnlyPickable, 10), boxes[0]);
  // One more slot changes the answer, so the size a caller passes decides the result and not only
  // the cost.
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), ~0, OnlyPickable, 11), eleventh);
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), ~0, OnlyPickable, 40), eleventh)
      << "a buffer beyond the stack slots sees the same";
}

TEST_F(RayCastTest, TheMaskLimitsTheLayersSeen) {
  Pickable* onDefault = Box(6.5f);
  Pickable* onLayer8 = Box(2.5f);
  // The layer is changed after the collider was added, and the casts below must go by the new one.
  onLayer8->gameObject()->SetLayer(8);
  // The mask has one bit for each layer, so 1 << 0 selects layer 0, where a new object lies. The
  // empty predicate accepts any component found.
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), 1 << 0, {}, 10), onDefault);
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), 1 << 8, {}, 10), onLayer8);
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Pickable>(Touch(), 1 << 9, {}, 10), nullptr);
}

/// A board view that may stand behind a hit proxy.
class Board : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(Board, tovan::BaseFrameworkView)
  bool pickable = true;
};

TEST_F(RayCastTest, AHitOnAProxyStandsForItsParentViewAndThePredicateJudgesThatView) {
  // The proxied view has no collider of its own; its proxy lies nearer on the ray than a view hit directly.
  auto* proxied = engine::GameObject::Create("proxied")->AddComponent<Board>();
  // The proxy is hit at distance 3.0 and the directly hit view at 6.0, so the proxied view wins as
  // long as its proxy counts.
  engine::GameObject* proxy = engine::GameObject::Create("proxy", proxied->transform());
  proxy->transform()->SetPosition({0.0f, 0.0f, 3.5f});
  proxy->AddComponent<engine::BoxCollider>();
  proxy->AddComponent<tovan::HitView3D>()->parentView = engine::Ref<tovan::BaseFrameworkView>(proxied);
  engine::GameObject* direct = engine::GameObject::Create("direct");
  direct->transform()->SetPosition({0.0f, 0.0f, 6.5f});
  direct->AddComponent<engine::BoxCollider>();
  auto* board = direct->AddComponent<Board>();
  const ext::HitPredicate<Board> pickable = [](Board* view) { return view->pickable; };

  EXPECT_EQ(ext::RayCast3DNonAllocMinHitView3D<Board>(Touch(), ~0, pickable, 10), proxied);
  // This variant looks for a Board on the hit object itself. The proxy carries none and is passed
  // over.
  EXPECT_EQ(ext::RayCast3DNonAllocMin<Board>(Touch(), ~0, pickable, 10), board) << "without the proxy rule";
  // The predicate sees the parent view and not the proxy, so refusing that view lets the farther
  // direct hit through.
  proxied->pickable = false;
  EXPECT_EQ(ext::RayCast3DNonAllocMinHitView3D<Board>(Touch(), ~0, pickable, 10), board);
  proxied->pickable = true;
  // The direct view is now hit at 1.0, in front of the proxy at 3.0: a proxy gets no preference
  // beyond its distance.
  board->transform()->SetPosition({0.0f, 0.0f, 1.5f});
  EXPECT_EQ(ext::RayCast3DNonAllocMinHitView3D<Board>(Touch(), ~0, pickable, 10), board) << "the nearer hit wins";
  // The proxy is still a child of the proxied view, so the null result shows that only parentView
  // links the two. The other board is refused as well, which leaves no further candidate.
  proxy->GetComponent<tovan::HitView3D>()->parentView = {};
  board->pickable = false;
  EXPECT_EQ(ext::RayCast3DNonAllocMinHitView3D<Board>(Touch(), ~0, pickable, 10), nullptr)
      << "a proxy without a parent stands for nothing";
}

TEST_F(RayCastTest, WorldToAnchorPosIsRelativeToTheCanvasCentre) {
  auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  const engine::Vector2 canvas(1080.0f, 1920.0f);
  // The world points come from the camera itself, so the expected values do not depend on its
  // position or field of view.
  const engine::Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 10.0f});
  const engine::Vector3 topRight = cam->ViewportToWorldPoint({1.0f, 1.0f, 10.0f});
  const engine::Vector3 bottomLeft = cam->ViewportToWorldPoint({0.0f, 0.0f, 10.0f});
  const engine::Vector2 atCentre = ext::WorldToAnchorPos(cam, centre, canvas);
  const engine::Vector2 atTopRight = ext::WorldToAnchorPos(cam, topRight, canvas);
  const engine::Vector2 atBottomLeft = ext::WorldToAnchorPos(cam, bottomLeft, canvas);
  EXPECT_NEAR(atCentre.x, 0.0f, 1e-2f);
  EXPECT_NEAR(atCentre.y, 0.0f, 1e-2f);
  // The right edge is viewport 1.0, so x is (1.0 - 0.5) * 1080 = 540; in the same way y is (1.0 -
  // 0.5) * 1920 = 960.
  EXPECT_NEAR(atTopRight.x, 540.0f, 1e-2f);
  EXPECT_NEAR(atTopRight.y, 960.0f, 1e-2f);
  EXPECT_NEAR(atBottomLeft.x, -540.0f, 1e-2f);
  EXPECT_NEAR(atBottomLeft.y, -960.0f, 1e-2f);
}

TEST(PositionExtensions, ToNormalizedPoint) {
  struct Case {
    float x, y, threshold;
    tovan::Point expected;
  };
  // The threshold applies to each axis and not to the length: (0.4, 0.4) is about 0.57 long and
  // still gives Zero. Above it the larger axis decides, and the equal pair (0.6, 0.6) goes to the
  // vertical one.
  const Case cases[] = {
      {0.4f, 0.4f, 0.5f, tovan::Point::Zero()},    {0.6f, 0.6f, 0.5f, tovan::Point::Top()},
      {0.9f, 0.2f, 0.5f, tovan::Point::Right()},   {-0.9f, 0.2f, 0.5f, tovan::Point::Left()},
      {0.1f, -0.7f, 0.5f, tovan::Point::Bottom()}, {0.45f, -0.1f, 0.5f, tovan::Point::Zero()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ext::ToNormalizedPoint(c.x, c.y, c.threshold), c.expected) << c.x << ", " << c.y;
  }
}

TEST(PositionExtensions, FindNearByTakesTheFirstStrictlyNearestValidCell) {
  tovan::Array2D<engine::Vector3> positions(2, 2);
  positions(0, 0) = {0.0f, 0.0f, 0.0f};
  positions(0, 1) = {0.0f, 0.0f, 1.0f};
  positions(1, 0) = {1.0f, 0.0f, 0.0f};
  positions(1, 1) = {1.0f, 0.0f, 1.0f};
  const engine::Vector3 between(0.5f, 0.0f, 0.0f);  // as near to (0,0) as to (1,0)
  // Both cells are 0.5 away. The second is not strictly nearer, so the one visited first is kept.
  EXPECT_EQ(ext::FindNearBy(between, positions, nullptr, 5.0f), tovan::Point(0, 0));
  tovan::Array2D<bool> valid(2, 2, true);
  // With the first cell masked out, the other one at the same distance takes its place.
  valid(0, 0) = false;
  EXPECT_EQ(ext::FindNearBy(between, positions, &valid, 5.0f), tovan::Point(1, 0));
  // The bound equals the distance of 0.5 and so excludes both cells. It is compared with the
  // distance itself: the square, 0.25, would have passed.
  EXPECT_EQ(ext::FindNearBy(between, positions, nullptr, 0.5f), std::nullopt) << "strictly below the bound";
  // An empty grid gives no cell and is not an error.
  EXPECT_EQ(ext::FindNearBy(between, tovan::Array2D<engine::Vector3>(), nullptr, 5.0f), std::nullopt);
}

TEST_F(RayCastTest, GetClosestPointGivesTheLastCellWithinReach) {
  engine::Transform* drag = engine::GameObject::Create("drag")->transform();
  drag->SetPosition({0.0f, 0.0f, 50.0f});  // z never counts
  const std::vector<tovan::PointWithVector3> cells = {
      {0, 0, {0.1f, 0.0f, 0.0f}}, {1, 0, {0.2f, 0.0f, 0.0f}}, {2, 0, {3.0f, 0.0f, 0.0f}}};
  // The cells lie 0.1, 0.2 and 3.0 away in x. The first two are within 0.5 and the later one is
  // taken although the first is nearer, so the order of the list decides and not the distance.
  const auto chosen = ext::GetClosestPoint(drag, cells, 0.5f);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, tovan::Point(1, 0));
  // The reach of 0.05 is below even the smallest distance, 0.1.
  EXPECT_EQ(ext::GetClosestPoint(drag, cells, 0.05f), std::nullopt);
}

}  // namespace raycasttest
