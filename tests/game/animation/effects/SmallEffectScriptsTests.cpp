// The small effect, sound and editor scripts: the particle-count sound, the upright child, the position copy, the
// grey-out materials, sounds on enable, the delayed call, the child hand-out with too few parents, and the editor
// spheres of developer builds.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/CopyPosition.h"
#include "animation/effects/CopyScript.h"
#include "animation/effects/FixRotationScript.h"
#include "animation/effects/Gizmo.h"
#include "animation/effects/MaterialPropertySetterToggleScript.h"
#include "animation/effects/ParticleSoundScript.h"
#include "animation/effects/PlayAnimationScript.h"
#include "animation/effects/PlaySoundScript.h"
#include "platform/engine/render/Gizmos.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

// Exercises one small script per test: each is made with its fields set, driven by a direct call
// or by stepped frames, and judged by what it leaves on other objects, in the log or in the audio
// records. All tests share a scene whose sound dictionary holds one clip under id 7. Sounds are
// observed in two places, the controller's playedSounds list and the plays of the one-shot source.
class SmallEffects : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    scene = testkit::RootScene::Build([](testkit::RootScene& s) {
      s.audio->soundDictionary = {{7, std::make_shared<engine::AudioClip>("pop", 0.2f), 1.0f}};
    });
    Step();
  }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(SmallEffects, TheParticleSoundPlaysOnEachRiseAboveItsThreshold) {
  struct Case {
    std::vector<int> counts;
    int plays;
  };
  // The counts pin the threshold at 50. In 10, 60, 70, 40, 55 the sound plays at 60 and again at
  // 55, since 40 lies below it. Falling to exactly 50 doesn't arm it again, falling to 49 does,
  // and resting at 50 never plays.
  for (const Case& c :
       {Case{{10, 60, 70, 40, 55}, 2}, Case{{60, 50, 60}, 1}, Case{{60, 49, 60}, 2}, Case{{50, 50}, 0}}) {
    auto* effect = Make<tovan::ParticleSoundScript>([](tovan::ParticleSoundScript& p) {
      auto* system = p.gameObject()->AddComponent<engine::ParticleSystem>();
      // Without play on awake the live count comes from Emit alone, and the limit of 100 leaves
      // room for the largest count, 70.
      system->main.playOnAwake = false;
      system->main.maxParticles = 100;
      p.sound = 7;
    });
    auto* system = effect->gameObject()->GetComponent<engine::ParticleSystem>();
    Step();
    // Drops whatever was recorded while the effect was being set up, so the list holds this case's
    // sounds only.
    scene->controller->playedSounds.clear();
    for (int count : c.counts) {
      // Emit adds to the live particles, so they are cleared first; otherwise 10 followed by 60
      // would be seen as 70.
      system->Clear();
      system->Emit(count);
      Step();
    }
    // Comparing with a list of that many sevens checks the number of plays and the sound id
    // together.
    EXPECT_EQ(scene->controller->playedSounds, std::vector<int>(static_cast<std::size_t>(c.plays), 7))
        << c.counts.size() << " counts starting " << c.counts.front();
    engine::Object::Destroy(effect->gameObject());
  }
}

TEST_F(SmallEffects, TheParticleSoundWithoutAParticleSystemSaysSoAndDoesNothing) {
  auto* effect = Make<tovan::ParticleSoundScript>();
  RunFrames(3);
  ASSERT_EQ(log().Count("Missing ParticleSystem!"), 1);
  // The count asserted above guarantees that this loop meets a matching entry, so the context
  // check can't be skipped unnoticed.
  for (const engine::LogEntry& entry : log().entries()) {
    if (entry.message == "Missing ParticleSystem!") {
      EXPECT_EQ(entry.context, effect->name());
    }
  }
  EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

/// Turns its object a little every frame, in its Update.
class Spinner : public engine::Behaviour {
 public:
  TOVAN_TYPE(Spinner, engine::Behaviour)

 protected:
  void Update() override { transform()->Rotate({0.0f, 30.0f, 0.0f}); }
};

TEST_F(SmallEffects, AFixedChildStaysUprightAfterEveryUpdateOfTheFrame) {
  engine::GameObject* parent = engine::GameObject::Create("Car");
  engine::GameObject* child = engine::GameObject::Create("Label", parent->transform());
  child->AddComponent<tovan::FixRotationScript>();
  // Added after the fix, so its Update comes later in the frame than any Update the fix could have used.
  parent->AddComponent<Spinner>();
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    // Proves that the parent really turned; without it a child that simply inherits no rotation
    // would pass.
    EXPECT_NE(parent->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_EQ(child->transform()->rotation(), engine::Quaternion::identity()) << frame;
  }
}

TEST_F(SmallEffects, CopyingOnThenOffLeavesBothAtTheFirstObjectsStart) {
  engine::Transform* first = engine::GameObject::Create("First")->transform();
  engine::Transform* second = engine::GameObject::Create("Second")->transform();
  first->SetPosition({1.0f, 2.0f, 3.0f});
  second->SetPosition({9.0f, 9.0f, 9.0f});
  auto* copy = Make<tovan::CopyPosition>([first, second](tovan::CopyPosition& c) {
    c.transform1 = first;
    c.transform2 = second;
  });
  copy->OnChanged(true);
  EXPECT_EQ(second->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  // The second object moves between the two calls to show that switching off copies its position
  // at that moment back to the first, not one remembered from switching on.
  second->SetPosition({4.0f, 4.0f, 4.0f});
  copy->OnChanged(false);
  EXPECT_EQ(first->position(), engine::Vector3(4.0f, 4.0f, 4.0f));
}

TEST_F(SmallEffects, GreyingOutSwapsTheMaterialsAndTheOwnCopyCarriesTheAmount) {
  auto gray = std::make_shared<engine::Material>("Gray");
  auto normal = std::make_shared<engine::Material>("Normal");
  auto* other = engine::GameObject::Create("Shadow")->AddComponent<engine::MeshRenderer>();
  auto* toggle = Make<tovan::MaterialPropertySetterToggleScript>([&](tovan::MaterialPropertySetterToggleScript& t) {
    t.gameObject()->AddComponent<engine::SpriteRenderer>();
    // Called by hand after the sprite renderer is added, because it looks for the renderer on the
    // same object.
    t.LoadComponent();
    t.nameOfP = "_GrayAmount";
    t.grayMaterial = gray;
    t.defaultMaterial = normal;
    t.otherRenderers = {other};
  });
  ASSERT_TRUE(toggle->spriteRenderer) << "LoadComponent finds the own sprite";
  // False is the grey state: the amount becomes 1 and the grey material goes on both renderers.
  // True brings back the default material with the amount 0.
  toggle->OnChanged(false);
  EXPECT_EQ(other->sharedMaterial, gray);
  // The suffix shows that the sprite has its own copy, while the other renderer holds the shared
  // material itself. The amount is written to that copy only, which the HasProperty checks below
  // rely on.
  EXPECT_EQ(toggle->spriteRenderer->sharedMaterial->name(), "Gray (Instance)");
  EXPECT_FLOAT_EQ(toggle->spriteRenderer->sharedMaterial->GetFloat("_GrayAmount"), 1.0f);
  toggle->OnChanged(true);
  EXPECT_EQ(other->sharedMaterial, normal);
  EXPECT_EQ(toggle->spriteRenderer->sharedMaterial->name(), "Normal (Instance)");
  EXPECT_FLOAT_EQ(toggle->spriteRenderer->sharedMaterial->GetFloat("_GrayAmount"), 0.0f);
  EXPECT_FALSE(gray->HasProperty("_GrayAmount"));
  EXPECT_FALSE(normal->HasProperty("_GrayAmount")) << "the materials other renderers share stay as they are";
}

TEST_F(SmallEffects, ASoundOnEnableWaitsItsDelayAndPlayPlaysAtOnce) {
  auto* sound = Make<tovan::PlaySoundScript>([](tovan::PlaySoundScript& s) {
    s.sound = 7;
    s.playOnEnable = true;
    s.delay = 0.5f;
  });
  // The plays are counted against a baseline, so earlier plays on the shared source don't matter.
  const std::size_t before = scene->oneShotSource->plays().size();
  // Stops two frames short of the delay, and the next run ends two frames past it, so rounding to
  // whole frames can't tip either check.
  RunFor(0.5f - 2 * kFrame);
  EXPECT_EQ(scene->oneShotSource->plays().size(), before);
  RunFor(4 * kFrame);
  EXPECT_EQ(scene->oneShotSource->plays().size(), before + 1);
  scene->controller->playedSounds.clear();
  // No frame is stepped between Play and the check: the 0.5 s delay applies to the sound on
  // enable, not to this call.
  sound->Play();
  EXPECT_EQ(scene->controller->playedSounds, std::vector<int>{7});
}

TEST_F(SmallEffects, TheDelayedCallComesAfterItsGameSeconds) {
  auto* play = Make<tovan::PlayAnimationScript>([](tovan::PlayAnimationScript& p) { p.after = 0.5f; });
  play->Invoke();
  EXPECT_TRUE(play->IsInvoking());
  SetTimeScale(0.0f);
  // One real second is twice the delay, yet the call stays pending at scale 0. The full 0.5 s is
  // still to run once time moves again.
  RunFor(1.0f);
  EXPECT_TRUE(play->IsInvoking()) << "game time";
  SetTimeScale(1.0f);
  RunFor(0.5f + 2 * kFrame);
  EXPECT_FALSE(play->IsInvoking());
}

TEST_F(SmallEffects, TheChildHandOutGivesEachTargetOneChildFromTheLastAndKeepsTheRestWhenTargetsRunOut) {
  struct Case {
    int targets;
    int left;
  };
  // Children a, b, c are handed out from the end: target 0 gets c, target 1 gets b, and a third
  // target would get a. With two targets, a stays under the source and the shortage is logged.
  for (const Case& c : {Case{3, 0}, Case{2, 1}}) {
    engine::Transform* source = engine::GameObject::Create("Source")->transform();
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, source);
    std::vector<engine::Ref<engine::Transform>> targets;
    for (int i = 0; i < c.targets; ++i) targets.emplace_back(engine::GameObject::Create("Target")->transform());
    auto* copy = Make<tovan::CopyScript>([&](tovan::CopyScript& s) {
      s.source = source;
      s.targets = targets;
    });
    copy->Test();
    EXPECT_EQ(source->childCount(), c.left) << c.targets;
    EXPECT_EQ(targets[0]->GetChild(0)->name(), "c");
    EXPECT_EQ(targets[1]->GetChild(0)->name(), "b");
    if (c.left > 0) {
      EXPECT_EQ(source->GetChild(0)->name(), "a");
    }
  }
  EXPECT_EQ(log().Count("has 2 targets for 3 children"), 1);
}

#if defined(TOVAN_DEVELOPER_BUILD)
TEST_F(SmallEffects, TheEditorSpheresDrawAtTheirObjectsInDeveloperBuilds) {
  auto* gizmo = Make<tovan::Gizmo>();
  gizmo->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  // The sphere's place comes from the pos field here, whereas the other script's sphere is
  // expected at its transform.
  auto* example = Make<tovan::ExampleClass>([](tovan::ExampleClass& e) { e.pos = {0.0f, 1.0f, 0.0f}; });
  gizmo->OnDrawGizmos();
  example->OnDrawGizmosSelected();
  const auto shapes = engine::Gizmos::Shapes();
  // A fatal check, since the lines below index both entries. The shapes are kept in drawing order,
  // so the two calls above decide which is first.
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].kind, engine::GizmoShape::Kind::WireSphere);
  EXPECT_EQ(shapes[0].from, engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(shapes[0].radius, 0.75f);
  EXPECT_EQ(shapes[0].color, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(shapes[1].kind, engine::GizmoShape::Kind::Sphere);
  EXPECT_EQ(shapes[1].from, engine::Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(shapes[1].radius, 1.0f);
}
#endif

}  // namespace
}  // namespace animtest
