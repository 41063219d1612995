// DayEventFeed: the level-win hook and the button's switch.
#include "app/scene/DayEventFeed.h"

#include "economy/quests/EventDayManager.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/StaticDataController.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Operators.h"

namespace Mobrix {

void DayEventFeed::Refresh() {
  // The loading rule reads the settings' events, which the kernel holds once it is loaded.
  if (!tovan::Kernel::IsReady()) return;
  tovan::StaticDataController::LoadCurrentEventPlayerData(LevelInt());
  if (shownWhileRunning) shownWhileRunning->SetActive(tovan::EventDayManager::Data().has_value());
}

void DayEventFeed::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  std::ignore = DisposeWith(tovan::SubjectController::OnGameMainEvent()
                                .AsObservable()
                                .Where([](tovan::GameMainEvent event) { return event == tovan::GameMainEvent::Win; })
                                .Subscribe([this](tovan::GameMainEvent) { OnWin(); }),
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
