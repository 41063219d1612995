// The game's scene components and popups that have no code of their own: the controller's data holder, and the
// achievement and more-games popups, whose behaviour is the popup base's and that of the views placed in them.
#pragma once

#include "platform/engine/Component.h"
#include "ui/popups/BasePopup.h"

class GameController_Data : public engine::Behaviour {
 public:
  TOVAN_TYPE(GameController_Data, engine::Behaviour)
};

class PopupLevelAchievement : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupLevelAchievement, tovan::BasePopup)
};

class PopupMoreGame : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupMoreGame, tovan::BasePopup)
};

class PopupStarAchievement : public tovan::BasePopup {
 public:
  TOVAN_TYPE(PopupStarAchievement, tovan::BasePopup)
};
