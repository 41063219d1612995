// The placement, colour and preset members of the int binding family.
#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "binding/visuals/IndexBindingColorChange.h"
#include "binding/visuals/IndexBindingMeshMaterialChange.h"
#include "binding/visuals/IndexBindingPosition.h"
#include "binding/visuals/IndexBindingPreset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

namespace {

// Sends indices to the bindings and reads the transform, colour, material or text that results,
// with recording doubles where a value is passed on. Much of the checking is about indices outside
// the list, because the bindings differ there: some fall back to a default, some throw, some wrap,
// some log and keep what they had. Where a call is refused, the tests also look at the target
// afterwards to see that the last valid state stands.
class RecordingPreset : public tovan::PresetSettingView {
 public:
  TOVAN_TYPE(RecordingPreset, tovan::PresetSettingView)
  std::vector<int> applied;
  void StartAction() override {}
  void ApplyPreset(int index) override { applied.push_back(index); }
};

}  // namespace

class PlacementBindings : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make(const char* name = "Placed") {
    return engine::GameObject::Create(name)->AddComponent<S>();
  }
  // For bindings that need a rectangle on their own object; Make gives them a plain one.
  template <class S>
  S* MakeUi(const char* name = "Placed") {
    return engine::ui::RectTransform::Create(name)->gameObject()->AddComponent<S>();
  }
};

TEST_F(PlacementBindings, PositionsComeFromTheListOrTheDefault) {
  auto* binding = Make<tovan::IndexBindingPosition>();
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform()->SetLocalPosition({9.0f, 9.0f, 9.0f});
  binding->target = car->transform();
  // LoadComponent records the target's present position as the default, so the target and its
  // place at 9 have to be set before it.
  binding->LoadComponent();
  binding->positions = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
  struct Case {
    int v;
    float x;
  };
  // Indices 2 and -1 lie on either side of the two-entry list, and both must bring back the
  // recorded 9 without throwing.
  for (const Case& c : {Case{0, 1.0f}, Case{1, 2.0f}, Case{2, 9.0f}, Case{-1, 9.0f}}) {
    binding->OnChanged(c.v);
    EXPECT_EQ(car->transform()->localPosition().x, c.x) << c.v;
  }
}

TEST_F(PlacementBindings, ListedPlacementsStayInTheirLists) {
  auto* anchors = MakeUi<tovan::IndexBindingRectTransformPositions>();
  anchors->target = anchors->GetComponent<engine::ui::RectTransform>();
  anchors->anchorPositions = {{1.0f, 1.0f}};
  anchors->OnChanged(0);
  EXPECT_EQ(anchors->target->anchoredPosition(), engine::Vector2(1.0f, 1.0f));
  EXPECT_THROW(anchors->OnChanged(1), std::out_of_range);
  anchors->target->SetAnchoredPosition({5.0f, 6.0f});
  // The list has one entry, so index 3 does not leave empty places: the current position becomes
  // entry 1 and the count 2.
  anchors->LoadIndex(3);
  EXPECT_EQ(anchors->Count(), 2) << "past the end appends";

  auto* sizes = MakeUi<tovan::IndexBindingSizeDelta>();
  sizes->sizes = {{10.0f, 20.0f}};
  // No target is assigned here, as this binding resizes the rectangle of its own object.
  sizes->OnChanged(0);
  EXPECT_EQ(sizes->GetComponent<engine::ui::RectTransform>()->sizeDelta(), engine::Vector2(10.0f, 20.0f));
  EXPECT_THROW(sizes->OnChanged(-1), std::out_of_range);

  auto* spread = Make<tovan::IndexBindingDistribute>();
  engine::GameObject* a = engine::GameObject::Create("A");
  // One target faces two positions, so the first is used and the second has nowhere to go.
  spread->targets = {a->transform()};
  spread->settings = {{{{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}}}};
  spread->OnChanged(0);
  EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f)) << "positions past the targets skipped";
  EXPECT_THROW(spread->OnChanged(1), std::out_of_range);

  auto* follow = Make<tovan::IndexBindingSetPosFromUI>();
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  anchor->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  follow->targets = {anchor->transform()};
  // The adjustment is added to the target's world position, so an anchor at (3, 0, 0) puts the
  // follower at (3, 1, 0).
  follow->adjust = {0.0f, 1.0f, 0.0f};
  follow->OnChanged(0);
  EXPECT_EQ(follow->transform()->position(), engine::Vector3(3.0f, 1.0f, 0.0f));
  // There is no target 1, and this binding answers by hiding its object instead of throwing. A
  // valid index must show it again.
  follow->OnChanged(1);
  EXPECT_FALSE(follow->gameObject()->activeSelf());
  follow->OnChanged(0);
  EXPECT_TRUE(follow->gameObject()->activeSelf());
}

TEST_F(PlacementBindings, ColoursSkipTheBaseAndWrapUnlessClamped) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  auto* color = MakeUi<tovan::IndexBindingColorChange>();
  color->target2 = color->gameObject()->AddComponent<engine::ui::Image>();
  auto* particles = Make<engine::ParticleSystem>();
  color->targetParticles = {particles};
  color->colors = {red, blue};
  Shown* forward = Make<Shown>();
  // This listener would receive the computed value. It has to stay empty, because the colour
  // binding does not run the shared base step.
  color->sharedSetting.othersComputed = {forward};
  color->OnChanged(1);
  EXPECT_EQ(color->target2->color(), blue);
  EXPECT_EQ(particles->main.startColor, blue);
  EXPECT_EQ(color->LastComputed(), 0) << "no base step";
  EXPECT_TRUE(forward->values.empty());
  EXPECT_THROW(color->OnChanged(2), std::out_of_range);

  auto* particleColor = Make<tovan::IndexBindingParticleColorChange>();
  particleColor->_particleSystem = particles;
  particleColor->colors = {red, blue};
  struct Case {
    bool clampMode;
    int v;
    bool throws;
    engine::Color shown;
  };
  // Without clamping the index wraps into the two colours: 3 gives 1, which is blue, and -2 gives
  // 0, which is red. INT_MIN is even and also gives 0, but it cannot be negated in an int, so the
  // wrap must not rely on that. With clampMode, 2 throws and the blue of the case before remains.
  for (const Case& c : {Case{false, 3, false, blue}, Case{false, -2, false, red}, Case{false, INT_MIN, false, red},
                        Case{true, 1, false, blue}, Case{true, 2, true, blue}}) {
    particleColor->clampMode = c.clampMode;
    if (c.throws) {
      EXPECT_THROW(particleColor->OnChanged(c.v), std::out_of_range) << c.v;
    } else {
      particleColor->OnChanged(c.v);
    }
    EXPECT_EQ(particles->main.startColor, c.shown) << c.clampMode << " " << c.v;
  }
  // Wrapping into an empty list would mean a remainder by zero, so this has to end in the
  // exception even with clampMode off.
  particleColor->colors.clear();
  particleColor->clampMode = false;
  EXPECT_THROW(particleColor->OnChanged(1), std::out_of_range) << "an empty list is not wrapped into";
}

TEST_F(PlacementBindings, PresetsAndPresetTexts) {
  auto* preset = Make<tovan::IndexBindingPreset>();
  auto* view = Make<RecordingPreset>();
  // The empty entry after the view must be skipped in each of the cases.
  preset->presetSettingViews = {view, {}};
  struct Case {
    int addValue, v, applied;
  };
  // The added value is held within the range of an int from 0 up: 2 - 3 = -1 becomes 0, and 5
  // added to INT_MAX stays at INT_MAX instead of overflowing.
  for (const Case& c : {Case{0, 2, 2}, Case{-3, 2, 0}, Case{1, 2, 3}, Case{INT_MAX, 5, INT_MAX}}) {
    preset->addValue = c.addValue;
    preset->OnChanged(c.v);
    EXPECT_EQ(view->applied.back(), c.applied) << c.addValue << " " << c.v;
  }

  auto* texts = MakeUi<tovan::IndexBindingTextPreset>();
  auto* text = texts->gameObject()->AddComponent<engine::ui::Text>();
  texts->textMesh = text;
  texts->presetTexts = {"Easy", "Hard"};
  Shown* other = Make<Shown>();
  texts->sharedSetting.others = {other};
  texts->OnChanged(1);
  EXPECT_EQ(text->text(), "Hard");
  texts->OnChanged(-1);
  EXPECT_EQ(text->text(), "Hard") << "a negative value keeps the text";
  EXPECT_THROW(texts->OnChanged(2), std::out_of_range);
  EXPECT_EQ(text->text(), "Hard");
  // Each call forwards the raw value before the text is chosen and the computed one after it. The
  // 1 and the -1 therefore appear twice, while the 2 appears once because the exception comes in
  // between.
  EXPECT_EQ(other->values, (std::vector<int>{1, 1, -1, -1, 2})) << "raw, then computed";
}

}  // namespace bindingtest

namespace bindingtest {

TEST_F(PlacementBindings, MeshMaterialsStayInTheirList) {
  auto* binding = Make<tovan::IndexBindingMeshMaterialChange>();
  auto* skinned = binding->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  auto* second = Make<engine::MeshRenderer>();
  // The two fields take different renderer types, a skinned and a plain one, and both must receive
  // the same material.
  binding->meshRenderer = skinned;
  binding->meshRenderer2 = second;
  binding->materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  struct Case {
    int v, material;
    bool logged;
  };
  // The order matters: after 1 is applied, both 2 and -1 must keep material 1 and write to the
  // log, without throwing. The final 0 shows that the binding still works after them.
  for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{-1, 1, true}, Case{0, 0, false}}) {
    // Cleared for each case, so that a message from an earlier index cannot count for this one.
    log().Clear();
    binding->OnChanged(c.v);
    EXPECT_EQ(skinned->sharedMaterial, binding->materials[static_cast<std::size_t>(c.material)]) << c.v;
    EXPECT_EQ(second->sharedMaterial, binding->materials[static_cast<std::size_t>(c.material)]) << c.v;
    EXPECT_EQ(log().Contains("out range"), c.logged) << c.v;
  }
}

}  // namespace bindingtest

namespace bindingtest {

TEST_F(PlacementBindings, ParticleMaterialsWrapOntoTheParticleRenderer) {
  auto* binding = Make<tovan::IndexBindingParticleMaterialChange>();
  auto* particles = binding->gameObject()->AddComponent<engine::ParticleSystem>();
  // The binding is given just the particle system, so it has to find this renderer on the same
  // object by itself.
  auto* renderer = binding->gameObject()->AddComponent<engine::MeshRenderer>();
  binding->_particleSystem = particles;
  binding->materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  struct Case {
    bool clampMode;
    int v, material;
  };
  // With two materials 3 wraps to 1 and -2 to 0. Index 1 under clampMode is inside the list and is
  // used as it is.
  for (const Case& c : {Case{false, 3, 1}, Case{false, -2, 0}, Case{true, 1, 1}}) {
    binding->clampMode = c.clampMode;
    binding->OnChanged(c.v);
    EXPECT_EQ(renderer->sharedMaterial, binding->materials[static_cast<std::size_t>(c.material)]) << c.v;
  }
  // The last case left clampMode on, so 2 is not wrapped to 0 but refused, and the renderer keeps
  // material 1.
  EXPECT_THROW(binding->OnChanged(2), std::out_of_range);
  EXPECT_EQ(renderer->sharedMaterial, binding->materials[1]);
}

}  // namespace bindingtest
