// DailyDataGameChecker: today's flag of its key.
#include "economy/quests/DailyDataGameChecker.h"

#include "kernel/data/ReactivePlayerDailyData.h"

namespace tovan {

bool DailyDataGameChecker::GetCheck() { return DailyData().gameChecker[key]; }

}  // namespace tovan
