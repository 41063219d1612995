// KeptTexts: where the simulated SDKs keep the texts of the calls they record: end to end in one buffer reserved once,
// so that recording a call takes nothing from the heap until the buffer must grow (and then it doubles).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sdk::detail {

/// Where a kept text lies.
struct TextRange {
  std::size_t begin = 0;
  std::size_t size = 0;
};

class KeptTexts {
 public:
  explicit KeptTexts(std::size_t reservedBytes) { _texts.reserve(reservedBytes); }

  /// Keeps the pieces as one text.
  TextRange Keep(std::initializer_list<std::string_view> pieces) {
    TextRange range{_texts.size(), 0};
    for (std::string_view piece : pieces) _texts.append(piece);
    range.size = _texts.size() - range.begin;
    return range;
  }
  /// Valid until the next Keep.
  std::string_view Text(TextRange range) const { return std::string_view(_texts).substr(range.begin, range.size); }
  std::string Copy(TextRange range) const { return std::string(Text(range)); }

 private:
  std::string _texts;
};

}  // namespace sdk::detail
