#include "common/extensions/StoredDataReset.h"

#include "platform/engine/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan::TovanExtensions {

void DeleteData() {
  engine::PlayerPrefs::DeleteAll();
  // The record files, each named as its record saves it, then the custom game save. They are joined to the data
  // folder by name: a name with a leading slash would stand alone and point outside the folder.
  static constexpr const char* kFiles[] = {"ReactivePlayerData.json", "PlayerDailyData.json", "PlayerWeeklyData.json",
                                           "CurrentEventDayPlayerData.json", "CurrentGameData.json"};
  const std::string& folder = engine::Application::persistentDataPath();
  for (const char* name : kFiles) engine::Files::Delete(engine::Files::Combine(folder, name));
  engine::PlayerPrefs::DeleteKey(LevelKey());
  engine::PlayerPrefs::DeleteKey(GameKey());
}

}  // namespace tovan::TovanExtensions
