// BaseFrameworkViewCheck: the event and focus triggers.
#include "kernel/view/BaseFrameworkViewCheck.h"

#include <algorithm>
#include <tuple>

#include "kernel/events/SubjectController.h"

namespace tovan {

// Runs Check on either trigger: a game main event listed in checkOns, looked up at each event so
// later edits count, or focus gained while checkOnFocus is set.
void BaseFrameworkViewCheck::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  std::ignore = DisposeWith(SubjectController::OnGameMainEvent().Subscribe([this](GameMainEvent event) {
    if (std::find(checkOns.begin(), checkOns.end(), event) != checkOns.end()) Check();
  }),
                            *this);
}

void BaseFrameworkViewCheck::OnApplicationFocus(bool focused) {
  if (checkOnFocus && focused) Check();
}

}  // namespace tovan
