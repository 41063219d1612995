// DailyGiftOffer: the day of the last show, kept for the run.
#include "app/scene/DailyGiftOffer.h"

#include "kernel/data/ReactivePlayerDailyData.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

namespace Mobrix {

bool DailyGiftOffer::ReadyToShow() {
  return !DailyData().dailyGiftChecked && _offeredDay != engine::EpochDay(engine::Clock::Now());
}

void DailyGiftOffer::OnShow() { _offeredDay = engine::EpochDay(engine::Clock::Now()); }

}  // namespace Mobrix
