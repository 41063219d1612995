// CurrentEventDayPlayerData: the day event's file, validation against the settings and the target track.
#include "economy/quests/CurrentEventDayPlayerData.h"

#include "common/extensions/DateExtensions.h"
#include "economy/quests/StaticDataController.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/RecordFile.h"

namespace tovan {

std::vector<int> CurrentEventDayPlayerData::Targets() const {
  std::vector<int> targets;
  targets.reserve(rewards.size());
  for (const Product& reward : rewards) targets.push_back(reward.parameter);
  return targets;
}

std::string CurrentEventDayPlayerData::FilePath() { return RecordFile::PathOf(kFileName); }

// Its taken rewards belong with the rewards in the player's file: written in the same step.
void CurrentEventDayPlayerData::Save() const { ProgressSaves::SetFile(kFileName, engine::ToJsonText(*this)); }

std::optional<CurrentEventDayPlayerData> CurrentEventDayPlayerData::Load() {
  ProgressSaves::Recover();
  std::optional<CurrentEventDayPlayerData> event = RecordFile::Read<CurrentEventDayPlayerData>(FilePath());
  if (!event || !event->Validate()) return std::nullopt;
  return event;
}

void CurrentEventDayPlayerData::DeleteFile() { engine::Files::Delete(FilePath()); }

bool CurrentEventDayPlayerData::CheckUpdateVersion() {
  if (!rewards.empty()) return false;
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  if (!setting) return false;
  for (const EventDescriptor& descriptor : setting->events) {
    if (descriptor.eventKey != eventKey) continue;
    activeDays = descriptor.activeDays;
    rewards = descriptor.rewards;
    eventName = descriptor.eventName;
    return true;
  }
  return false;
}

bool CurrentEventDayPlayerData::Validate() {
  if (rewards.empty() && !CheckUpdateVersion()) return false;
  if (claimed.size() != rewards.size()) claimed.assign(rewards.size(), false);
  return !IsExpired();
}

bool CurrentEventDayPlayerData::IsExpired() const {
  return !StaticDataController::IsInDate(TovanExtensions::GetEpochDayOfYear(), startEpochDate, activeDays);
}

int CurrentEventDayPlayerData::GetCurrentTargetIndex(ProgressState& state) const {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (progress < rewards[i].parameter) {
      state = ProgressState::InProgress;
      return static_cast<int>(i);
    }
    if (i >= claimed.size() || !claimed[i]) {
      state = ProgressState::Ready;
      return static_cast<int>(i);
    }
  }
  state = ProgressState::CompleteAll;
  return static_cast<int>(rewards.size()) - 1;
}

}  // namespace tovan
