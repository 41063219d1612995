// Statics: reset registry.
#include "platform/engine/Statics.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void Statics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Statics::ResetAll() {
  // A reset may register further resets (a lazily built static rebuilt by another's reset): index, don't iterate.
  auto& resets = Resets();
  for (std::size_t i = resets.size(); i-- > 0;) {
    auto reset = resets[i];
    reset();
  }
}

}  // namespace engine
