// IGameValues: the installed lookup. It holds no state of the run (it asks the scene each time), so it outlives a
// statics reset unharmed.
#include "animation/base/IGameValues.h"

namespace tovan {
namespace {

IGameValues::Lookup& Installed() {
  static IGameValues::Lookup lookup = nullptr;
  return lookup;
}

}  // namespace

void IGameValues::SetLookup(Lookup lookup) { Installed() = lookup; }

IGameValues* IGameValues::Current() { return Installed() ? Installed()() : nullptr; }

engine::Component* IGameValues::CurrentComponent() {
  IGameValues* game = Current();
  return game ? game->GameComponent() : nullptr;
}

}  // namespace tovan
