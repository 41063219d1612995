// GameSaveController: the parts that do not depend on the game's types: the key enum, the preferences, the custom
// save file and the common steps of a level start.
#include "game/framework/GameSaveController.h"

#include "game/framework/BaseCurrentGameSetting.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/enums/EnumList.h"
#include "kernel/enums/EnumTypes.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"

namespace tovan::detail {

// The values become the save's remap, where key k reads properties[remap[k]] and there are as many
// properties as values. Values 0, 1, 2 map each key to its own slot; a value of 5 among three
// would point past the end, so that key logs and reads 0.
std::optional<std::vector<int>> GameSaveKeyValues(const std::string& nameSpace) {
  const engine::EnumInfo* info = EnumTypes::Find("GameSaveKey", nameSpace);
  if (!info) {
    engine::Debug::LogError("not found Type " + nameSpace + ".GameSaveKey");
    return std::nullopt;
  }
  std::vector<int> values;
  for (const auto& [name, value] : EnumMembersInOrder(*info)) values.push_back(value);
  return values;
}

std::optional<std::string> ReadPreference(const char* key) {
  // Tested first so that an absent key means no save, rather than default text being handed to the
  // record parser.
  if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  return engine::PlayerPrefs::GetString(key, "");
}

void WritePreference(const char* key, const std::string& text) { engine::PlayerPrefs::SetString(key, text); }

void DeletePreference(const char* key) { engine::PlayerPrefs::DeleteKey(key); }

void LogUnreadablePreference(const char* key, const std::string& problem) {
  engine::Debug::LogError(std::string("tovan : the preference ") + key +
                          " cannot be read, taken as no save: " + problem);
}

std::optional<std::string> ReadCustomSave(const std::string& path) { return engine::Files::ReadAllText(path); }

void WriteCustomSave(const std::string& path, const std::string& name, const std::string& text) {
  engine::Debug::Log("Save " + name);
  engine::Files::WriteAllText(path, text, engine::Files::Sync::No);
}

void DeleteCustomSave(const std::string& path) { engine::Files::Delete(path); }

void ScheduleFirstGamePlay(BaseGameController& controller) {
  TovanExtensions::Timer(
      5.0f,
      [] {
        constexpr const char* kEvent = "my_first_game_play";
        // Both conditions are tested when the timer fires, not when the level starts: a player who
        // has left level 0 within the five seconds logs nothing.
        if (BaseFrameworkView::PlayerData().CurrentLevel() != 0 || engine::PlayerPrefs::GetInt(kEvent, 0) != 0) return;
        if (FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>()) analytics->LogEvent(kEvent);
        // Set even when no analytics controller was found, so the event gets one attempt for as
        // long as this preference is kept.
        engine::PlayerPrefs::SetInt(kEvent, 1);
      },
      controller);
}

// Without settings the delay is 0, and the caller still loads the game through its timer.
float DelayStartGame(BaseGameController& controller) {
  GameSetting* settings = controller.gameSetting();
  return settings ? settings->time.delayStartGame : 0.0f;
}

// Called once the board has been loaded. Missing settings count as a delay of 0, which is under
// the minimum, so input stays off until something else calls StartInput. With the minimum at 0.05,
// a delay of 0.05 starts input and 0.04 only logs.
void StartInputAfterLoad(BaseGameController& controller) {
  GameSetting* settings = controller.gameSetting();
  const float delay = settings ? settings->time.delayStartInput : 0.0f;
  if (delay >= GameSetting::kMinDelayStartInput) {
    controller.StartInput(delay);
  } else {
    UIDebugLog::LogError("Input will not start automatically", LogType::Service);
  }
}

}  // namespace tovan::detail
