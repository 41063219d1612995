// The toggle members that enable components, move and resize rectangles, and play sounds and particles.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/toggles/ToggleEnableScript.h"
#include "binding/toggles/ToggleScriptAnchorPos.h"
#include "binding/toggles/ToggleScriptPlaySound.h"
#include "kernel/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace bindingtest {

// Drives each toggle through OnChanged and reads the result back from the engine components it
// controls. A test first puts those components on an object, then adds the toggle, and hands over
// targets either by field or by calling LoadComponent; OnChanged comes last, because it acts on
// what was set up before it. The sound test also needs a root scene, since its toggle holds sound
// numbers only and the clips live in the audio dictionary of that scene.
class ToggleSwitches : public testkit::EngineFixture {};

TEST_F(ToggleSwitches, EnablingFollowsTheEffectiveValue) {
  engine::GameObject* object = engine::ui::RectTransform::Create("Widget")->gameObject();
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* text = object->AddComponent<engine::ui::Text>();
  auto* collider = object->AddComponent<engine::BoxCollider>();
  auto* meshToggle = object->AddComponent<tovan::ToggleScriptEnableMesh>();
  meshToggle->LoadComponent();
  auto* widgets = object->AddComponent<tovan::ToggleScriptEnableComponent>();
  widgets->img = image;
  widgets->text = text;
  auto* scripts = object->AddComponent<tovan::ToggleEnableScript>();
  auto* toggled = object->AddComponent<Toggled>();
  // The empty second entry stands for an unset slot: OnChanged has to get past it and still switch
  // the collider.
  scripts->monoBehaviours = {toggled, {}};
  scripts->colliders = {collider};
  // Going false, true, false covers both directions, so a toggle that could only enable or only
  // disable would fail.
  for (bool value : {false, true, false}) {
    for (tovan::ToggleScript* toggle : std::vector<tovan::ToggleScript*>{meshToggle, widgets, scripts})
      toggle->OnChanged(value);
    EXPECT_EQ(mesh->enabled(), value);
    EXPECT_EQ(image->enabled(), value);
    EXPECT_EQ(text->enabled(), value);
    EXPECT_EQ(toggled->enabled(), value);
    EXPECT_EQ(collider->enabled(), value);
  }
}

TEST_F(ToggleSwitches, RectanglesMoveAndResize) {
  auto* rect = engine::ui::RectTransform::Create("Panel");
  auto* anchor = rect->gameObject()->AddComponent<tovan::ToggleScriptAnchorPos>();
  anchor->LoadComponent();
  rect->SetAnchoredPosition({4.0f, 5.0f});
  // LoadOn runs while the rectangle stands at (4, 5), and that becomes the position expected for
  // true. Moving the rectangle after this call would not change it.
  anchor->LoadOn();
  anchor->offAnchorPos = {0.0f, -50.0f};
  auto* size = rect->gameObject()->AddComponent<tovan::ToggleScriptSizeDelta>();
  size->LoadComponent();
  // Only the off size is assigned, so the (0, -100) expected for true is what the toggle holds
  // without being told.
  size->sizeOff = {10.0f, 10.0f};
  struct Case {
    bool value;
    engine::Vector2 position, sizeDelta;
  };
  // False comes first and moves the rectangle away, so the true case has to bring it back to (4,
  // 5) instead of finding it there.
  for (const Case& c : {Case{false, {0.0f, -50.0f}, {10.0f, 10.0f}}, Case{true, {4.0f, 5.0f}, {0.0f, -100.0f}}}) {
    anchor->OnChanged(c.value);
    size->OnChanged(c.value);
    EXPECT_EQ(rect->anchoredPosition(), c.position) << c.value;
    EXPECT_EQ(rect->sizeDelta(), c.sizeDelta) << c.value;
  }
}

TEST_F(ToggleSwitches, SoundsAndParticlesPlayByTheValue) {
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.audio->soundDictionary = {{3, std::make_shared<engine::AudioClip>("on", 0.1f), 1.0f},
                                {4, std::make_shared<engine::AudioClip>("off", 0.1f), 1.0f}};
  });
  Step();
  auto* sound = engine::GameObject::Create("Sound")->AddComponent<tovan::ToggleScriptPlaySound>();
  sound->soundOn = 3;
  sound->soundOff = 4;
  sound->OnChanged(true);
  sound->OnChanged(false);
  // Both sounds were asked for without a frame between them; the frames run here come before the
  // source is read, and the plays must keep the order of the calls.
  RunFrames(2);
  std::vector<std::string> played;
  for (const engine::AudioPlay& p : scene->oneShotSource->plays()) played.push_back(p.clip->name());
  EXPECT_EQ(played, (std::vector<std::string>{"on", "off"}));

  auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  auto* play = particles->gameObject()->AddComponent<tovan::ToggleScriptPlayParticle>();
  play->LoadComponent();
  play->OnChanged(true);
  EXPECT_TRUE(particles->isPlaying());
  play->OnChanged(false);
  EXPECT_FALSE(particles->isPlaying());
}

}  // namespace bindingtest
