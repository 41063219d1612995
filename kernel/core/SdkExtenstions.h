// SdkExtenstions: small helpers the SDK wrappers share.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace tovan::SdkExtenstions {

/// Marks an asset changed for the editor; there is no editor at run time, so it does nothing.
inline void SetDirty(const engine::Object*) {}
/// The text with its first character in lower case (ASCII).
std::string LowercaseFirstLetter(std::string_view text);

}  // namespace tovan::SdkExtenstions
