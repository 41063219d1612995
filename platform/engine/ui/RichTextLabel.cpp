// RichTextLabel: the shown text without its tags.
#include "platform/engine/ui/RichTextLabel.h"

#include <cctype>

namespace engine::ui {
namespace {

/// Tags begin with a name, a closing slash or a colour: "3 < 5" is text.
bool OpensTag(const std::string& text, std::size_t at) {
  if (text[at] != '<' || at + 1 >= text.size()) return false;
  char next = text[at + 1];
  return std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '#';
}

}  // namespace

std::string RichTextLabel::parsedText() const {
  const std::string& source = text();
  if (!richText) return source;
  std::string shown;
  shown.reserve(source.size());
  for (std::size_t at = 0; at < source.size();) {
    std::size_t close = OpensTag(source, at) ? source.find_first_of("<>", at + 1) : std::string::npos;
    if (close != std::string::npos && source[close] == '>') {
      at = close + 1;
      continue;
    }
    shown += source[at++];
  }
  return shown;
}

}  // namespace engine::ui
