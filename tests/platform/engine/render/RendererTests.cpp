// Renderers: a renderer's own material, property defaults, bounds through the transform, sorting layers.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Checks how renderers share and copy materials, how large they report themselves in the world,
// and how sorting layers are ranked. Several renderers can point to one shared material; asking a
// renderer for its own puts a copy in place of the shared one, so later changes stay with that
// renderer. The slot list and the sharedMaterial member are two views of the same state, with slot
// 0 as the common part.
class Renderers : public testkit::EngineFixture {};

TEST_F(Renderers, OwnMaterialIsACopyMadeOnFirstUse) {
  auto shared = std::make_shared<Material>("Car");
  shared->SetColor(Color::red());
  shared->SetFloat("_Glow", 0.5f);
  auto* first = GameObject::Create("first")->AddComponent<MeshRenderer>();
  auto* second = GameObject::Create("second")->AddComponent<MeshRenderer>();
  first->sharedMaterial = second->sharedMaterial = shared;

  // This call makes the copy and puts it into sharedMaterial. The copy takes over the colour and
  // "_Glow" set so far, and "(Instance)" is added to its name.
  Material& own = first->material();
  EXPECT_EQ(own.name(), "Car (Instance)");
  EXPECT_EQ(own.color(), Color::red());
  own.SetColor(Color::blue());
  own.SetColor("_Rim", Color::green());
  EXPECT_EQ(&first->material(), &own) << "the copy is made once";
  EXPECT_EQ(first->sharedMaterial.get(), &own);
  EXPECT_EQ(second->sharedMaterial->color(), Color::red()) << "the other renderer keeps the shared material";
  EXPECT_FALSE(shared->HasProperty("_Rim"));

  // Without any property set, the main colour reads as white, other colours as clear and floats as
  // 0.
  Material plain;
  EXPECT_EQ(plain.color(), Color::white());
  EXPECT_EQ(plain.GetColor("_Rim"), Color::clear());
  EXPECT_EQ(plain.GetFloat("_Glow"), 0.0f);
  EXPECT_FLOAT_EQ(own.GetFloat("_Glow"), 0.5f);
  EXPECT_TRUE(own.HasProperty("_Glow"));
  // A renderer that was given no material still returns a usable one, copied from the default
  // material.
  auto* bare = GameObject::Create("bare")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(bare->material().name(), "Default-Material (Instance)");
}

TEST_F(Renderers, MaterialSlotsStartWithTheSharedMaterialAndAGivenMaterialIsCopied) {
  auto body = std::make_shared<Material>("Body");
  auto glass = std::make_shared<Material>("Glass");
  auto* renderer = GameObject::Create("car")->AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{nullptr})) << "one empty slot";
  renderer->sharedMaterial = body;
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{body}));

  renderer->SetSharedMaterials({glass, body, glass});
  EXPECT_EQ(renderer->sharedMaterial, glass) << "slot 0 is the shared material";
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{glass, body, glass}));
  // Writing the member directly changes slot 0 and leaves the other slots alone.
  renderer->sharedMaterial = body;
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{body, body, glass}));
  // An empty list does not leave the renderer without slots: one empty slot remains.
  renderer->SetSharedMaterials({});
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{nullptr}));

  glass->SetColor(Color::cyan());
  // The given material is copied at once, with the cyan set just before. Later changes to the
  // copy, like the red below, do not reach glass.
  renderer->SetMaterial(*glass);
  EXPECT_NE(renderer->sharedMaterial, glass);
  EXPECT_EQ(renderer->sharedMaterial->name(), "Glass (Instance)");
  EXPECT_EQ(renderer->sharedMaterial->color(), Color::cyan());
  EXPECT_EQ(&renderer->material(), renderer->sharedMaterial.get()) << "the copy is already the renderer's own";
  renderer->material().SetColor(Color::red());
  EXPECT_EQ(glass->color(), Color::cyan());
}

TEST_F(Renderers, ASharedMaterialSetAfterTheCopyIsCopiedAgainAndNeverChanged) {
  auto gray = std::make_shared<Material>("Gray");
  auto plain = std::make_shared<Material>("Plain");
  auto* renderer = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  renderer->sharedMaterial = gray;
  renderer->material().SetFloat("_Amount", 1.0f);
  // sharedMaterial is replaced by plain assignment after a copy was made. The next material() call
  // must see that the current material is not the renderer's own and copy again, or the write
  // below would change plain for every user of it.
  renderer->sharedMaterial = plain;
  Material& own = renderer->material();
  own.SetFloat("_Amount", 0.5f);
  EXPECT_EQ(own.name(), "Plain (Instance)");
  EXPECT_NE(&own, plain.get());
  EXPECT_FALSE(plain->HasProperty("_Amount")) << "the shared material stays as it was";
  EXPECT_FALSE(gray->HasProperty("_Amount"));
  EXPECT_EQ(&renderer->material(), &own) << "and the new copy is kept";
}

TEST_F(Renderers, BoundsFollowTheTransformAndTheDrawMode) {
  GameObject* object = GameObject::Create("sprite");
  object->transform()->SetPosition({1, 2, 3});
  object->transform()->SetEulerAngles({0, 0, 90});
  object->transform()->SetLocalScale({2, 2, 2});
  auto* sprite = object->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->bounds().size(), Vector3::zero()) << "nothing to draw without a sprite";
  // 200 by 100 pixels come out as 2 by 1 units, so 100 pixels make a unit.
  sprite->sprite = std::make_shared<Sprite>("coin", 200.0f, 100.0f);
  EXPECT_EQ(sprite->sprite->size(), Vector2(2, 1));
  // 2 by 1 units, doubled, turned a quarter about z: 2 wide and 4 high.
  ExpectNear(sprite->bounds().center, {1, 2, 3});
  ExpectNear(sprite->bounds().size(), {2, 4, 0});
  // A sliced sprite takes its extent from the size member and not from the sprite: 3 by 1, doubled
  // to 6 by 2 and turned, is 2 wide and 6 high.
  sprite->drawMode = SpriteDrawMode::Sliced;
  sprite->size = {3, 1};
  ExpectNear(sprite->bounds().size(), {2, 6, 0});

  GameObject* box = GameObject::Create("box");
  box->transform()->SetEulerAngles({0, 45, 0});
  auto* mesh = box->AddComponent<MeshRenderer>();
  // A unit cube turned 45 degrees about y needs an axis-aligned box as wide as its diagonal, the
  // square root of 2.
  ExpectNear(mesh->bounds().size(), {1.41421f, 1, 1.41421f});
  // The new centre lies on the axis of the turn, so the rotation does not move it.
  mesh->localBounds = Bounds({0, 0.5f, 0}, {1, 1, 1});
  ExpectNear(mesh->bounds().center, {0, 0.5f, 0});
}

TEST_F(Renderers, SortingLayersRankByTheOrderAdded) {
  SortingLayer::Add("Board");
  SortingLayer::Add("Effects");
  // Adding a name again changes nothing: "Board" keeps its rank and gets no second entry.
  SortingLayer::Add("Board");
  EXPECT_EQ(std::vector<std::string>(SortingLayer::layers().begin(), SortingLayer::layers().end()),
            (std::vector<std::string>{"Default", "Board", "Effects"}));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Effects"), 2);
  // An unknown name gives 0, the same value as "Default", so the result alone does not tell the
  // two apart.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), 0);
}

}  // namespace
}  // namespace engine
