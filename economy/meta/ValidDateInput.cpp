// ValidDateInput: the character check of the field.
#include "economy/meta/ValidDateInput.h"

#include "economy/meta/NameText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/InputField.h"

namespace tovan {

// Filters the field's input one character at a time, through a check that Start installs on the
// input field of the same object.
bool ValidDateInput::Accepts(char32_t character) { return character == U' ' || NameText::IsLetterOrDigit(character); }

void ValidDateInput::Start() {
  auto* field = GetComponent<engine::ui::InputField>();
  if (!field) return;
  // Returning the null character drops the typed one; an accepted character goes in unchanged.
  field->onValidateInput = [](const std::string&, int, char32_t added) { return Accepts(added) ? added : U'\0'; };
}

}  // namespace tovan
