// PopupDailyQuest and PopupAchievement: the popups listing every daily quest, or every achievement, of the game
// settings, one item view each; a custom update of their kind refreshes every view.
#pragma once

#include <vector>

#include "economy/quests/GenericQuestItemView.h"
#include "kernel/events/GameEvents.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class QuestListPopup : public BasePopup {
 public:
  TOVAN_TYPE(QuestListPopup, BasePopup)

  /// At least as many as the settings list; views past it stay hidden, items past the views are logged.
  std::vector<engine::Ref<GenericQuestItemView>> items;

  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
  void UpdateStatus();

 protected:
  void Register() override;
  /// The settings list shown, and the custom update that refreshes it.
  virtual std::vector<const BaseQuestItem*> Quests() const = 0;
  virtual CustomUpdateEvent Topic() const = 0;
};

class PopupDailyQuest : public QuestListPopup {
 public:
  TOVAN_TYPE(PopupDailyQuest, QuestListPopup)

 protected:
  std::vector<const BaseQuestItem*> Quests() const override;
  CustomUpdateEvent Topic() const override { return CustomUpdateEvent::DailyQuest; }
};

class PopupAchievement : public QuestListPopup {
 public:
  TOVAN_TYPE(PopupAchievement, QuestListPopup)

 protected:
  std::vector<const BaseQuestItem*> Quests() const override;
  CustomUpdateEvent Topic() const override { return CustomUpdateEvent::Achievement; }
};

/// The settings' daily quests, or achievements, as quest items; none without settings.
std::vector<const BaseQuestItem*> DailyQuestList();
std::vector<const BaseQuestItem*> AchievementList();
/// UpdateStatus on every view.
void UpdateQuests(const std::vector<engine::Ref<GenericQuestItemView>>& views);

/// Shows `quests` on `views` in order: a view is active exactly while it has an item; items without a view are
/// logged and left out.
void ShowQuests(const std::vector<engine::Ref<GenericQuestItemView>>& views,
                const std::vector<const BaseQuestItem*>& quests);

}  // namespace tovan
