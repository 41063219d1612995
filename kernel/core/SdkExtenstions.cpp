// SdkExtenstions: text helpers.
#include "kernel/core/SdkExtenstions.h"

#include <cctype>

namespace tovan::SdkExtenstions {

// Lowers the first byte through unsigned char, since std::tolower is undefined for negative
// values; empty text is returned empty.
std::string LowercaseFirstLetter(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace tovan::SdkExtenstions
