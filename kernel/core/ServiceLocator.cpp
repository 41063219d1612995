// ServiceLocator: the process-wide map.
#include "kernel/core/ServiceLocator.h"

#include "platform/engine/Statics.h"

namespace tovan {

// Keeps the map in a function-local static, built on first use, so an early registration finds it
// ready; a statics reset empties it.
std::unordered_map<std::type_index, std::shared_ptr<void>>& ServiceLocator::Entries() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> entries;
  static engine::StaticReset reset([] { entries.clear(); });
  return entries;
}

}  // namespace tovan
