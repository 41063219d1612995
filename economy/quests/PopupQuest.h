// PopupQuest: the quest popup; its lists are its dependency's (DependencyQuestAchievementPopup).
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupQuest : public BasePopup {
 public:
  TOVAN_TYPE(PopupQuest, BasePopup)
};

}  // namespace tovan
