// DependencyQuestAchievementPopup: the quest popup's content: the daily quests or the achievements, by the tab the
// session record holds, refreshed by the custom update of that kind while shown.
#pragma once

#include <vector>

#include "economy/quests/GenericQuestItemView.h"
#include "kernel/events/GameEvents.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"
#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class DependencyQuestAchievementPopup : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyQuestAchievementPopup, BasePopupDependency)

  IndexBindingList questTabBindings;
  std::vector<engine::Ref<GenericQuestItemView>> items;
  /// The session record's custom property that holds the tab.
  int sessionQuestTab = 1;
  int dailyQuestTab = 0;
  int achievementTab = 1;

  int CurrentSessionQuestTab() const;
  /// DailyQuest or Achievement by the tab (daily quests tested first), else None.
  tovan::CustomUpdateEvent CustomUpdateEvent() const;
  /// The settings list of the tab; none for another tab.
  std::vector<const BaseQuestItem*> GetQuest() const;
  void OnShow() override;

 protected:
  void OnDisable() override;

 private:
  rx::SerialDisposable _updates;
};

}  // namespace tovan
