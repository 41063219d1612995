// IGameFlow: the installed lookup. It holds no state of the run (it asks the scene each time), so it outlives a
// statics reset unharmed.
#include "ui/screens/IGameFlow.h"

namespace tovan {
namespace {

IGameFlow::Lookup& Installed() {
  static IGameFlow::Lookup lookup = nullptr;
  return lookup;
}

}  // namespace

void IGameFlow::SetLookup(Lookup lookup) { Installed() = lookup; }

IGameFlow* IGameFlow::Current() { return Installed() ? Installed()() : nullptr; }

}  // namespace tovan
