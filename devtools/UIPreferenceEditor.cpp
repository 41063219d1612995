// UIPreferenceEditor: the load and save buttons.
#include "devtools/UIPreferenceEditor.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/WholeNumber.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Lets a developer read and write one integer preference by name. Start presets the key field and
// wires the buttons; Load and Save read that field on each click, so the name can be edited in
// between.
void UIPreferenceEditor::Start() {
  if (key) key->SetText("EpochDayAdd");
  engine::Ref<UIPreferenceEditor> self(this);
  if (load)
    load->onClick().AddListener([self] {
      if (self) self->Load();
    });
  if (save)
    save->onClick().AddListener([self] {
      if (self) self->Save();
    });
}

void UIPreferenceEditor::Load() {
  if (!key || !value) return;
  value->SetText(std::to_string(engine::PlayerPrefs::GetInt(key->text(), 0)));
}

void UIPreferenceEditor::Save() {
  if (!key || !value) return;
  // Text that does not parse leaves the stored number as it was.
  if (std::optional<std::int32_t> number = engine::ParseWholeNumber<std::int32_t>(value->text())) {
    engine::PlayerPrefs::SetInt(key->text(), *number);
  }
}

}  // namespace tovan

#endif
