// ButtonShortcutLog: the record and the name.
#include "binding/buttons/ButtonShortcutLog.h"

#include <cctype>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

// Looks up the member name of `key` for two uses: lower-cased in the record posted on a click, and
// unchanged in the control's name.
void ButtonShortcutLog::OnClick() {
  BaseButton::OnClick();
  if (key == 0) return;
  Vorel::VorelLogClickIconShortcut record;
  record.shortcut = BaseGameControllerExtension::GetName(BuiltInEnumType::Shortcut, key);
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : record.shortcut) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  record.Post(false);
}

std::string ButtonShortcutLog::GetName() const {
  return "btn_" + BaseGameControllerExtension::GetName(BuiltInEnumType::Shortcut, key);
}

}  // namespace tovan
