// ToggleEventTrigger and ToggleLink: the bus subscriptions, tied to the view so nothing calls into a destroyed one.
#include "binding/sources/ToggleEventTrigger.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Both classes filter a shared event stream by key and push the resulting bool to their toggles.
// The lambdas capture `this`, which holds only because DisposeWith ties each subscription to the
// view.
void ToggleEventTrigger::Register() {
  BaseFrameworkView::Register();
  // Tested once at registration, while the filter below reads `key` again for each event.
  if (key <= 0) return;
  std::ignore = DisposeWith(
      SubjectController::ToggleEvent()
          .AsObservable()
          .Where([this](const IndexToggle& toggle) { return toggle.key == key; })
          .Subscribe([this](const IndexToggle& toggle) { TovanExtensions::OnChanged(toggles, toggle.value); }),
      *this);
}

void ToggleLink::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  std::ignore = DisposeWith(SubjectController::ToggleLink()
                                .AsObservable()
                                .Where([this](const IndexToggle& toggle) { return toggle.key == toggleLink; })
                                .Subscribe([this](const IndexToggle& toggle) {
                                  // Inequality of two bools inverts on demand: with `reverse` set,
                                  // true gives false and false gives true.
                                  const bool shown = toggle.value != reverse;
                                  // The subscription follows the view's life, not its active flag,
                                  // so a later event can show the object again.
                                  if (setActiveThis) gameObject()->SetActive(shown);
                                  TovanExtensions::OnChanged(others, shown);
                                }),
                            *this);
}

}  // namespace tovan
