// GameSettingRemoteDatabase: the game settings' remote override, bound in the scene to the key game_setting.
#pragma once

#include "kernel/settings/BaseRemoteDatabase.h"
#include "kernel/settings/GameSetting.h"

namespace tovan {

class GameSettingRemoteDatabase : public BaseRemoteDatabase<GameSetting> {
 public:
  TOVAN_TYPE(GameSettingRemoteDatabase, BaseRemoteDatabase<GameSetting>)

  GameSettingRemoteDatabase() { remoteKey = RemoteConfigDatabaseKey::game_setting; }
};

}  // namespace tovan
