// PopupDailyQuest and PopupAchievement: the lists of quest items.
#include "economy/quests/PopupDailyQuest.h"

#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

namespace {

// Fills popups with quest items and keeps their views current. The settings' item vectors become
// lists of base-class pointers, which ShowQuests pairs with the views when a popup registers;
// after that, showing the popup or a matching bus event calls UpdateStatus on the views. The
// pointers refer into the settings' own vectors, so they hold only while those vectors are neither
// resized nor destroyed.
template <class Item>
std::vector<const BaseQuestItem*> Pointers(const std::vector<Item>& list) {
  std::vector<const BaseQuestItem*> quests;
  quests.reserve(list.size());
  for (const Item& item : list) quests.push_back(&item);
  return quests;
}

}  // namespace

void ShowQuests(const std::vector<engine::Ref<GenericQuestItemView>>& views,
                const std::vector<const BaseQuestItem*>& quests) {
  if (quests.size() > views.size())
    engine::Debug::LogError(std::to_string(quests.size()) + " quests but " + std::to_string(views.size()) + " views");
  // Views and quests share the index: with 5 quests and 3 views, quests 0 to 2 are shown; with 2
  // quests, view 2 is switched off. An unassigned view still uses up its index, so the quest at
  // that place is not shown.
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (!views[i]) continue;
    const bool shown = i < quests.size();
    views[i]->gameObject()->SetActive(shown);
    if (shown) views[i]->Setup(*quests[i]);
  }
}

void QuestListPopup::Register() {
  BasePopup::Register();
  ShowQuests(items, Quests());
  // Taken once, so the filter compares with a fixed value and needs no virtual call per event.
  const CustomUpdateEvent topic = Topic();
  std::ignore = DisposeWith(SubjectController::CustomUpdatedEvent()
                                .AsObservable()
                                .Where([topic](CustomUpdateEvent event) { return event == topic; })
                                .Subscribe([this](CustomUpdateEvent) { UpdateStatus(); }),
                            *this);
}

void QuestListPopup::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  CheckRegister();
  // Runs at every showing, so changes that sent no event are picked up too.
  UpdateStatus();
}

void UpdateQuests(const std::vector<engine::Ref<GenericQuestItemView>>& views) {
  for (const engine::Ref<GenericQuestItemView>& view : views) {
    if (view) view->UpdateStatus();
  }
}

std::vector<const BaseQuestItem*> DailyQuestList() {
  const tovan::GameSetting* settings = BaseFrameworkView::GameSetting();
  return settings ? Pointers(settings->dailyQuestItems) : std::vector<const BaseQuestItem*>{};
}

std::vector<const BaseQuestItem*> AchievementList() {
  const tovan::GameSetting* settings = BaseFrameworkView::GameSetting();
  return settings ? Pointers(settings->achievementItems) : std::vector<const BaseQuestItem*>{};
}

void QuestListPopup::UpdateStatus() { UpdateQuests(items); }

std::vector<const BaseQuestItem*> PopupDailyQuest::Quests() const { return DailyQuestList(); }

std::vector<const BaseQuestItem*> PopupAchievement::Quests() const { return AchievementList(); }

}  // namespace tovan
