// CurrentEventDayPlayerData: the running day event with the player's progress and taken rewards
// ("CurrentEventDayPlayerData.json").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/quests/BaseQuestItem.h"
#include "kernel/settings/GameSetting.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct CurrentEventDayPlayerData : EventDescriptor {
  static constexpr const char* kFileName = "CurrentEventDayPlayerData.json";

  int progress = 0;
  /// One per reward: the reward was taken.
  std::vector<bool> claimed;

  CurrentEventDayPlayerData() = default;
  /// The descriptor's key, days, name and copies of its rewards; nothing claimed yet.
  explicit CurrentEventDayPlayerData(const EventDescriptor& descriptor) : EventDescriptor(descriptor) {}

  int EventKey() const { return eventKey; }
  /// The rewards' progress targets, in order.
  std::vector<int> Targets() const;
  static std::string FilePath();
  /// Replaces the file in the current durable step (ProgressSaves).
  void Save() const;
  /// The event of the file when it validates; none without a file, or when it does not read or validate.
  static std::optional<CurrentEventDayPlayerData> Load();
  static void DeleteFile();
  /// Refills empty rewards from the settings' event of the key (false without one), sizes `claimed` to the
  /// rewards, and answers whether the event is in date today.
  bool Validate();
  /// Refills empty rewards, days and name from the settings' event of the same key; false when none, or when the
  /// rewards were not empty.
  bool CheckUpdateVersion();
  /// Not in date today.
  bool IsExpired() const;
  /// The first target not met (InProgress) or met but not taken (Ready), else the last with CompleteAll.
  int GetCurrentTargetIndex(ProgressState& state) const;

  TOVAN_RECORD_DERIVED(CurrentEventDayPlayerData, EventDescriptor, progress, claimed)
};

}  // namespace tovan
