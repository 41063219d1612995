// Component, reflection and UI helpers: the components of direct children, active-child queries, detaching and
// destroying children, animator triggers, members and types by name through the declared tables, and the tweened
// moves between cells.
#include <array>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/MyUIExtensions.h"
#include "common/extensions/RectExtensions.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/enums/ReflectionExtension.h"
#include "kernel/enums/ReflectionHelpers.h"
#include "kernel/settings/GameSetting.h"
#include "model/ValueRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/AnimatorController.h"
#include "tests/support/EngineFixture.h"

namespace helpertest {
// One counter per method, so a test can tell which of the two a looked-up pointer really called.
struct Door {
  int opened = 0;
  int locked = 0;
  void Open() { ++opened; }
  void Lock() { ++locked; }
};
}  // namespace helpertest

// An explicit specialization has to stand in a namespace that encloses the template, so
// `helpertest` is closed before it and reopened after. It must also come before the first lookup
// on Door, which would otherwise instantiate the general table.
template <>
struct tovan::ReflectionExtension::MethodTable<helpertest::Door> {
  static constexpr std::array<std::pair<std::string_view, void (helpertest::Door::*)()>, 2> methods{
      {{"Open", &helpertest::Door::Open}, {"Lock", &helpertest::Door::Lock}}};
};

namespace helpertest {

namespace ext = tovan::TovanExtensions;
namespace reflection = tovan::ReflectionExtension;

// Adds nothing to its base; it exists to be found by type.
class Marker : public engine::Behaviour {
 public:
  TOVAN_TYPE(Marker, engine::Behaviour)
};

class Helpers : public testkit::EngineFixture {
 protected:
  /// A parent with children named c0.. whose active flags and markers are given.
  engine::Transform* Parent(std::vector<bool> active, std::vector<bool> marked) {
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    // `active` sets the number of children and `marked` is read at the same index, so both lists
    // must have the same length.
    for (std::size_t i = 0; i < active.size(); ++i) {
      engine::GameObject* child = engine::GameObject::Create("c" + std::to_string(i), parent);
      if (marked[i]) child->AddComponent<Marker>();
      child->SetActive(active[i]);
    }
    return parent;
  }
};

TEST_F(Helpers, FirstBornChildrenYieldTheDirectChildrensComponentsLazily) {
  engine::Transform* parent = Parent({true, false, true, true}, {true, true, false, true});
  // The grandchild hangs under c2, which has no marker itself, so a search that went deeper than
  // direct children would add a name to the list.
  engine::GameObject::Create("grandchild", parent->GetChild(2))->AddComponent<Marker>();
  // The sequence is taken by value, so walking it here leaves the caller's `activeOnly` ready for
  // a second walk.
  auto names = [](auto sequence) {
    std::vector<std::string> found;
    for (Marker* m : sequence) found.push_back(m->gameObject()->name());
    return found;
  };
  // With false, the inactive c1 is included; with true, below, it is left out.
  EXPECT_EQ(names(ext::GetComponentsInFirstBornChildren<Marker>(parent, false)),
            (std::vector<std::string>{"c0", "c1", "c3"}));
  auto activeOnly = ext::GetComponentsInFirstBornChildren<Marker>(parent, true);
  EXPECT_EQ(names(activeOnly), (std::vector<std::string>{"c0", "c3"}));
  engine::GameObject::Create("c4", parent)->AddComponent<Marker>();
  EXPECT_EQ(names(activeOnly), (std::vector<std::string>{"c0", "c3", "c4"})) << "a second walk reads the children anew";
}

TEST_F(Helpers, ActiveChildrenAreCountedAndFoundByTheirOwnFlag) {
  engine::Transform* parent = Parent({false, true, true}, {false, false, false});
  EXPECT_EQ(ext::ChildCountActive(parent), 2);
  // The index counts active children only: c0 is inactive, so index 1 is c2, the child at place 2.
  // Index 2 is past the last active child and gives null.
  EXPECT_EQ(ext::GetActiveChild(parent, 1), parent->GetChild(2));
  EXPECT_EQ(ext::GetActiveChild(parent, 2), nullptr);
}

TEST_F(Helpers, ReleaseKeepsTheWorldPlaceAndDestroyingChildrenCanSpareOne) {
  engine::Transform* parent = Parent({true, true, true, true}, {false, false, false, false});
  parent->SetPosition(engine::Vector3(1, 2, 3));
  engine::Transform* child = parent->GetChild(0);
  child->SetLocalPosition(engine::Vector3(1, 0, 0));
  // The parent is at (1, 2, 3) and the child at (1, 0, 0) within it, so its world place is (2, 2,
  // 3) and must stay so once it has no parent. The child also ends up inactive.
  ext::Release(child, true);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->position(), engine::Vector3(2, 2, 3));
  EXPECT_FALSE(child->gameObject()->activeSelf());

  // c0 has left the parent, so child 0 is now the former c1.
  engine::Transform* kept = parent->GetChild(0);
  // With true the children are gone at once, as the count is checked without a Step. With false,
  // as below, they stay counted until the frame ends.
  ext::DestroyAllChildrenExcept(parent, kept, true);
  ASSERT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->GetChild(0), kept);
  ext::DestroyAllChildren(parent, false);
  EXPECT_EQ(parent->childCount(), 1) << "at the end of the frame";
  Step();
  EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(Helpers, PositionSettersChangeOneCoordinate) {
  engine::Transform* t = engine::GameObject::Create("T")->transform();
  ext::SetX(t, 1.0f);
  ext::SetY(t, 2.0f);
  ext::SetZ(t, 3.0f);
  // The object has no parent, so its local x is its world x and the 4 replaces the 1 set above; y
  // and z must keep their values.
  ext::SetLocalX(t, 4.0f);
  EXPECT_EQ(t->position(), engine::Vector3(4, 2, 3));
  EXPECT_EQ(ext::GetXzVector2(t, true), engine::Vector2(4, 3));
}

TEST_F(Helpers, EveryTriggerOfAnAnimatorIsReset) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The Float stands between two triggers, so the expected calls show both that it is skipped and
  // that triggers are reset in the order they are declared.
  controller->parameters = {{"jump", engine::AnimatorControllerParameterType::Trigger},
                            {"speed", engine::AnimatorControllerParameterType::Float},
                            {"hit", engine::AnimatorControllerParameterType::Trigger}};
  auto* animator = engine::GameObject::Create("A")->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  ext::ResetAllAnimatorTriggers(animator);
  EXPECT_EQ(animator->calls(), (std::vector<std::string>{"ResetTrigger jump", "ResetTrigger hit"}));
}

TEST_F(Helpers, IntMembersByNameComeOnlyFromDeclaredFieldsAndAMissOfTheSmallestInt) {
  tovan::IntInt pair(3, 4);
  EXPECT_EQ(reflection::GetIntValue(pair, "value2"), 4);
  // A miss returns INT_MIN, since a plain int has no empty value, and logs one error naming the
  // field and the type. The list lookup below returns an empty optional instead.
  EXPECT_EQ(reflection::GetIntValue(pair, "value9"), INT_MIN);
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"not found value9 in tovan.IntInt"}));

  tovan::GameSetting setting;
  setting.existEvents = {1, 2};
  // The error for a named object shows its name ahead of its type, so the name set here is part of
  // the message expected below.
  setting.SetName("Settings");
  EXPECT_EQ(reflection::GetIntValues(setting, "existEvents"), (std::vector<int>{1, 2}));
  // The message list is compared as a whole, so the error from the earlier miss has to be removed
  // first.
  log().Clear();
  EXPECT_FALSE(reflection::GetIntValues(setting, "soundVibrates").has_value()) << "a list of pairs is no int list";
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"not found soundVibrates in Settings (tovan.GameSetting)"}));

  EXPECT_EQ(reflection::GetPrivateFieldValue<int>("value", pair), 3);
  reflection::SetPrivateFieldValue<int>("value", pair, 8);
  // `value` is an int, so writing it as a float must change nothing and the 8 from the line above
  // remains.
  reflection::SetPrivateFieldValue<float>("value", pair, 1.0f);
  EXPECT_EQ(pair.value, 8);

  tovan::ReactiveWaveData wave;
  // The result points at the member of `wave` itself, not at a copy, so a caller can change or
  // observe the live value. A name that does not lead to such a property gives null.
  EXPECT_EQ(ext::GetIntReactiveProperty("coin", wave), &wave.coin);
  EXPECT_EQ(ext::GetIntReactiveProperty("adsRewardCounter", wave), nullptr);
}

TEST_F(Helpers, MethodsByNameComeOnlyFromTheDeclaredMethodTable) {
  EXPECT_FALSE(reflection::GetPrivateMethod<tovan::IntInt>("ToString").has_value()) << "nothing declared";

  Door door;
  // The lookup yields an optional holding a member function pointer. In the call below, `*open`
  // unwraps the optional and `.*` applies the pointer to `door`.
  auto open = reflection::GetPrivateMethod<Door>("Open");
  ASSERT_TRUE(open.has_value());
  (door.**open)();
  auto lock = reflection::GetPrivateMethod<Door>("Lock");
  ASSERT_TRUE(lock.has_value());
  (door.**lock)();
  // Exactly one call each shows that either name leads to its own method.
  EXPECT_EQ(door.opened, 1);
  EXPECT_EQ(door.locked, 1);
  EXPECT_FALSE(reflection::GetPrivateMethod<Door>("open").has_value()) << "names match exactly";
}

TEST_F(Helpers, TypesByNameComeFromTheFindableEnumTypes) {
  // A found type is a pointer and an unknown name gives null, whichever second argument is passed.
  // GetType returns the very same pointer, so types can be compared by address.
  EXPECT_NE(reflection::FindTypeInDomain("LogType", ""), nullptr);
  EXPECT_NE(reflection::FindTypeInDomain(tovan::BuiltInEnumType::RemoteConfigKey, "Mobrix"), nullptr);
  EXPECT_EQ(reflection::FindTypeInDomain("NoSuchType", ""), nullptr);
  EXPECT_EQ(reflection::FindTypeInDomain("NoSuchType", "Mobrix"), nullptr);
  EXPECT_EQ(ext::GetType("tovan", "LogType"), reflection::FindTypeInDomain("LogType", ""));
}

TEST_F(Helpers, AMoveToANeighbouringCellTakesTheSecondsPerCell) {
  engine::Transform* t = engine::GameObject::Create("Mover")->transform();
  bool done = false;
  // One cell at 0.2 s per cell should take 0.2 s: the checks at 0.17 s and 0.22 s lie on either
  // side of it. The callback writes to the local `done`, which outlives the move.
  tovan::MyUIExtensions::MoveTo(t, tovan::Point(0, 0), tovan::Point(1, 0), 0.2f, 0.0f, [&] { done = true; });
  RunFor(0.17f);
  EXPECT_FALSE(done);
  RunFor(0.05f);
  EXPECT_TRUE(done);
  EXPECT_EQ(t->localPosition(), tovan::Point(1, 0).GetPos());

  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::ui::Image>();
  tovan::MyUIExtensions::FadeIn(image, 0.25f, 0.0f);
  // Read before any frame has run, so FadeIn itself must set the alpha to 0 at once. The 0.3 s
  // after it goes past the 0.25 s fade, when the alpha must be exactly 1.
  EXPECT_EQ(image->color().a, 0.0f);
  RunFor(0.3f);
  EXPECT_EQ(image->color().a, 1.0f);
}

TEST_F(Helpers, ARectangleExpandsOverItsNewParentAndBecomesALineBetweenTwoPoints) {
  engine::ui::RectTransform* parent = engine::ui::RectTransform::Create("Parent");
  engine::ui::RectTransform::Create("Sibling", parent);
  engine::ui::RectTransform* rt = engine::ui::RectTransform::Create("Panel");
  // Scale, position and active flag all start away from what the call should leave, so every reset
  // checked below is a real change.
  rt->SetLocalScale(engine::Vector3(3, 3, 3));
  rt->SetAnchoredPosition(engine::Vector2(40, 10));
  rt->gameObject()->SetActive(false);
  ext::SetParentAndExpand(rt, parent, true, true);
  // "Sibling" was there first, so finding the panel at place 0 shows that it was moved ahead of
  // the other children.
  EXPECT_EQ(parent->GetChild(0), rt);
  EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rt->anchorMax(), engine::Vector2(1, 1));
  EXPECT_EQ(rt->sizeDelta(), engine::Vector2(0, 0));
  EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(rt->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(rt->gameObject()->activeSelf());

  // A plain Transform has no anchors to stretch; the call must log one error.
  ext::SetParentAndExpand(engine::GameObject::Create("Plain")->transform(), parent, false, false);
  EXPECT_EQ(log().Count(engine::LogType::Error), 1);

  engine::ui::RectTransform* line = engine::ui::RectTransform::Create("Line");
  line->SetSizeDelta(engine::Vector2(1, 4));
  // The ends are (0, 0) and (0, 6): the line is centred at y = 3, turned by 90 degrees and 6 wide,
  // while its thickness of 4 is kept. The depth of 5 is dropped and z becomes 0.
  ext::DrawLine(line, engine::Vector3(0, 0, 5), engine::Vector3(0, 6, 5));
  EXPECT_EQ(line->localPosition(), engine::Vector3(0, 3, 0));
  // The angle is compared with a tolerance because it comes out of floating-point rotation maths.
  EXPECT_NEAR(line->localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(line->sizeDelta(), engine::Vector2(6, 4));
}

}  // namespace helpertest
