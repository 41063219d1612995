// StaticDataController: the loading rule of the running day event.
#include "economy/quests/StaticDataController.h"

#include <algorithm>
#include <cstdint>

#include "common/extensions/DateExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "model/GameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Statics.h"

namespace tovan {

// Keeps at most one day event in a static slot and decides on each load whether that event stays,
// comes from its file or starts afresh from the settings. The slot is handed out by reference, so
// what the load resets or assigns is what other callers then see. The reset registered beside it
// empties the slot with the engine's other statics.
std::optional<tovan::CurrentEventDayPlayerData>& StaticDataController::CurrentEventDayPlayerData() {
  static std::optional<tovan::CurrentEventDayPlayerData> current;
  static engine::StaticReset reset([] { current.reset(); });
  return current;
}

// The end day is excluded: a start of 100 with 3 active days covers 100, 101 and 102, not 103. The
// sum is taken in 64 bits because a start near the int limit would overflow; zero or negative
// activeDays match no day.
bool StaticDataController::IsInDate(int epochDate, int startEpochDate, int activeDays) {
  return startEpochDate <= epochDate &&
         static_cast<std::int64_t>(epochDate) < static_cast<std::int64_t>(startEpochDate) + activeDays;
}

// The order of the settings decides: the first descriptor that is in date and has its key in
// existEvents wins, and later ones are not looked at.
std::optional<tovan::CurrentEventDayPlayerData> StaticDataController::FindRunningEvent() {
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  if (!setting) return std::nullopt;
  const int today = TovanExtensions::GetEpochDayOfYear();
  for (const EventDescriptor& descriptor : setting->events) {
    if (!IsInDate(today, descriptor.startEpochDate, descriptor.activeDays)) continue;
    const auto& switchedOn = setting->existEvents;
    if (std::find(switchedOn.begin(), switchedOn.end(), descriptor.eventKey) == switchedOn.end()) continue;
    tovan::CurrentEventDayPlayerData event(descriptor);
    event.startEpochDate = descriptor.startEpochDate;
    event.Validate();
    return event;
  }
  return std::nullopt;
}

void StaticDataController::LoadCurrentEventPlayerData(int level) {
  std::optional<tovan::CurrentEventDayPlayerData>& current = CurrentEventDayPlayerData();
  if (level < RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_have_event)) {
    current.reset();
  } else {
    engine::Debug::Log(current ? "data" + engine::ShortTypeName(typeid(*current)) : std::string("data"));
    if (current && !current->Validate()) {
      current.reset();
      // The file has to go before the load below, which could otherwise bring back the event just
      // dropped.
      tovan::CurrentEventDayPlayerData::DeleteFile();
    }
    if (!current) current = tovan::CurrentEventDayPlayerData::Load();
    if (!current) current = FindRunningEvent();
    if (!current) tovan::CurrentEventDayPlayerData::DeleteFile();
  }
  if (const auto& loaded = GameHooks::Current().onLoadedEventDay) loaded(current ? current->EventKey() : -1);
}

}  // namespace tovan
