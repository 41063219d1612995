// DependencyQuestAchievementPopup: the tab's list on every show.
#include "economy/quests/DependencyQuestAchievementPopup.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/quests/PopupDailyQuest.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"

namespace tovan {

// Fills the popup with one of two quest lists and keeps it fresh, both decided by a tab number in
// the session record. OnShow sends the tab to the bindings, shows and updates the items, then
// subscribes to the matching update event. OnDisable ends that subscription. The helpers read the
// tab again on each call, so none of them holds a copy of it.
int DependencyQuestAchievementPopup::CurrentSessionQuestTab() const {
  return SessionData().GetCustomProperty(sessionQuestTab).Value();
}

CustomUpdateEvent DependencyQuestAchievementPopup::CustomUpdateEvent() const {
  const int tab = CurrentSessionQuestTab();
  if (tab == dailyQuestTab) return tovan::CustomUpdateEvent::DailyQuest;
  if (tab == achievementTab) return tovan::CustomUpdateEvent::Achievement;
  return tovan::CustomUpdateEvent::None;
}

std::vector<const BaseQuestItem*> DependencyQuestAchievementPopup::GetQuest() const {
  const int tab = CurrentSessionQuestTab();
  if (tab == dailyQuestTab) return DailyQuestList();
  if (tab == achievementTab) return AchievementList();
  return {};
}

void DependencyQuestAchievementPopup::OnShow() {
  TovanExtensions::OnChanged(questTabBindings, CurrentSessionQuestTab());
  ShowQuests(items, GetQuest());
  UpdateQuests(items);
  // The topic is captured once per show. With the default numbers tab 1 gives Achievement, so a
  // DailyQuest event is filtered out until the next OnShow.
  const tovan::CustomUpdateEvent topic = CustomUpdateEvent();
  _updates.Set(SubjectController::CustomUpdatedEvent()
                   .AsObservable()
                   .Where([topic](tovan::CustomUpdateEvent event) { return event == topic; })
                   .Subscribe([this](tovan::CustomUpdateEvent) { UpdateQuests(items); }));
}

void DependencyQuestAchievementPopup::OnDisable() {
  _updates.Set(rx::Disposable{});
  BasePopupDependency::OnDisable();
}

}  // namespace tovan
