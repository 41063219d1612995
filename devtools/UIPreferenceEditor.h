// UIPreferenceEditor: two text fields and two buttons that read and write an integer preference, preset to the
// day offset "EpochDayAdd". Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

namespace tovan {

class UIPreferenceEditor : public engine::Behaviour {
 public:
  TOVAN_TYPE(UIPreferenceEditor, engine::Behaviour)

  engine::Ref<engine::ui::InputField> key;
  engine::Ref<engine::ui::InputField> value;
  engine::Ref<engine::ui::Button> load;
  engine::Ref<engine::ui::Button> save;

  /// The stored integer under the key's text (0 when absent) into `value`.
  void Load();
  /// Stores `value` under the key's text when it is a whole 32-bit number; any other text stores nothing.
  void Save();

 protected:
  void Start() override;
};

}  // namespace tovan

#endif
