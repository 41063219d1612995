// Transform: local and world placement, reparenting with and without keeping the world placement, siblings.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Checks how a transform's local and world placement relate, and how parents, sibling order and
// activity act on it. Each test builds a small tree of objects, changes one side of the relation
// and reads the other back, with vectors compared through a helper that allows for rounding. No
// test steps a frame, so each change has to show at once.
class Transforms : public testkit::EngineFixture {};

// Compares each axis with a tolerance of 1e-4, since turning by an angle in floats seldom gives
// exact zeros and ones.
void ExpectVectorNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Transforms, ChildPlacementFollowsTheParent) {
  Transform* parent = GameObject::Create("parent")->transform();
  Transform* child = GameObject::Create("child", parent)->transform();
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  parent->SetEulerAngles({0.0f, 90.0f, 0.0f});
  parent->SetLocalScale({2.0f, 2.0f, 2.0f});
  child->SetLocalPosition({0.0f, 0.0f, 1.0f});

  // Turning 90 degrees about +Y takes local forward (+z) to world right (+x).
  ExpectVectorNear(child->position(), {12.0f, 0.0f, 0.0f});
  // A direction keeps length 1 although the parent's scale is 2.
  ExpectVectorNear(child->forward(), {1.0f, 0.0f, 0.0f});
  ExpectVectorNear(parent->InverseTransformPoint(child->position()), {0.0f, 0.0f, 1.0f});
  ExpectVectorNear(child->lossyScale(), {2.0f, 2.0f, 2.0f});

  // Local +x turns to world -z; the parent doubles it.
  child->SetPosition({10.0f, 0.0f, -4.0f});
  // The reverse path: the child is (0, 0, -4) away from the parent, which turns back to local (4,
  // 0, 0) and is halved to 2.
  ExpectVectorNear(child->localPosition(), {2.0f, 0.0f, 0.0f});
}

TEST_F(Transforms, SetParentKeepsTheWorldPlacementOnlyWhenAsked) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  a->SetPosition({1.0f, 2.0f, 3.0f});
  b->SetPosition({5.0f, 0.0f, 0.0f});

  b->SetParent(a, true);
  ExpectVectorNear(b->position(), {5.0f, 0.0f, 0.0f});
  // World (5, 0, 0) less the parent's (1, 2, 3); the parent is neither turned nor scaled.
  ExpectVectorNear(b->localPosition(), {4.0f, -2.0f, -3.0f});

  // Detaching with the world placement kept makes the local position (5, 0, 0) again, the starting
  // value for the next call.
  b->SetParent(nullptr, true);
  b->SetParent(a, false);
  ExpectVectorNear(b->localPosition(), {5.0f, 0.0f, 0.0f});
  // The local numbers stay, so the world position shifts by the parent's (1, 2, 3).
  ExpectVectorNear(b->position(), {6.0f, 2.0f, 3.0f});
  // b is a child of a by now, so this would close a loop in the tree; it is refused with an
  // exception.
  EXPECT_THROW(a->SetParent(b), std::invalid_argument);
}

TEST_F(Transforms, SiblingOrderAndLookup) {
  Transform* root = GameObject::Create("root")->transform();
  Transform* first = GameObject::Create("first", root)->transform();
  Transform* second = GameObject::Create("second", root)->transform();
  Transform* leaf = GameObject::Create("leaf", second)->transform();
  EXPECT_EQ(root->childCount(), 2);
  EXPECT_EQ(second->GetSiblingIndex(), 1);
  second->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), second);
  // Moving second to the front pushes first back from index 0 to 1.
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  // A slash steps down one level by name; a name that is not found gives null, unlike a bad child
  // index, which throws.
  EXPECT_EQ(root->Find("second/leaf"), leaf);
  EXPECT_EQ(root->Find("missing"), nullptr);
  // True through any number of levels: root is the grandparent here, not the direct parent.
  EXPECT_TRUE(leaf->IsChildOf(root));
  EXPECT_EQ(leaf->root(), root);
  EXPECT_THROW(root->GetChild(5), std::out_of_range);
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* item = GameObject::Create("item");
  item->transform()->SetParent(hidden->transform());
  // The object's own flag is left alone; only the state worked out through its parents turns off.
  EXPECT_TRUE(item->activeSelf());
  EXPECT_FALSE(item->activeInHierarchy());
}

}  // namespace
}  // namespace engine
