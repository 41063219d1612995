// CountDownPlayerDataTimeTick: the refresh of every entry.
#include "economy/meta/CountDownPlayerDataTimeTick.h"

#include <cmath>
#include <limits>

#include "animation/base/BaseActionScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Enabling the view refreshes all entries at once and then every second until it is disabled.
// Refresh looks up each entry's tick in the player record, measures it against a shared clock
// reading, passes the difference through WholeSeconds, and sends the result to the bindings. An
// entry whose result is no longer positive also starts its finish actions.
int CountDownPlayerDataTimeTick::WholeSeconds(double seconds) {
  if (!std::isfinite(seconds)) return std::numeric_limits<int>::min();
  const double whole = std::trunc(seconds);
  // The limits are tested before the cast, because converting a double outside the int range is
  // undefined behaviour in C++.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

void CountDownPlayerDataTimeTick::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (!countDownOnEnable) return;
  _disposable.Set(rx::Disposable{});
  Refresh();
  engine::Ref<CountDownPlayerDataTimeTick> self(this);
  _disposable.Set(rx::Interval(1.0f).TakeUntilDisable(this).Subscribe([self](const long&) {
    if (self) self->Refresh();
  }));
}

void CountDownPlayerDataTimeTick::Refresh() {
  const engine::DateTime now = engine::Clock::Now();
  const std::vector<std::int64_t>& ticks = PlayerData().customTimeTick;
  for (const TimeTickBind& entry : timeTicks) {
    // A key outside the record is logged at each refresh and skips just this entry; the negative
    // test comes first because the cast to size_t would turn -1 into a huge index.
    if (entry.timeTickKey < 0 || static_cast<std::size_t>(entry.timeTickKey) >= ticks.size()) {
      engine::Debug::LogError(engine::Format("tovan : no time tick {0}", entry.timeTickKey), this);
      continue;
    }
    const engine::DateTime tick(ticks[static_cast<std::size_t>(entry.timeTickKey)]);
    // The extra second rounds a started second up: 2.4 seconds left become 3.4 and show as 3.
    // Exactly on the tick the result is still 1, and 0.3 seconds later it is 0.7, which truncates
    // to 0 and lets the actions start.
    const engine::TimeSpan left = tick - now + engine::TimeSpan::FromSeconds(1.0);
    const int seconds = WholeSeconds(left.TotalSeconds());
    TovanExtensions::OnChanged(entry.bindings, std::max(seconds, 0));
    if (seconds > 0) continue;
    for (const auto& action : entry.onCountDownFinish) {
      if (action) action->StartAction();
    }
  }
}

}  // namespace tovan
