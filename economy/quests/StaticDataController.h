// StaticDataController: holds the running day event, or none, and loads it by the player's level and the calendar.
#pragma once

#include <optional>

#include "economy/quests/CurrentEventDayPlayerData.h"

namespace tovan {

class StaticDataController {
 public:
  /// The running day event, or none.
  static std::optional<tovan::CurrentEventDayPlayerData>& CurrentEventDayPlayerData();

  /// Below the remote level start_level_have_event no event runs (its file stays). Otherwise a running event that
  /// no longer validates is dropped with its file; without one the file is loaded, else the first event of the
  /// settings in date today and switched on starts (unsaved), else the file is deleted. Then the game controller
  /// hears the running event's key, or -1.
  static void LoadCurrentEventPlayerData(int level);
  /// startEpochDate ≤ epochDate < startEpochDate + activeDays.
  static bool IsInDate(int epochDate, int startEpochDate, int activeDays);

 private:
  static std::optional<tovan::CurrentEventDayPlayerData> FindRunningEvent();
};

}  // namespace tovan
