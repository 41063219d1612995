// BindingToStringTextChange: the formatted write.
#include "binding/visuals/BindingToStringTextChange.h"

#include <utility>

#include "platform/core/Format.h"

namespace tovan {

// Puts incoming text through displayFormat, while the default text goes in unformatted; both end
// in Write, which keeps the result in _text even without a textMesh.
void BindingToStringTextChange::OnChanged(const std::string& text) { Write(engine::Format(displayFormat, text)); }

void BindingToStringTextChange::SetDefaultText() { Write(defaultText); }

void BindingToStringTextChange::Write(std::string text) {
  _text = std::move(text);
  if (textMesh) textMesh->SetText(_text);
}

}  // namespace tovan
