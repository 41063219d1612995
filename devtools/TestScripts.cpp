// TestScripts: the developer pokes.
#include "devtools/TestScripts.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <algorithm>
#include <string>

#include "common/extensions/OwnButton.h"
#include "devtools/SceneObjects.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/rewards/ClaimProductView.h"
#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/RichTextLabel.h"

namespace tovan {
// Gives developers small scene tools that act at once on live objects, started by a button, a
// debug hook or a direct call. Those that reach beyond their own references collect components
// through FindInScenes, and TestEnableBinding instead follows a flag until it is destroyed.
void TestEnableBinding::Start() {
  KernelLoadedView::Start();
  gameObject()->SetActive(false);
  engine::Ref<engine::GameObject> shown(gameObject());
  _follow = RootView::testEnable().Subscribe([shown](int flag) {
    if (shown) shown->SetActive(flag != 0);
  });
}

void TestEnableBinding::OnDestroy() { _follow.Dispose(); }

void TestFillQuestScript::LogCustom() {
  // Progress goes in before the rows refresh, so UpdateStatus runs with the new amount.
  FillQuest(quest.value, quest.value2);
  std::vector<GenericQuestItemView*> rows = FindInScenes<GenericQuestItemView>(false);
  // Instance-id order makes the refresh independent of where the rows sit in the hierarchy.
  std::sort(rows.begin(), rows.end(),
            [](const auto* a, const auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  for (GenericQuestItemView* row : rows) row->UpdateStatus();
}

void ChangeAllMeshMaterial::Start() {
  OnOwnButton(this, [](ChangeAllMeshMaterial& self) { self.ChangeMaterials(); });
}

void ChangeAllMeshMaterial::ChangeMaterials() const {
  if (!target) return;
  // Inactive children are passed over and keep their material.
  for (engine::MeshRenderer* renderer : target->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    renderer->sharedMaterial = _material;
  }
}

void TurnOffShadowButton::Start() {
  OnOwnButton(this, [](TurnOffShadowButton&) { TurnOffShadows(); });
}

void TurnOffShadowButton::TurnOffShadows() {
  // The renderers of this engine receive no shadows; casting is the one switch they have.
  for (engine::MeshRenderer* renderer : FindInScenes<engine::MeshRenderer>(false)) {
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
  }
}

void TestOverrideProductScript::UpdateData() {
  for (std::size_t i = 0; i < claims.size(); ++i) {
    ClaimProductView* view = claims[i].Get();
    // A missing view still uses up its index: with add = 10, claims[2] gets 12 even if claims[1]
    // is unset.
    if (!view) continue;
    const int number = static_cast<int>(i) + add;
    if (!view->products.empty()) {
      if (paramter) view->products.front().parameter = number;
      if (paramter2) view->products.front().parameter2 = number;
    }
    // The label is renumbered even when the view has no products or both flags are off.
    if (auto* label = view->GetComponentInChildren<engine::ui::RichTextLabel>(true)) {
      label->SetText(std::to_string(number));
    }
  }
}

void SquareMeshCreator::LogCustom() {
  BaseFrameworkView::LogCustom();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Procedural Grid";
  // Scales copies, so repeated calls start from the same meshVertices.
  for (const engine::Vector3& vertex : meshVertices) mesh->vertices.push_back(vertex * scale);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // The order (0,0), (1,0), (0,1), (1,1) matches the default corners, one uv and one tangent
      // per vertex.
      mesh->uv.emplace_back(static_cast<float>(col), static_cast<float>(row));
      mesh->tangents.emplace_back(1.0f, 0.0f, 0.0f, -1.0f);
    }
  }
  // Both triangles share edge 1-2 and wind the same way, so they face the same side. Normals are
  // computed from them and must come afterwards.
  mesh->triangles = {0, 2, 1, 1, 2, 3};
  mesh->RecalculateNormals();
  if (meshFilter) meshFilter->mesh = std::move(mesh);
}

}  // namespace tovan

#endif
