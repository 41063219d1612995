/*
 * Writes a key as text, Car3 or, for hashing, Car|3; colour is left out, as in equality.
 */
#include "game/puzzle/ObjectKey.h"

namespace Mobrix {

std::string ObjectKey::GetString() const { return engine::EnumName(type) + std::to_string(key); }

std::size_t EnemykeyEqualityComparer::operator()(const ObjectKey& key) const {
  return std::hash<std::string>()(engine::EnumName(key.type) + "|" + std::to_string(key.key));
}

}  // namespace Mobrix
