// The developer test scripts over the test root scene: objects that follow the test flag, pushed quest progress
// with the quest rows refreshed in object-id order, renumbered claim views, swapped materials, shadows off, the
// test start and the procedural test quad.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <memory>

#include <gtest/gtest.h>

#include "devtools/TestGameManager.h"
#include "devtools/TestScripts.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/rewards/ClaimProductView.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/sdk/Analytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace devtoolstest {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

/// A quest row that records the order of its refreshes.
class RecordingQuestRow : public tovan::GenericQuestItemView {
 public:
  TOVAN_TYPE(RecordingQuestRow, tovan::GenericQuestItemView)
  static std::vector<std::string>& refreshed() {
    static std::vector<std::string> names;
    return names;
  }
  void UpdateStatus() override { refreshed().push_back(gameObject()->name()); }
};

class TestScripts : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build();
    Step();
    RunFor(1.5f);
  }
  template <class T>
  static T* Add(const char* name, engine::Transform* parent = nullptr) {
    engine::ConstructionScope scope;
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
  }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(TestScripts, TestEnableBindingHidesItsObjectUntilTheTestFlagIsOn) {
  auto* binding = Add<tovan::TestEnableBinding>("DeveloperOnly");
  Step();
  EXPECT_FALSE(binding->gameObject()->activeSelf());
  tovan::RootView::testEnable().SetValue(1);
  EXPECT_TRUE(binding->gameObject()->activeSelf());
  tovan::RootView::testEnable().SetValue(0);
  EXPECT_FALSE(binding->gameObject()->activeSelf());
  engine::Object::Destroy(binding->gameObject());
  Step();
  tovan::RootView::testEnable().SetValue(1);
}

TEST_F(TestScripts, TestFillQuestScriptFillsBothCountersAndRefreshesTheRowsInIdOrder) {
  engine::GameObject* list = engine::GameObject::Create("QuestList");
  Add<RecordingQuestRow>("RowA");
  Add<RecordingQuestRow>("RowB", list->transform());  // walked first, created later
  auto* hidden = Add<RecordingQuestRow>("RowHidden");
  hidden->gameObject()->SetActive(false);
  auto* script = Add<tovan::TestFillQuestScript>("FillQuest");
  script->quest = tovan::IntInt(4, 1);
  Step();
  const int daily = tovan::BaseFrameworkView::DailyData().dailyQuestData[4];
  const int lifetime = tovan::BaseFrameworkView::PlayerData().achievementData[4];
  RecordingQuestRow::refreshed().clear();
  script->LogCustom();
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().dailyQuestData[4], daily + 1);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().achievementData[4], lifetime + 1);
  EXPECT_EQ(RecordingQuestRow::refreshed(), (std::vector<std::string>{"RowA", "RowB"}));
}

TEST_F(TestScripts, TestOverrideProductScriptNumbersTheChosenParameterAndTheLabels) {
  auto* script = Add<tovan::TestOverrideProductScript>("Override");
  script->add = 10;
  script->paramter2 = true;
  std::vector<engine::ui::RichTextLabel*> labels;
  for (const char* name : {"Claim0", "Claim1", "Claim2"}) {
    auto* view = Add<tovan::ClaimProductView>(name);
    view->products = {tovan::Product(tovan::Quantity::Gold, 5, 0, 7, 0)};
    labels.push_back(Add<engine::ui::RichTextLabel>("Label", view->transform()));
    script->claims.emplace_back(view);
  }
  script->UpdateData();
  for (int i = 0; i < 3; ++i) {
    const tovan::Product& first = script->claims[static_cast<std::size_t>(i)]->products.front();
    EXPECT_EQ(first.parameter2, 10 + i);
    EXPECT_EQ(first.parameter, 7) << "parameter stays as it was";
    EXPECT_EQ(labels[static_cast<std::size_t>(i)]->text(), std::to_string(10 + i));
  }
}

TEST_F(TestScripts, TheMaterialAndShadowButtonsReachOnlyActiveRenderers) {
  auto* target = engine::GameObject::Create("Target");
  auto* shown = Add<engine::MeshRenderer>("Shown", target->transform());
  auto* hidden = Add<engine::MeshRenderer>("Hidden", target->transform());
  hidden->gameObject()->SetActive(false);
  auto* outside = Add<engine::MeshRenderer>("Outside");
  auto* change = Add<engine::ui::Button>("Change")->gameObject()->AddComponent<tovan::ChangeAllMeshMaterial>();
  change->_material = std::make_shared<engine::Material>("Test");
  change->target = target->transform();
  auto* shadows = Add<engine::ui::Button>("Shadows");
  shadows->gameObject()->AddComponent<tovan::TurnOffShadowButton>();
  Step();
  ASSERT_TRUE(change->GetComponent<engine::ui::Button>()->Click());
  EXPECT_EQ(shown->sharedMaterial, change->_material);
  EXPECT_EQ(hidden->sharedMaterial, nullptr);
  EXPECT_EQ(outside->sharedMaterial, nullptr);
  ASSERT_TRUE(shadows->Click());
  EXPECT_EQ(shown->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(outside->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(hidden->shadowCastingMode, engine::ShadowCastingMode::On);
}

TEST_F(TestScripts, TestGameManagerChecksTheBannerAndPostsStartGame) {
  log().Clear();
  Add<tovan::TestGameManager>("TestGame");
  Step();
  EXPECT_EQ(sdk::Analytics::EventsNamed("start_game").size(), 1u);
  EXPECT_TRUE(log().Contains("Vorel :CheckShowBanner :NoAds=False"));
}

TEST_F(TestScripts, SquareMeshCreatorBuildsTheTestQuad) {
  auto* filter = Add<engine::MeshFilter>("Quad");
  auto* creator = Add<tovan::SquareMeshCreator>("Creator");
  creator->meshFilter = filter;
  creator->scale = 1.0f;
  creator->LogCustom();
  ASSERT_NE(filter->mesh, nullptr);
  const engine::Mesh& mesh = *filter->mesh;
  EXPECT_EQ(mesh.name, "Procedural Grid");
  EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}}));
  EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(mesh.tangents, std::vector<Vector4>(4, Vector4(1, 0, 0, -1)));
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 1, 2, 3}));
  EXPECT_EQ(mesh.normals, std::vector<Vector3>(4, Vector3(0, 1, 0))) << "the quad faces up";

  creator->scale = 0.0f;
  creator->LogCustom();
  EXPECT_EQ(filter->mesh->vertices, std::vector<Vector3>(4, Vector3::zero())) << "degenerate, all at the origin";
  EXPECT_EQ(filter->mesh->normals, std::vector<Vector3>(4, Vector3::zero()));
}

}  // namespace devtoolstest

#endif
