// IndexBindingTextChange: the text of a value.
#include "binding/visuals/IndexBindingTextChange.h"

#include <cctype>

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "widgets/BaseMyCustomFontText.h"

namespace tovan {

std::string SecondsText(std::int64_t seconds) {
  // The recursion formats the absolute value: -75 becomes "01:15", then "-01:15".
  if (seconds < 0) {
    // The sign goes in front in place: g++ 12 takes "-" + a temporary for a copy larger than any object can be.
    std::string text = SecondsText(-seconds);
    text.insert(text.begin(), '-');
    return text;
  }
  const engine::TimeSpan span(seconds * engine::TimeSpan::TicksPerSecond);
  // The limits keep larger units from being dropped: 3599 gives "59:59", 3600 gives "01:00:00",
  // and 90061 gives "01 days 01:01:01".
  if (seconds < 3600) return engine::ToString(span, "mm\\:ss");
  if (seconds < 86400) return engine::ToString(span, "hh\\:mm\\:ss");
  return engine::Format("{0:dd} days {0:hh\\:mm\\:ss}", span);
}

std::string RemoveTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The search stops at a line break too, so a '<' with no '>' on its own line stays as plain
    // text.
    const std::size_t close = text[i] == '<' ? text.find_first_of(">\n", i + 1) : std::string::npos;
    if (close != std::string::npos && text[close] == '>') {
      // Lands on the '>' itself; the loop's increment then steps past it.
      i = close;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string IndexBindingTextChange::OverwriteFormat::GetFormat() const {
  // Passing "{0}" as the second argument leaves a placeholder for the number: a retrieved 7 gives
  // "7/{0}" with the default format.
  return engine::Format(format, retriever.GetValue(), "{0}");
}

std::string IndexBindingTextChange::TextFor(int v) const {
  // Tests the raw value, before numberAdd and multiple: with range (1, 5), a 5 already shows
  // whenOutOfRange.
  if ((range.value != 0 || range.value2 != 0) && !range.InRange(v)) return whenOutOfRange;
  // Times skip numberAdd, multiple and displayFormat.
  if (hhmmFormat) return SecondsText(v);
  // 64-bit: a large value times the multiple must not wrap into a wrong number.
  const std::int64_t number = std::int64_t{multiple} * (std::int64_t{v} + numberAdd);
  if (toStringFormat.empty()) return engine::Format(displayFormat, number);
  return engine::Format(displayFormat, engine::ToString(number, toStringFormat));
}

void IndexBindingTextChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const std::string text = TextFor(computedValue);
  // Only textMesh has its tags removed; customText gets the text with them.
  if (textMesh) textMesh->SetText(removeHtmlTag ? RemoveTags(text) : text);
  if (customText) customText->SetText(text);
  TovanExtensions::OnChanged(sharedSetting.others, computedValue);
}

void IndexBindingTextChange::GetFormat() {
  if (!textMesh) return;
  const std::string& text = textMesh->text();
  std::string format;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Single digits stay literal: "Lv 12/5" becomes "Lv {0}/5".
    if (end - i >= 2) {
      format += "{0}";
      i = end;
    } else if (end > i) {
      format.append(text, i, end - i);
      i = end;
    } else {
      format += text[i++];
    }
  }
  displayFormat = format;
}

void IndexBindingTextChange::LogCustom() { engine::Debug::Log(SecondsText(62), this); }

void IndexBindingTextChange::OnKernelLoaded() {
  IndexBindingScript::OnKernelLoaded();
  if (!overwriteFormat.active) return;
  // Set before the last value is shown again, since TextFor reads displayFormat.
  displayFormat = overwriteFormat.GetFormat();
  OnChangedLastValue();
}

void IndexBindingTextChange::Register() {
  IndexBindingScript::Register();
  if (!textMesh && !customText) engine::Debug::LogError("one text must be set", this);
}

}  // namespace tovan
