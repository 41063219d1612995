// CountDownView: a text countdown to a moment (an offer's end, a day event's, an ad item's wait) or to the next local
// midnight, with an action run once the moment is reached.
#pragma once

#include <functional>
#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/DateTime.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace engine::ui {
class Text;
}

namespace tovan {

/// The time parts a countdown shows.
TOVAN_ENUM(CountDownType, int, hhmmss = 0, ddhhmm = 1, ddhhmmss = 2)

class CountDownView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CountDownView, BaseFrameworkView)
  using CountDownType = tovan::CountDownType;

  engine::Ref<engine::ui::Text> txt;
  CountDownType countDownType = CountDownType::hhmmss;
  std::string format = "{0:D2}:{1:D2}:{2:D2}";
  /// The pattern of ddhhmmss when less than a day is left.
  std::string formatWithOutDays = "{0:D2}:{1:D2}:{2:D2}";

  /// Writes the time left to `countTo` now and, unless it is already reached (the action then runs inside this
  /// call), three times a second while the view is enabled. A view started while hidden (a popup's content is
  /// started before the popup is shown) starts ticking when it is next enabled; one disabled while ticking stops
  /// for good. A new start drops the old action unrun.
  void StartCountDown(engine::DateTime countTo, std::function<void()> onCompleteAction);
  /// Counts down to the next local midnight, writing the text every second from one second on, also while the view
  /// is disabled.
  void StartCountDownToNextDay(std::function<void()> onCompleteAction);
  /// A ticker runs.
  bool IsTicking() const { return !_disposable.Get().IsDisposed(); }
  engine::DateTime CountTo() const { return _countTo; }

  /// The text of `left` by `type` and the patterns; a type outside the table is a std::out_of_range.
  static std::string Text(engine::TimeSpan left, CountDownType type, const std::string& format,
                          const std::string& formatWithOutDays);

 protected:
  void OnEnable() override;

 private:
  /// Writes the text; true, after running the action and ending the ticker, once the moment is reached.
  bool WriteText();
  void Restart(engine::DateTime countTo, std::function<void()> onCompleteAction);
  /// Ticks three times a second until the view is disabled.
  void StartTicker();

  std::function<void()> _action;
  rx::SerialDisposable _disposable;
  engine::DateTime _countTo;
  bool _tickOnEnable = false;
};

}  // namespace tovan
