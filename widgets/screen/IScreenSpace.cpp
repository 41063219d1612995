// IScreenSpace: the installed lookup. It holds no state of the run (it asks the scene each time), so it outlives a
// statics reset unharmed.
#include "widgets/screen/IScreenSpace.h"

namespace tovan {
namespace {

IScreenSpace::Lookup& Installed() {
  static IScreenSpace::Lookup lookup = nullptr;
  return lookup;
}

}  // namespace

void IScreenSpace::SetLookup(Lookup lookup) { Installed() = lookup; }

IScreenSpace* IScreenSpace::Current() { return Installed() ? Installed()() : nullptr; }

}  // namespace tovan
