// TovanSerializationExtensions: the comma-separated int-list text of the array settings ("20,45,45,90") and the
// white-space remover for keys handed to SDKs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovan::TovanSerializationExtensions {

/// The ints in decimal joined by "," without spaces; the empty list gives the empty text.
std::string ToString(std::span<const int> values);
/// The ints of the text: each piece between commas is a decimal int with an optional sign and surrounding blanks.
/// The empty text is the empty list; none when a piece is not an int (empty pieces included) or exceeds 32 bits.
std::optional<std::vector<int>> ListIntFromString(std::string_view text);
/// `source` with every white-space character removed.
std::string RemoveWhiteSpace(std::string_view source);

}  // namespace tovan::TovanSerializationExtensions
