// DeleteDataButton and NewDayTestButton: their click listeners.
#include "devtools/DeleteDataButton.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "common/extensions/OwnButton.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Wires each component's button to one static call when the component starts; the listeners use no
// state of their own component.
void DeleteDataButton::Start() {
  OnOwnButton(this, [](DeleteDataButton&) { engine::PlayerPrefs::DeleteAll(); });
}

// The click only sets a flag; no date is changed here.
void NewDayTestButton::Start() {
  OnOwnButton(this, [](NewDayTestButton&) { ReactivePlayerDailyData::SetForceNewDay(true); });
}

}  // namespace tovan

#endif
