// MetaGameLook: the views of the meta-game moved onto their popups' panels and given faces; the colours follow the
// toggles and bindings the views already drive, so the look adds no behaviour of its own.
#include "app/scene/MetaGameLook.h"

#include <string>
#include <vector>

#include "app/scene/CurrencyLook.h"
#include "app/scene/LookParts.h"
#include "app/scene/SceneLook.h"
#include "binding/states/IndexBindingFlagState.h"
#include "binding/toggles/ToggleScriptSetActive.h"
#include "binding/toggles/ToggleScriptSpriteChange.h"
#include "binding/visuals/IndexBindingColorChange.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "economy/quests/AchievementProgressBar.h"
#include "economy/quests/BaseQuestItem.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/RewardView.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kCheckInPanel{900.0f, 1000.0f};
constexpr Vector2 kListPanel{960.0f, 1400.0f};
constexpr Vector2 kDayCell{190.0f, 190.0f};
/// Day cells 210 apart: four on the upper row, the rest on the lower.
constexpr float kDayPitch = 210.0f;
constexpr int kUpperDays = 4;
constexpr float kQuestRowHeight = 120.0f;
constexpr float kQuestRowPitch = 140.0f;
/// The first quest row's centre below the panel's top, past the title band.
constexpr float kFirstQuestRow = 300.0f;
constexpr Vector2 kClaimButton{170.0f, 96.0f};
constexpr Vector2 kHomeButton{300.0f, 130.0f};
constexpr float kHomeButtonsY = 0.64f;
constexpr float kBadgePixels = 56.0f;

RectTransform* RectOf(const engine::Component& view) { return RectTransform::Of(view.gameObject()); }

/// `view`'s rectangle moved onto `panel` at `at`, `size` large.
RectTransform* MoveOnto(const engine::Component& view, RectTransform& panel, Vector2 at, Vector2 size) {
  RectTransform* area = RectOf(view);
  area->SetParent(&panel, false);
  PlaceArea(*area, at, at, size);
  return area;
}

tovan::ToggleScriptSetActive* ShownWhileOn(RectTransform& area) {
  return area.gameObject()->AddComponent<tovan::ToggleScriptSetActive>();
}

/// A reward view's amount with its product's icon on its own rectangle.
void DressAmount(tovan::RewardView& reward, Vector2 at, Vector2 size, int fontSize, const std::string& addText,
                 Color color) {
  RectTransform* amount = RectOf(reward);
  amount->SetAsLastSibling();
  PlaceArea(*amount, at, at, size);
  DressAmountWithIcon(reward, *amount, fontSize, addText, color);
}

/// A day cell: a frame shown while it is highlighted, its face in today's colour or the others', covered once
/// taken, its day above and its reward below.
void DressDayCell(tovan::DailyGiftItemView& cell, RectTransform& panel, Vector2 at) {
  RectTransform* area = MoveOnto(cell, panel, at, kDayCell);
  RectTransform* frame = AddArea("Frame", area, {0.0f, 0.0f}, {1.0f, 1.0f}, {28.0f, 28.0f});
  AddImage(*frame, kDayFrame, false);
  cell.borders.emplace_back(ShownWhileOn(*frame));
  RectTransform* face = AddArea("Face", area, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* current = face->gameObject()->AddComponent<tovan::ToggleScriptColorChange>();
  current->target = AddImage(*face, kDayOther, true);
  current->whenOn = kDayCurrent;
  current->whenOff = kDayOther;
  cell.currents.emplace_back(current);
  RectTransform* taken = AddArea("Taken", area, {0.0f, 0.0f}, {1.0f, 1.0f});
  AddImage(*taken, kDayTaken, false);
  AddLabel("Check", taken, {0.5f, 0.5f}, kDayCell, "\u2713", 90, kLabel);
  taken->gameObject()->SetActive(false);
  cell.takens.emplace_back(ShownWhileOn(*taken));
  auto* day = AddLabel("Day", area, {0.5f, 0.8f}, {180.0f, 50.0f}, "", 36, kDarkLabel)
                  ->gameObject()
                  ->AddComponent<tovan::IndexBindingTextChange>();
  day->textMesh = day->GetComponent<engine::ui::Text>();
  day->displayFormat = "Day {0}";
  day->numberAdd = 1;
  cell.title = day;
  if (tovan::RewardView* reward = cell.rewardView.Get())
    DressAmount(*reward, {0.5f, 0.22f}, {180.0f, 60.0f}, 40, "+", kDarkLabel);
}

/// The check-in: the row of days, today's reward, and the take button, whose face turns from bright to taken.
void DressCheckIn(tovan::PopupDailyReward& popup) {
  RectTransform* panel = DressPopup(popup, "Daily check-in", {}, kCheckInPanel);
  DressClose(popup, kCheckInPanel);
  for (std::size_t i = 0; i < popup.items.size(); ++i) {
    tovan::DailyGiftItemView* cell = popup.items[i].Get();
    if (!cell) continue;
    const bool upper = static_cast<int>(i) < kUpperDays;
    const int inRow = upper ? kUpperDays : static_cast<int>(popup.items.size()) - kUpperDays;
    const int column = upper ? static_cast<int>(i) : static_cast<int>(i) - kUpperDays;
    const float x =
        0.5f + (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kDayPitch / kCheckInPanel.x;
    DressDayCell(*cell, *panel, {x, upper ? 0.64f : 0.42f});
  }
  if (tovan::RewardView* today = popup.rewardView.Get()) {
    RectOf(*today)->SetParent(panel, false);
    DressAmount(*today, {0.5f, 0.25f}, {480.0f, 80.0f}, 54, "Today: +", kLabel);
  }
  if (!popup.takeButton) return;
  RectTransform* take = AddPlainButtonFace(*popup.takeButton->gameObject(), kPopupOrder + 1,
                                           OnScreen(kCheckInPanel, {0.5f, 0.12f}), {520.0f, 130.0f}, "Take", kPlayFace);
  auto* face = take->gameObject()->AddComponent<tovan::ToggleScriptColorChange>();
  face->target = take->GetComponent<engine::ui::Image>();
  face->whenOn = kClaimTaken;
  face->whenOff = kPlayFace;
  auto* label = take->Find("Label")->gameObject()->AddComponent<tovan::ToggleScriptTextChange>();
  label->textMesh = label->GetComponent<engine::ui::Text>();
  label->textOn = "Taken";
  label->textOff = "Take";
  popup.onTaken = {face, label};
}

/// A label on the claim button for one state of its quest, shown only in that state.
void AddStateLabel(tovan::GenericQuestItemView& row, RectTransform& button, tovan::QuestState state,
                   const std::string& text) {
  auto* shown = AddLabel(text, &button, {0.5f, 0.5f}, kClaimButton, text, 40, kDarkLabel)
                    ->gameObject()
                    ->AddComponent<tovan::IndexBindingQuestState>();
  shown->activeState = static_cast<int>(state);
  row.stateBindings.emplace_back(shown);
}

void StyleText(engine::ui::Text* text, int fontSize, engine::ui::TextAnchor alignment) {
  if (!text) return;
  text->SetFontSize(fontSize);
  text->SetColor(kLabel);
  text->SetAlignment(alignment);
  text->raycastTarget = false;
}

/// A quest row: its plate, the description on the left, the progress, the reward and the claim button, whose face
/// takes the colour of the quest's state and says what a press does.
void DressQuestRow(tovan::GenericQuestItemView& row, RectTransform& panel, int index) {
  const float y = 1.0f - (kFirstQuestRow + kQuestRowPitch * static_cast<float>(index)) / kListPanel.y;
  RectTransform* area = RectOf(row);
  area->SetParent(&panel, false);
  PlaceArea(*area, {0.04f, y}, {0.96f, y}, {0.0f, kQuestRowHeight});
  AddImage(*area, kQuestRow, false);
  if (row.desc) {
    PlaceArea(*RectOf(*row.desc), {0.02f, 0.0f}, {0.4f, 1.0f});
    StyleText(row.desc.Get(), 36, engine::ui::TextAnchor::MiddleLeft);
  }
  if (row.progressText) {
    PlaceArea(*RectOf(*row.progressText), {0.4f, 0.0f}, {0.58f, 1.0f});
    StyleText(row.progressText.Get(), 34, engine::ui::TextAnchor::MiddleCenter);
  }
  if (tovan::RewardView* reward = row.rewardView.Get())
    DressAmount(*reward, {0.685f, 0.5f}, {180.0f, kQuestRowHeight}, 36, "+", kLabel);
  if (!row.btnGet) return;
  RectTransform* button = RectOf(*row.btnGet);
  PlaceArea(*button, {0.9f, 0.5f}, {0.9f, 0.5f}, kClaimButton);
  auto* face = button->gameObject()->AddComponent<tovan::IndexBindingColorChange>();
  face->target2 = AddImage(*button, kClaimOpen, true);
  // Indexed by the state's value: open, ready, taken.
  face->colors.assign(static_cast<std::size_t>(tovan::QuestState::Taken) + 1, kClaimOpen);
  face->colors[static_cast<std::size_t>(tovan::QuestState::Complete)] = kClaimReady;
  face->colors[static_cast<std::size_t>(tovan::QuestState::Taken)] = kClaimTaken;
  row.stateBindings.emplace_back(face);
  AddStateLabel(row, *button, tovan::QuestState::InProgress, "Go");
  AddStateLabel(row, *button, tovan::QuestState::Complete, "Claim");
  AddStateLabel(row, *button, tovan::QuestState::Taken, "Done");
}

template <class Popup>
RectTransform* DressQuestList(Popup& popup, const std::string& title) {
  RectTransform* panel = DressPopup(popup, title, {}, kListPanel);
  DressClose(popup, kListPanel);
  for (std::size_t i = 0; i < popup.items.size(); ++i)
    if (tovan::GenericQuestItemView* row = popup.items[i].Get()) DressQuestRow(*row, *panel, static_cast<int>(i));
  return panel;
}

/// The milestone bar below the achievement rows: what it counts and the count on top, the row of its marks (which
/// the bar lays out in columns as it first wakes) across the middle, and the claim button at the bottom.
void DressMilestoneBar(tovan::AchievementProgressBar& bar, RectTransform& panel) {
  constexpr Vector2 kBarAt{0.5f, 0.27f};
  constexpr Vector2 kBar{880.0f, 420.0f};
  RectTransform* area = MoveOnto(bar, panel, kBarAt, kBar);
  AddImage(*area, kQuestRow, false);
  AddLabel("Counts", area, {0.3f, 0.88f}, {400.0f, 70.0f}, "Levels won", 44, kLabel);
  if (engine::Transform* progress = area->Find("Progress")) {
    PlaceArea(*RectTransform::Of(progress->gameObject()), {0.7f, 0.88f}, {0.7f, 0.88f}, {240.0f, 70.0f});
    if (engine::Transform* value = progress->Find("Value")) {
      PlaceArea(*RectTransform::Of(value->gameObject()), {0.0f, 0.0f}, {1.0f, 1.0f});
      StyleText(value->gameObject()->GetComponent<engine::ui::Text>(), 52, engine::ui::TextAnchor::MiddleCenter);
    }
  }
  if (engine::Transform* marks = area->Find("Marks")) {
    RectTransform* row = RectTransform::Of(marks->gameObject());
    PlaceArea(*row, {0.02f, 0.3f}, {0.98f, 0.8f});
  }
  // The button lies on the panel's canvas: its face is its own rectangle.
  if (!bar.takeButtons.empty() && bar.takeButtons.front()) {
    RectTransform* claim = RectOf(*bar.takeButtons.front());
    PlaceArea(*claim, {0.5f, 0.14f}, {0.5f, 0.14f}, {300.0f, 96.0f});
    AddImage(*claim, kClaimReady, true);
    AddLabel("Label", claim, {0.5f, 0.5f}, claim->sizeDelta(), "Claim", 44, kDarkLabel);
  }
}

/// A home button's face at `x` of the row, and its badge a red disc on the face's top right corner.
void DressBadgedButton(engine::GameObject& button, float x, const std::string& label) {
  RectTransform* face = AddPlainButtonFace(button, 1, {x, kHomeButtonsY}, kHomeButton, label, kSecondFace);
  auto* badge = button.GetComponentInChildren<tovan::NotifyChecker>(true);
  if (!badge) return;
  RectTransform* disc = RectOf(*badge);
  disc->SetParent(face, false);
  PlaceArea(*disc, {0.96f, 0.9f}, {0.96f, 0.9f}, {kBadgePixels, kBadgePixels});
  AddImage(*disc, kBadge, false)->SetSprite(std::make_shared<engine::Sprite>("disc", 64.0f, 64.0f));
}

}  // namespace

void DressMetaGame(tovan::PopupManager& popups, tovan::BaseScreen& home) {
  for (const auto& child : popups.gameObject()->children()) {
    if (auto* checkIn = child->GetComponent<tovan::PopupDailyReward>()) DressCheckIn(*checkIn);
    if (auto* quests = child->GetComponent<tovan::PopupDailyQuest>()) DressQuestList(*quests, "Daily quests");
    if (auto* achievements = child->GetComponent<tovan::PopupAchievement>()) {
      RectTransform* panel = DressQuestList(*achievements, "Achievements");
      if (auto* bar = achievements->gameObject()->GetComponentInChildren<tovan::AchievementProgressBar>(true))
        DressMilestoneBar(*bar, *panel);
    }
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"DailyGiftButton", "Check-in"}, {"QuestsButton", "Quests"}, {"AchievementsButton", "Awards"}};
  float x = 0.2f;
  for (const auto& [name, label] : buttons) {
    if (engine::Transform* button = home.transform()->Find(name)) DressBadgedButton(*button->gameObject(), x, label);
    x += 0.3f;
  }
}

}  // namespace Mobrix::SceneLook
