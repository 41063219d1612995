// IndexBindingCurrent: the three looks.
#include "binding/states/IndexBindingCurrent.h"

#include <stdexcept>
#include <string>

#include "common/extensions/TimingExtensions.h"

namespace tovan {

// Works out all three flags first, then sends each list its own, so looks left behind by the
// previous state are switched off.
void IndexBindingCurrent::OnChanged(BindingCurrentEnum state) {
  bool notAvailable = false;
  bool available = false;
  bool current = false;
  switch (state) {
    case BindingCurrentEnum::NotAvailable:
      notAvailable = true;
      break;
    case BindingCurrentEnum::Available:
      available = true;
      break;
    case BindingCurrentEnum::Current:
      // With the option set, Current turns on two lists at once; otherwise just its own.
      available = currentAsAvailable;
      current = true;
      break;
    default:
      // Thrown before any toggle is touched, so the earlier look stays.
      throw std::out_of_range("state " + std::to_string(static_cast<int>(state)));
  }
  TovanExtensions::OnChanged(toggleNotAvailable, notAvailable);
  TovanExtensions::OnChanged(toggleAvailable, available);
  TovanExtensions::OnChanged(toggleCurrent, current);
}

}  // namespace tovan
