// Layout: grid cells by corner, axis and constraint; a row sharing its room by layout elements; aspect-ratio
// fitting.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/UiTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;

class Layouts : public testkit::EngineFixture {
 protected:
  /// A root rectangle of `size` whose centre is the origin, with `count` children.
  RectTransform* Group(Vector2 size, int count) {
    RectTransform* group = RectTransform::Create("group");
    group->SetSizeDelta(size);
    for (int i = 0; i < count; ++i) RectTransform::Create("child " + std::to_string(i), group);
    return group;
  }

  static Vector2 Centre(Transform* child) { return Vector2(child->localPosition().x, child->localPosition().y); }
};

TEST_F(Layouts, GridPlacesChildrenInCells) {
  using Grid = GridLayoutGroup;
  struct Case {
    std::string name;
    Grid::Corner corner;
    Grid::Axis axis;
    Grid::Constraint constraint;
    int constraintCount;
    TextAnchor alignment;
    std::vector<Vector2> centres;
  };
  // Cells 100 x 50 with 10 between them in a 330 x 200 group (rectangle -165..165, -100..100): three columns
  // fit, and rows come down from the top in steps of 60.
  const std::vector<Case> cases = {
      {"rows from the top left",
       Grid::Corner::UpperLeft,
       Grid::Axis::Horizontal,
       Grid::Constraint::Flexible,
       2,
       TextAnchor::UpperLeft,
       {{-115, 75}, {-5, 75}, {105, 75}, {-115, 15}}},
      {"rows from the bottom right",
       Grid::Corner::LowerRight,
       Grid::Axis::Horizontal,
       Grid::Constraint::Flexible,
       2,
       TextAnchor::UpperLeft,
       {{105, 15}, {-5, 15}, {-115, 15}, {105, 75}}},
      {"columns of two rows",
       Grid::Corner::UpperLeft,
       Grid::Axis::Vertical,
       Grid::Constraint::FixedRowCount,
       2,
       TextAnchor::UpperLeft,
       {{-115, 75}, {-115, 15}, {-5, 75}, {-5, 15}}},
      {"two columns centred",
       Grid::Corner::UpperLeft,
       Grid::Axis::Horizontal,
       Grid::Constraint::FixedColumnCount,
       2,
       TextAnchor::MiddleCenter,
       {{-55, 30}, {55, 30}, {-55, -30}, {55, -30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* group = Group({330, 200}, 4);
    // Neither an ignored child nor an inactive one takes a cell.
    RectTransform* ignored = RectTransform::Create("ignored", group);
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    ignored->SetSiblingIndex(1);
    RectTransform* hidden = RectTransform::Create("hidden", group);
    hidden->gameObject()->SetActive(false);
    hidden->SetSiblingIndex(0);
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.constraintCount;
    grid->childAlignment = c.alignment;
    grid->ApplyLayout();

    std::vector<Vector2> centres;
    for (int i = 0; i < group->childCount(); ++i) {
      Transform* child = group->GetChild(i);
      if (child == ignored || child == hidden) continue;
      centres.push_back(Centre(child));
      ExpectNear(RectTransform::Of(child->gameObject())->rect().size(), {100, 50});
    }
    ASSERT_EQ(centres.size(), c.centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i) ExpectNear(centres[i], c.centres[i]);
    ExpectNear(Centre(ignored), {0, 0});
    ExpectNear(Centre(hidden), {0, 0});
  }
}

TEST_F(Layouts, GridFollowsItsSettingsAfterTheFrame) {
  RectTransform* group = Group({330, 200}, 2);
  auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
  ExpectNear(Centre(group->GetChild(1)), {-165 + 150, 50});
  grid->cellSize = {50, 50};
  RectTransform::Create("late", group);
  Step();
  ExpectNear(Centre(group->GetChild(1)), {-165 + 75, 75});
  ExpectNear(Centre(group->GetChild(2)), {-165 + 125, 75});
}

TEST_F(Layouts, RowSharesItsRoomByPreferredAndFlexibleSizes) {
  RectTransform* group = Group({400, 100}, 3);
  auto size = [&](int child, float preferred, float flexible) {
    auto* element = group->GetChild(child)->gameObject()->AddComponent<LayoutElement>();
    element->preferredWidth = preferred;
    element->flexibleWidth = flexible;
  };
  size(0, 50, -1);
  size(1, 100, -1);
  size(2, -1, 1);
  auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->padding = {10, 10, 10, 10};
  row->spacing = 10;
  row->childForceExpandWidth = false;
  row->ApplyLayout();

  // 400 less the padding and the two gaps leaves 360: 50 and 100 as preferred, the flexible third takes the 210
  // left. Heights fill the 80 inside the padding.
  struct Expected {
    float left;
    float width;
  };
  const std::vector<Expected> expected = {{10, 50}, {70, 100}, {180, 210}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* child = RectTransform::Of(group->GetChild(i)->gameObject());
    Rect area = child->rect();
    EXPECT_NEAR(child->localPosition().x + area.x, -200 + expected[static_cast<std::size_t>(i)].left, 1e-3f);
    EXPECT_NEAR(area.width, expected[static_cast<std::size_t>(i)].width, 1e-3f);
    EXPECT_NEAR(child->localPosition().y + area.yMax(), 50 - 10, 1e-3f);
    EXPECT_NEAR(area.height, 80, 1e-3f);
  }

  // A column that does not control heights keeps them and aligns the children in their shares.
  RectTransform* column = Group({100, 400}, 2);
  for (int i = 0; i < 2; ++i) RectTransform::Of(column->GetChild(i)->gameObject())->SetSizeDelta({40, 30});
  {
    // Set up as a scene builder does: the settings are in place before the group first lays out.
    ConstructionScope scope;
    auto* stack = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->childControlHeight = false;
    stack->childControlWidth = false;
    stack->childForceExpandWidth = false;
    stack->childAlignment = TextAnchor::UpperCenter;
  }
  // Each child has a flexible share of 200; at the top of it (upper alignment), centred across.
  ExpectNear(Centre(column->GetChild(0)), {0, 200 - 15});
  ExpectNear(Centre(column->GetChild(1)), {0, 0 - 15});
}

TEST_F(Layouts, AspectRatioFitterKeepsTheRatio) {
  struct Case {
    std::string name;
    AspectMode mode;
    float ratio;
    Vector2 size;
  };
  // The child starts at 100 x 80 in a 400 x 200 parent.
  const std::vector<Case> cases = {
      {"width controls height", AspectMode::WidthControlsHeight, 2, {100, 50}},
      {"height controls width", AspectMode::HeightControlsWidth, 0.5f, {40, 80}},
      {"fit in parent", AspectMode::FitInParent, 1, {200, 200}},
      {"envelope parent", AspectMode::EnvelopeParent, 1, {400, 400}},
      {"no ratio", AspectMode::FitInParent, 0, {100, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = Group({400, 200}, 1);
    auto* child = RectTransform::Of(parent->GetChild(0)->gameObject());
    child->SetSizeDelta({100, 80});
    child->SetAnchoredPosition({30, 30});
    auto* fitter = child->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = c.mode;
    fitter->aspectRatio = c.ratio;
    fitter->ApplyLayout();
    ExpectNear(child->rect().size(), c.size);
  }
}

}  // namespace
}  // namespace engine::ui
