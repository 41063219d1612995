// DisableLogScript: the console switch.
#include "devtools/DisableLogScript.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Turns the console on only for a stored value of exactly 1; without a stored value logEnable
// decides.
void DisableLogScript::Awake() {
  engine::Debug::SetConsoleEnabled(engine::PlayerPrefs::GetInt("logEnabled", logEnable ? 1 : 0) == 1);
}

}  // namespace tovan

#endif
