// DayEventFeed: the level-win hook and the button's switch.
#include "app/scene/DayEventFeed.h"

#include "economy/quests/EventDayManager.h"
#include "economy/quests/StaticDataController.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupWin.h"

namespace Mobrix {

void DayEventFeed::Refresh() {
  // The loading rule reads the settings' events, which the kernel holds once it is loaded.
  if (!tovan::Kernel::IsReady()) return;
  tovan::StaticDataController::LoadCurrentEventPlayerData(LevelInt());
  if (shownWhileRunning) shownWhileRunning->SetActive(tovan::EventDayManager::Data().has_value());
}

void DayEventFeed::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  // A won level is one that shows the win popup.
  std::ignore =
      DisposeWith(tovan::SubjectController::OnPopupShowed().Subscribe([this](engine::Ref<tovan::BasePopup> popup) {
        if (dynamic_cast<tovan::PopupWin*>(popup.Get())) OnWin();
      }),
                  *this);
  Refresh();
}

void DayEventFeed::OnEnable() {
  BaseFrameworkView::OnEnable();
  Refresh();
}

void DayEventFeed::OnWin() {
  // The level just won counts towards the event of its own level.
  tovan::StaticDataController::LoadCurrentEventPlayerData(LevelInt());
  tovan::EventDayManager::AddEventProgress(progressPerWin);
}

}  // namespace Mobrix
