// BindingToStringTextChange: format, strip, set.
#include "binding/sources/BindingToStringTextChange.h"

#include <cctype>
#include <tuple>

#include "binding/visuals/IndexBindingTextChange.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Strings from game code or the text event pass through Show, which formats, upper-cases and
// strips them in that order before SetText writes to a label. SetDefaultText goes straight to
// SetText, so neither the format nor the two options touch the default text.
void BindingToStringTextChange::OnChanged(const std::string& text) { Show(text); }

void BindingToStringTextChange::OnChanged(const std::string& text1, const std::string& text2) { Show(text1, text2); }

void BindingToStringTextChange::SetDefaultText() { SetText(defaultText); }

template <class... Texts>
void BindingToStringTextChange::Show(const Texts&... texts) {
  if (displayFormat.empty()) displayFormat = "{0}";
  if (displayFormat.find("{0}") == std::string::npos) {
    engine::Debug::Log("DisplayFormat is not valid", this);
    // The replacement is kept in the member, so a bad format is logged once and not at every
    // update.
    displayFormat = "{0}";
  }
  std::string shown = engine::Format(displayFormat, texts...);
  if (upperCase) {
    // Works on the formatted result, so the format's own words change too: "Score: {0}" with "ten"
    // gives "SCORE: TEN". The cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Stripping comes last so that it covers tags from the format as well as from the texts.
  SetText(removeHtmlTag ? RemoveTags(shown) : shown);
}

void BindingToStringTextChange::SetText(const std::string& text) {
  // The search repeats on each call until a rich label is found, so one added later takes over
  // from the plain text.
  if (!_textMesh) _textMesh = engine::Ref<engine::ui::RichTextLabel>(GetComponent<engine::ui::RichTextLabel>());
  if (_textMesh) {
    _textMesh->SetText(text);
    return;
  }
  if (!_text) _text = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
  if (_text) {
    _text->SetText(text);
    return;
  }
  engine::Debug::Log("not found text", this);
}

void OnEventTextUpdater::Register() {
  BindingToStringTextChange::Register();
  std::ignore = DisposeWith(
      SubjectController::TextUpdater().Subscribe([this](const TextUpdateData& update) { OnChanged(update.message); }),
      *this);
}

}  // namespace tovan
