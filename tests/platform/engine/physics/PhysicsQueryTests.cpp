// Physics queries: ray and box casts with their buffers, oriented overlaps, what queries never see, layers by name.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Lays colliders out at round coordinates, puts rays, box casts and overlaps to the static Physics
// functions, and compares the answers with distances worked out by hand. No frame is run in these
// tests, so a query has to see the scene as the last call left it, including moves, switches and
// destroyed objects. The order in which a test makes its colliders matters, because buffers and
// lists are expected in creation order. Most tests build their own scene; those for a box cast
// that starts inside colliders share one built in SetUp.
class PhysicsQueries : public physicstest::PhysicsFixture {};

/// The walk a caller makes over a filled buffer: the nearest slot that holds a collider, earlier slots winning ties.
const RaycastHit* NearestInBuffer(std::span<const RaycastHit> buffer) {
  // Stays null when no slot holds a collider, so the result may be dereferenced only after a query
  // known to have hit something.
  const RaycastHit* best = nullptr;
  for (const RaycastHit& hit : buffer) {
    // The null test must come first: an emptied slot still carries some distance, which must not
    // compete. The strict comparison keeps the earlier slot on a tie.
    if (hit.collider && (!best || hit.distance < best->distance)) best = &hit;
  }
  return best;
}

TEST_F(PhysicsQueries, RayBufferHoldsTheFirstCollidersInCreationOrderNotTheNearest) {
  // Eleven unit boxes on the ray, made from the far end, so the nearest one is the eleventh.
  std::vector<BoxCollider*> boxes;
  // Box i is centred at z = 12 - i, so the first made is at 12 and the last at 2. Creation order
  // and distance order are exactly opposite, which lets the checks below tell one from the other.
  for (int i = 0; i < 11; ++i) boxes.push_back(Box("box", {0.0f, 0.0f, 12.0f - static_cast<float>(i)}));
  Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});

  std::array<RaycastHit, 10> ten;
  // Stale hits at distance -1 would win any nearest-first walk, so a slot the query failed to
  // write would show up at once.
  ten.fill(RaycastHit{boxes[0], {}, {}, -1.0f});
  // The ray crosses eleven boxes, but the count is the number of slots written, so it stops at the
  // buffer's ten.
  ASSERT_EQ(Physics::RaycastNonAlloc(ray, ten, 100.0f, Physics::AllLayers), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ten[static_cast<std::size_t>(i)].collider, boxes[static_cast<std::size_t>(i)]);
    // The ray meets the near face, half a unit before the centre: box 0 at 12 gives 11.5 and box 9
    // at 3 gives 2.5.
    EXPECT_FLOAT_EQ(ten[static_cast<std::size_t>(i)].distance, 11.5f - static_cast<float>(i));
  }
  // The eleventh, nearest box never reaches the buffer: the nearest-first walk settles on the tenth.
  EXPECT_EQ(NearestInBuffer(ten)->collider, boxes[9]);

  std::array<RaycastHit, 12> twelve;
  // One slot more than there are boxes. The last slot starts with a collider at distance -1, so
  // unless the query clears it the walk below would choose it over the real hits.
  twelve.fill(RaycastHit{boxes[0], {}, {}, -1.0f});
  ASSERT_EQ(Physics::RaycastNonAlloc(ray, twelve, 100.0f, Physics::AllLayers), 11);
  EXPECT_EQ(twelve[11].collider, nullptr) << "a slot after the last hit is emptied, not left from an earlier query";
  const RaycastHit* nearest = NearestInBuffer(twelve);
  EXPECT_EQ(nearest->collider, boxes[10]);
  // The eleventh box is centred at z = 2, so its near face is at 1.5, and the normal points back
  // towards the ray's origin.
  ExpectNear(nearest->point, {0.0f, 0.0f, 1.5f});
  ExpectNear(nearest->normal, {0.0f, 0.0f, -1.0f});
  EXPECT_EQ(nearest->transform(), boxes[10]->transform());

  RaycastHit single;
  // The single-hit form compares distances over all the boxes and so finds the eleventh, which the
  // ten-slot buffer missed.
  ASSERT_TRUE(Physics::Raycast(ray, single));
  EXPECT_EQ(single.collider, boxes[10]);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 11u);
  // An empty span is valid input and gives a count of zero.
  EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>()), 0);
}

TEST_F(PhysicsQueries, RayDistancesPointsAndNormals) {
  struct Case {
    const char* name;
    // Builds the case's collider on the given layer. The layer is what separates one case from the
    // next, so a new case must pass it on to Box or Ball.
    std::function<Collider*(PhysicsQueries&, int layer)> place;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
  };
  const std::vector<Case> cases = {
      {"box ahead",
       [](auto& t, int l) {
         // Centre at 5 less half a unit: the near face is 4.5 away.
         return t.Box("b", {0, 0, 5}, Vector3::one(), 0, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       100,
       true,
       4.5f,
       {0, 0, -1}},
      {"box from the side",
       [](auto& t, int l) {
         // The box is 2 wide in x, so its left face is at -1, and a ray from x = -10 travels 9.
         return t.Box("b", {0, 0, 5}, {2, 1, 1}, 0, l);
       },
       Ray({-10, 0, 5}, {1, 0, 0}),
       100,
       true,
       9.0f,
       {-1, 0, 0}},
      {"turned box face",
       [](auto& t, int l) {
         // The 4-unit side lies along x until the 90 degree turn puts it along z. Half of it, 2,
         // taken from 5 leaves the face at 3; without the turn the answer would be 4.5.
         return t.Box("b", {0, 0, 5}, {4, 1, 1}, 90, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       100,
       true,
       3.0f,
       {0, 0, -1}},
      {"sphere",
       [](auto& t, int l) {
         return t.Ball("s", {3, 0, 0}, 1.0f, l);
       },
       Ray({0, 0, 0}, {1, 0, 0}),
       100,
       true,
       2.0f,
       {-1, 0, 0}},
      {"beyond max distance",
       [](auto& t, int l) {
         // The face is 4.5 away, just outside the limit of 4.4.
         return t.Box("b", {0, 0, 5}, Vector3::one(), 0, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       4.4f,
       false,
       0,
       {}},
      {"behind the origin",
       [](auto& t, int l) {
         return t.Box("b", {0, 0, -5}, Vector3::one(), 0, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       100,
       false,
       0,
       {}},
      {"starting inside a box",
       [](auto& t, int l) {
         // A ray does not report a shape it starts in. Box casts differ: they report such
         // colliders at distance zero.
         return t.Box("b", {0, 0, 0}, Vector3::one(), 0, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       100,
       false,
       0,
       {}},
      {"starting inside a sphere",
       [](auto& t, int l) {
         return t.Ball("s", {0, 0, 0}, 1.0f, l);
       },
       Ray({0, 0, 0}, {0, 0, 1}),
       100,
       false,
       0,
       {}},
      {"zero direction",
       [](auto& t, int l) {
         return t.Box("b", {0, 0, 5}, Vector3::one(), 0, l);
       },
       Ray({0, 0, 0}, {0, 0, 0}),
       100,
       false,
       0,
       {}},
      {"flat plane from above",
       [](auto& t, int l) {
         // A box of zero height still has to be hit. The ray drops 10 while going forward 10, so
         // it travels the square root of 200, 14.142; the distance is in world units, not in
         // multiples of the direction given, which is not of unit length.
         return t.Box("p", {0, 0, 0}, {100, 0, 100}, 0, l);
       },
       Ray({0, 10, -10}, {0, -1, 1}),
       100,
       true,
       14.142136f,
       {0, 1, 0}},
  };
  int layer = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Colliders of earlier cases stay in the scene, several of them at the same place. Each case
    // therefore gets a layer of its own, 8 to 17 for the ten cases, and the mask hides the others.
    Collider* collider = c.place(*this, layer);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance, 1 << layer), c.hits);
    RaycastHit own;
    // The collider's own ray test takes no mask and looks at this one shape, and it must agree
    // with the scene query on hit, miss and distance.
    EXPECT_EQ(collider->Raycast(c.ray, own, c.maxDistance), c.hits);
    if (c.hits) {
      EXPECT_EQ(hit.collider, collider);
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
      ExpectNear(hit.point, c.ray.GetPoint(c.distance));
      ExpectNear(hit.normal, c.normal);
      EXPECT_NEAR(own.distance, c.distance, 1e-4f);
    }
    ++layer;
  }
}

TEST_F(PhysicsQueries, ShapeFollowsTheParentsPlacementAndScale) {
  Transform* parent = GameObject::Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", parent);
  // The local offset of 1 along z is doubled by the parent's scale, turned onto +x by its yaw, and
  // added to the parent's 10.
  child->transform()->SetLocalPosition({0, 0, 1});  // world (12, 0, 0)
  auto* box = child->AddComponent<BoxCollider>();
  box->SetSize({1, 1, 3});  // local z turns to world x, doubled: 6 long along x

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
  // The box is 6 long about x = 12, so its near end is at 9.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  // The bounds are in world axes: local z became x, 3 doubled to 6, while the unit sides in y and
  // z doubled to 2.
  ExpectNear(box->bounds().size(), {6, 2, 2});
  // The point is straight above the box's centre, so only its height is clamped, from 5 to the top
  // face at 1.
  ExpectNear(box->ClosestPoint({12, 5, 0}), {12, 1, 0});
}

// A scene for a box cast whose starting box already overlaps colliders. The probe fills z from 0
// to 1 and half a unit to each side in x and y, so `own`, `side` and `front` touch its start,
// while `far` must be travelled to.
class BoxCastFromInside : public physicstest::PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // The four colliders expected as hits are made in the order the tests list them. Reordering
    // these lines changes the expected buffers.
    own = Box("own", {0, 0, 0}, {1, 1, 2});
    // Its left side is at x = 0.4 and the probe's right side at 0.5, so the two overlap by 0.1
    // from the start.
    side = Box("side", {0.9f, 0, 0.5f});
    // Its near face is at z = 0.7, inside the probe, which ends at 1.
    front = Box("front", {0, 0, 1.2f});
    far = Box("far", {0, 0, 5});
    Box("behind", {0, 0, -3});
    // Edge to edge with the cast's side: sliding past it is no hit.
    Box("alongside", {1.0f, 0, 3});
  }

  /// The front half of `own`, cast forward: the probe a vehicle makes.
  int Cast(std::span<RaycastHit> buffer, Vector3 direction, float maxDistance) {
    return Physics::BoxCastNonAlloc({0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, direction, buffer, Quaternion::identity(),
                                    maxDistance);
  }

  // Plain observers: the colliders belong to their game objects, and the tests compare these
  // pointers with what a query reports.
  BoxCollider* own = nullptr;
  BoxCollider* side = nullptr;
  BoxCollider* front = nullptr;
  BoxCollider* far = nullptr;
};

TEST_F(BoxCastFromInside, ReportsTheCollidersItStartsInIncludingTheCastersOwnAtDistanceZero) {
  std::array<RaycastHit, 10> buffer;
  // Four of the six colliders count. The one behind is never reached by a forward cast, and the
  // one alongside merely shares the plane x = 0.5 with the probe's path.
  ASSERT_EQ(Cast(buffer, {0, 0, 1}, 10.0f), 4);
  std::vector<Collider*> order;
  for (int i = 0; i < 4; ++i) order.push_back(buffer[static_cast<std::size_t>(i)].collider);
  EXPECT_EQ(order, (std::vector<Collider*>{own, side, front, far}));
  for (int i = 0; i < 3; ++i) {
    // A starting overlap is given exactly zero, hence no tolerance. With no face met on the way,
    // its normal is the reverse of the cast direction.
    EXPECT_EQ(buffer[static_cast<std::size_t>(i)].distance, 0.0f);
    ExpectNear(buffer[static_cast<std::size_t>(i)].normal, {0, 0, -1});
  }
  // The probe's front is at z = 1 and the far box's face at 4.5, which leaves 3.5 to travel; the
  // contact point lies on that face.
  EXPECT_NEAR(buffer[3].distance, 3.5f, 1e-3f);
  ExpectNear(buffer[3].normal, {0, 0, -1});
  EXPECT_NEAR(buffer[3].point.z, 4.5f, 1e-3f);

  EXPECT_EQ(Physics::BoxCastAll({0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::identity(), 10.0f).size(), 4u);
  RaycastHit nearest;
  // Three colliders tie at distance zero here, so the result rests on the tie rule alone.
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, nearest));
  EXPECT_EQ(nearest.collider, own) << "of equally near hits, the first collider made wins";
}

TEST_F(BoxCastFromInside, ZeroLengthOrZeroDirectionFindsOnlyTheStartingOverlaps) {
  std::array<RaycastHit, 10> buffer;
  // A length of zero and a direction of zero both turn the cast into an overlap test at the start,
  // leaving the same three colliders.
  EXPECT_EQ(Cast(buffer, {0, 0, 1}, 0.0f), 3);
  EXPECT_EQ(Cast(buffer, {0, 0, 0}, 10.0f), 3);
  EXPECT_EQ(Cast(buffer, {0, 0, 1}, 3.4f), 3) << "the far box is 3.5 away";
  // With two slots for four hits, the first two in creation order are kept and the count is two.
  EXPECT_EQ(Cast(std::span(buffer).first(2), {0, 0, 1}, 10.0f), 2);
  EXPECT_EQ(buffer[0].collider, own);
  EXPECT_EQ(buffer[1].collider, side);
}

TEST_F(PhysicsQueries, AxisAlignedQueryAgainstABoxTurned45Degrees) {
  // A unit box turned 45 degrees about y: its corners reach 0.7071 along x and z, its faces 0.5 along the diagonals,
  // so every query below lies inside its axis-aligned bounds and only the separating axes tell hit from miss.
  BoxCollider* turned = Box("turned", {0, 0, 0}, Vector3::one(), 45.0f);
  struct Case {
    Vector3 center;
    bool hits;
  };
  // Each query has a half extent of 0.1, so its nearest corner is the centre less 0.1 on both
  // axes. A centre of (0.45, 0.45) gives (0.35, 0.35), which is 0.35 x 1.4142 = 0.495 along the
  // diagonal, just inside the face at 0.5.
  const Case cases[] = {
      {{0.75f, 0, 0}, true},       // 0.65 from the centre, inside the corner
      {{0.82f, 0, 0}, false},      // 0.72: 0.013 past the corner
      {{0, 0, -0.78f}, true},      // the opposite corner, just inside
      {{0.45f, 0, 0.45f}, true},   // the query's corner 0.495 along the face normal
      {{0.47f, 0, 0.47f}, false},  // 0.523: past the face
      {{0.6f, 0, 0.6f}, false},    // deep inside the bounds, well clear of the face
  };
  std::array<Collider*, 4> buffer{};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.center.x << ", " << c.center.z);
    std::vector<Collider*> found = Physics::OverlapBox(c.center, {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(found, c.hits ? std::vector<Collider*>{turned} : std::vector<Collider*>{});
    // The buffer form must reach the same verdict as the list form, since both answer the same
    // overlap question.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(c.center, {0.1f, 0.1f, 0.1f}, buffer), c.hits ? 1 : 0);
  }
  // No case finds more than one collider, so the second slot is still null at the end.
  EXPECT_EQ(buffer[1], nullptr);
}

TEST_F(PhysicsQueries, TurnedQueryBoxesAndSpheresAgainstUprightShapes) {
  BoxCollider* upright = Box("upright", {0, 0, 0});
  Quaternion turn = Quaternion::Euler(0, 45, 0);
  // A unit query turned 45 degrees reaches 0.7071 along x: 0.5 + 0.7071 from the centre it just touches.
  EXPECT_EQ(Physics::OverlapBox({1.19f, 0, 0}, {0.5f, 0.5f, 0.5f}, turn), std::vector<Collider*>{upright});
  // The limit is 0.5 + 0.7071 = 1.2071, so the 1.19 above is inside it and 1.22 is outside. An
  // unturned query would already miss at 1.19.
  EXPECT_TRUE(Physics::OverlapBox({1.22f, 0, 0}, {0.5f, 0.5f, 0.5f}, turn).empty());

  SphereCollider* ball = Ball("ball", {5, 0, 0}, 1.0f);
  // Two spheres of radius 1 meet while their centres are less than 2 apart: 1.9 is a hit and 2.1,
  // below, a miss.
  EXPECT_EQ(Physics::OverlapSphere({5, 1.9f, 0}, 1.0f), std::vector<Collider*>{ball});
  EXPECT_TRUE(Physics::OverlapSphere({5, 2.1f, 0}, 1.0f).empty());
  // The box's corner (0.5, 0.5) is 0.7071 from its centre; a ball there reaches it diagonally or not at all.
  EXPECT_EQ(Physics::OverlapSphere({0.8f, 0, 0.8f}, 0.45f), std::vector<Collider*>{upright});
  // From (0.9, 0.9) the corner at (0.5, 0.5) is 0.4 x 1.4142 = 0.566 away, more than the radius of
  // 0.5, although the ball's bounds overlap the box. In the case above it is 0.424, less than
  // 0.45.
  EXPECT_TRUE(Physics::OverlapSphere({0.9f, 0, 0.9f}, 0.5f).empty());
  std::array<Collider*, 1> one{};
  // A radius of 10 covers both shapes. The one slot goes to the box, which was made first, though
  // the ball's surface is about as near.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({3, 0, 0}, 10.0f, one), 1);
  EXPECT_EQ(one[0], upright);
}

TEST_F(PhysicsQueries, BoxCastMeetsTurnedBoxesAndSpheresAtTheirNearestPoint) {
  Box("turned", {0, 0, 0}, Vector3::one(), 45.0f);
  RaycastHit hit;
  // The query's face at x = 3 - 0.1 meets the turned box's corner at x = 0.7071.
  ASSERT_TRUE(Physics::BoxCast({3, 0, 0}, {0.1f, 0.1f, 0.1f}, {-1, 0, 0}, hit));
  // That is 2.1929. Measuring to the turned box's unturned face at 0.5 would give 2.4 instead.
  EXPECT_NEAR(hit.distance, 2.9f - 0.70710678f, 1e-3f);
  ExpectNear(hit.point, {0.7071f, 0, 0}, 2e-3f);

  Ball("ball", {0, 0, 10}, 1.0f);
  ASSERT_TRUE(Physics::BoxCast({0, 0, 5}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
  // The query's front starts at z = 5.5 and the ball's nearest point is at 9.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
  ExpectNear(hit.point, {0, 0, 9}, 1e-3f);
  // Past the ball's side by 0.01 and past the box's corner region: no contact.
  EXPECT_FALSE(Physics::BoxCast({1.51f, 0, 5}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
  // The query's nearest edge passes at (0.75, 0.75) from the ball's axis, 1.06 away and so beyond
  // the radius of 1, while each coordinate alone is less than 1.
  EXPECT_FALSE(Physics::BoxCast({1.25f, 1.25f, 5}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit))
      << "the ball misses the box's edge, which the ball's bounds would have met";
}

TEST_F(PhysicsQueries, DisabledCollidersAndInactiveObjectsAreNeverSeen) {
  using Query = std::function<int()>;
  std::array<RaycastHit, 4> hits;
  std::array<Collider*, 4> colliders;
  Ray ray({0, 0, 0}, {0, 0, 1});
  // Each query is aimed to find exactly one collider when the target is on, so a zero while it is
  // off comes from the switch and not from the aim.
  const std::vector<std::pair<const char*, Query>> queries = {
      {"Raycast", [&] { return Physics::Raycast(ray) ? 1 : 0; }},
      {"RaycastNonAlloc", [&] { return Physics::RaycastNonAlloc(ray, hits); }},
      {"BoxCastNonAlloc",
       [&] {
         return Physics::BoxCastNonAlloc({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, hits);
       }},
      {"BoxCast at the start",
       [&] {
         // With a zero direction this covers the overlap at the start of a cast, separately from
         // the sweep in the entry above.
         return Physics::BoxCastNonAlloc({0, 0, 5}, Vector3::one(), {0, 0, 0}, hits);
       }},
      {"OverlapBox",
       [&] {
         return static_cast<int>(Physics::OverlapBox({0, 0, 5}, Vector3::one()).size());
       }},
      {"OverlapBoxNonAlloc",
       [&] {
         return Physics::OverlapBoxNonAlloc({0, 0, 5}, Vector3::one(), colliders);
       }},
      {"OverlapSphere",
       [&] {
         return Physics::OverlapSphereNonAlloc({0, 0, 5}, 1.0f, colliders);
       }},
  };
  Transform* parent = GameObject::Create("parent")->transform();
  GameObject* object = GameObject::Create("target", parent);
  object->transform()->SetPosition({0, 0, 5});
  auto* box = object->AddComponent<BoxCollider>();
  // The three ways out of play: the component itself, its object, and an object above it in the
  // hierarchy.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> switches = {
      {"collider disabled", [&](bool on) { box->SetEnabled(on); }},
      {"object inactive", [&](bool on) { object->SetActive(on); }},
      {"parent inactive", [&](bool on) { parent->gameObject()->SetActive(on); }},
  };
  for (auto& [state, turn] : switches) {
    for (auto& [name, query] : queries) {
      SCOPED_TRACE(testing::Message() << state << ", " << name);
      turn(false);
      EXPECT_EQ(query(), 0);
      RaycastHit own;
      // Asking the collider directly goes past the scene query, and it must refuse all the same.
      EXPECT_FALSE(box->Raycast(ray, own, 100.0f));
      // All rows share one box, so it is put back in play before the next row. The check after it
      // also shows that switching on is seen by the very next query.
      turn(true);
      EXPECT_EQ(query(), 1);
    }
  }
  Object::DestroyImmediate(object);
  // Immediate destruction must be seen by the next query, with no frame in between.
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueries, QueriesFindAColliderWhereverItsPlacementOrShapeTookIt) {
  // A unit box under a parent at (50, 0, 0); each change takes it onto the origin. Queries must meet it there and
  // no longer at its old place, however the change came about.
  using Change = std::function<void(BoxCollider & box, Transform & parent, Transform & elsewhere)>;
  struct Case {
    const char* change;
    // The offset under the parent at x = 50, chosen so that the change ends at the origin. For the
    // parent's turn, 50 + 50 = 100 becomes 50 - 50 = 0 after 180 degrees; for the new parent at
    // -50, keeping the local 50 gives 0.
    Vector3 localStart;
    Change apply;
  };
  const std::vector<Case> cases = {
      {"its own position", {}, [](BoxCollider& box, Transform&, Transform&) { box.transform()->SetPosition({}); }},
      {"its parent's position", {}, [](BoxCollider&, Transform& parent, Transform&) { parent.SetPosition({}); }},
      {"its parent's turn",
       {50, 0, 0},
       [](BoxCollider&, Transform& parent, Transform&) {
         parent.SetEulerAngles({0, 180, 0});
       }},
      {"a new parent",
       {50, 0, 0},
       [](BoxCollider& box, Transform&, Transform& elsewhere) { box.transform()->SetParent(&elsewhere, false); }},
      {"its size",
       {},
       [](BoxCollider& box, Transform&, Transform&) {
         // Grown about its centre at x = 50, a width of 101 reaches from -0.5 to 100.5 and so
         // covers the origin without the box moving.
         box.SetSize({101, 1, 1});
       }},
      {"its centre",
       {},
       [](BoxCollider& box, Transform&, Transform&) {
         // The centre is an offset within the object, so 50 - 50 puts the shape at the origin
         // while the transform stays where it was.
         box.SetCenter({-50, 0, 0});
       }},
  };
  const Ray down({0, 5, 0}, {0, -1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({50, 0, 0});
    Transform* elsewhere = GameObject::Create("elsewhere")->transform();
    elsewhere->SetPosition({-50, 0, 0});
    GameObject* object = GameObject::Create("box", parent);
    object->transform()->SetLocalPosition(c.localStart);
    auto* box = object->AddComponent<BoxCollider>();
    // Taken before the change, as the bounds follow the collider afterwards.
    const Vector3 before = box->bounds().center;
    // Shows that the origin is empty at first, and lets a query meet the old placement, so the
    // checks below cover a change made after a query and not just a fresh scene.
    EXPECT_FALSE(Physics::Raycast(down, 10.0f));
    c.apply(*box, *parent, *elsewhere);
    std::array<RaycastHit, 2> hits;
    EXPECT_EQ(Physics::OverlapBox({}, {0.1f, 0.1f, 0.1f}), std::vector<Collider*>{box});
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, -5}, {0.1f, 0.1f, 0.1f}, {0, 0, 1}, hits, Quaternion::identity(), 10.0f),
              1);
    EXPECT_TRUE(Physics::Raycast(down, 10.0f));
    // The enlarged box still covers its old place, so that one case skips the check. Converting to
    // a string makes this compare the text and not two pointers.
    if (c.change != std::string("its size")) {
      EXPECT_TRUE(Physics::OverlapBox(before, {0.1f, 0.1f, 0.1f}).empty());
    }
    Object::DestroyImmediate(parent->gameObject());
    // In the case of the new parent the box now hangs under this object, so both must go. A box
    // left at the origin would spoil the next case's opening miss.
    Object::DestroyImmediate(elsewhere->gameObject());
    EXPECT_FALSE(Physics::Raycast(down, 10.0f)) << "gone with its object";
  }
}

TEST_F(PhysicsQueries, AnEndlessRayMeetsWhatItCrossesWhereverTheCollidersWentSinceTheLastQuery) {
  // A camera's touch ray: endless, from high above and far back, down onto a board and the ground under it.
  BoxCollider* ground = Box("ground", {0, -1, 0}, {400, 0.1f, 400});
  BoxCollider* vehicle = Box("vehicle", {3, 0, 4});
  const Vector3 camera(0, 300, -400);
  // Aims from the camera through a point, with no length limit, and returns the nearest collider
  // or null. The ray goes on past the point, so a target that has left lets it reach the ground
  // behind.
  auto touch = [&](Vector3 at) {
    RaycastHit hit;
    return Physics::Raycast(Ray(camera, at - camera), hit) ? hit.collider : nullptr;
  };
  EXPECT_EQ(touch({3, 0, 4}), vehicle);
  EXPECT_EQ(touch({150, -1, 150}), ground) << "the ground's far corner, many cells from the vehicle";
  // Moved far beyond every place a collider was before, with no query in between.
  vehicle->transform()->SetPosition({5000, 0, 5000});
  EXPECT_EQ(touch({5000, 0, 5000}), vehicle);
  // The old place must be empty: the ray passes through where the vehicle stood and goes on to the
  // ground.
  EXPECT_EQ(touch({3, 0, 4}), ground);
  EXPECT_EQ(Physics::RaycastAll(Ray(camera, camera - Vector3(3, 0, 4))).size(), 0u) << "pointing away";
  EXPECT_FALSE(Physics::Raycast(Ray({3, 5, 4}, Vector3::zero()))) << "a ray without a direction hits nothing";
}

TEST_F(PhysicsQueries, ABoxSpanningManyCellsAndManyBoxesInOneCellAreAllFound) {
  BoxCollider* ground = Box("ground", {0, -1, 0}, {400, 0.1f, 400});
  std::vector<BoxCollider*> crowd;
  // Forty boxes at the very same place, so position cannot order them and only the order of
  // creation is left to check.
  for (int i = 0; i < 40; ++i) crowd.push_back(Box("crowd", {0.5f, 0, 0.5f}, {0.2f, 0.2f, 0.2f}));
  std::vector<Collider*> expected(crowd.begin(), crowd.end());
  // The ground is not expected, because the query ends at y = -0.1 and the ground's top is at
  // -0.95.
  EXPECT_EQ(Physics::OverlapBox({0.5f, 0, 0.5f}, {0.1f, 0.1f, 0.1f}), expected) << "in creation order";
  // Two opposite corners and the middle of a ground that reaches 200 each way, so it must be found
  // far from its centre too. The queries end at y = -0.9, well below the crowd.
  for (Vector3 at : {Vector3(-190, -1, 190), Vector3(190, -1, -190), Vector3(0, -1, 0)}) {
    EXPECT_EQ(Physics::OverlapBox(at, {0.1f, 0.1f, 0.1f}), std::vector<Collider*>{ground});
  }
}

TEST_F(PhysicsQueries, LayersByNameAndMasks) {
  LayerMask::SetLayerName(8, "vehicle");
  LayerMask::SetLayerName(9, "block");
  EXPECT_EQ(LayerMask::NameToLayer("vehicle"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(LayerMask::LayerToName(9), "block");
  // An out-of-range number reads as an empty name, while trying to name it, further down, logs an
  // error.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::GetMask("vehicle", "block"), (1 << 8) | (1 << 9));
  // An unknown name adds no bit to the mask, although its layer number is -1.
  EXPECT_EQ(LayerMask::GetMask({"vehicle", "nothing"}), 1 << 8);
  EXPECT_EQ(LayerMask::GetMask(), 0);
  LayerMask::SetLayerName(32, "far");
  EXPECT_EQ(log().Messages(LogType::Error),
            std::vector<std::string>{"A layer number must be 0..31; 32 was not named \"far\""});

  BoxCollider* vehicle = Box("vehicle", {0, 0, 5}, Vector3::one(), 0, 8);
  BoxCollider* block = Box("block", {0, 0, 7}, Vector3::one(), 0, 9);
  BoxCollider* ground = Box("ground", {0, 0, 9}, Vector3::one(), 0, 0);
  BoxCollider* ignored = Box("ignored", {0, 0, 11}, Vector3::one(), 0, 2);
  // Bits 8 and 9, so a ray with this mask meets the first two boxes and passes through the rest.
  LayerMask stop = LayerMask::GetMask("vehicle", "block");
  Ray ray({0, 0, 0}, {0, 0, 1});
  auto collidersOf = [](const std::vector<RaycastHit>& hits) {
    std::vector<Collider*> found;
    for (const RaycastHit& hit : hits) found.push_back(hit.collider);
    return found;
  };
  EXPECT_EQ(collidersOf(Physics::RaycastAll(ray, 100.0f, stop)), (std::vector<Collider*>{vehicle, block}));
  EXPECT_EQ(collidersOf(Physics::RaycastAll(ray, 100.0f, LayerMask::GetMask("block"))), std::vector<Collider*>{block});
  // The box on layer 2 is on the ray at z = 11 and within reach, so only the default mask can
  // leave it out.
  EXPECT_EQ(collidersOf(Physics::RaycastAll(ray)), (std::vector<Collider*>{vehicle, block, ground}))
      << "the default mask leaves out \"Ignore Raycast\"";
  // Reaches from z = 4 to 12 and so over all four boxes. An overlap with no mask given does
  // include layer 2, unlike a ray.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 8}, {0.5f, 0.5f, 4.0f}),
            (std::vector<Collider*>{vehicle, block, ground, ignored}));
  // Moving an object to another layer takes effect at the next query.
  vehicle->gameObject()->SetLayer(0);
  EXPECT_EQ(collidersOf(Physics::RaycastAll(ray, 100.0f, stop)), std::vector<Collider*>{block});
}

}  // namespace
}  // namespace engine
