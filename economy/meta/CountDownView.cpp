// CountDownView: the text and its tickers.
#include "economy/meta/CountDownView.h"

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan {

void CountDownView::Restart(engine::DateTime countTo, std::function<void()> onCompleteAction) {
  _countTo = countTo;
  _action = std::move(onCompleteAction);
  _tickOnEnable = false;
  _disposable.Set(rx::Disposable{});
}

void CountDownView::StartCountDown(engine::DateTime countTo, std::function<void()> onCompleteAction) {
  Restart(countTo, std::move(onCompleteAction));
  if (WriteText()) return;
  // A ticker that ends at a disable would end at once on a hidden view.
  if (!gameObject()->activeInHierarchy()) {
    _tickOnEnable = true;
    return;
  }
  StartTicker();
}

void CountDownView::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (!_tickOnEnable) return;
  _tickOnEnable = false;
  if (!WriteText()) StartTicker();
}

void CountDownView::StartTicker() {
  engine::Ref<CountDownView> self(this);
  rx::Disposable ticker = rx::Interval(0.3333f).TakeUntilDisable(this).Subscribe([self](const long&) {
    if (self) self->WriteText();
  });
  Disposer().Add(ticker);
  _disposable.Set(ticker);
}

void CountDownView::StartCountDownToNextDay(std::function<void()> onCompleteAction) {
  Restart(engine::Clock::Now().Date().AddDays(1), std::move(onCompleteAction));
  engine::Ref<CountDownView> self(this);
  rx::Disposable ticker = rx::Interval(1.0f).Subscribe([self](const long&) {
    if (self) self->WriteText();
  });
  Disposer().Add(ticker);
  _disposable.Set(ticker);
}

std::string CountDownView::Text(engine::TimeSpan left, CountDownType type, const std::string& format,
                                const std::string& formatWithOutDays) {
  // The parts truncate toward zero: once the moment has passed they are negative.
  switch (type) {
    case CountDownType::hhmmss:
      return engine::Format(format, left.Hours(), left.Minutes(), left.Seconds());
    case CountDownType::ddhhmm:
      return engine::Format(format, left.Days(), left.Hours(), left.Minutes());
    case CountDownType::ddhhmmss:
      if (left.Days() > 0) return engine::Format(format, left.Days(), left.Hours(), left.Minutes(), left.Seconds());
      return engine::Format(formatWithOutDays, left.Hours(), left.Minutes(), left.Seconds());
  }
  throw std::out_of_range("countDownType: " + std::to_string(static_cast<int>(type)));
}

bool CountDownView::WriteText() {
  const engine::TimeSpan left = _countTo - engine::Clock::Now();
  const std::string text = Text(left, countDownType, format, formatWithOutDays);
  if (txt) txt->SetText(text);
  if (left.TotalSeconds() > 0) return false;
  // The ticker ends before the action runs, so an action that starts a new countdown keeps its ticker.
  _disposable.Set(rx::Disposable{});
  std::function<void()> action = std::move(_action);
  _action = nullptr;
  if (action) action();
  return true;
}

}  // namespace tovan
