// GameSave: the error of a key outside the save's keys.
#include "game/framework/GameSave.h"

namespace tovan::detail {

void LogBadGameSaveKey() { engine::Debug::LogError("not valid,dirty,only for safe production"); }

}  // namespace tovan::detail
