// CountDownToNextDayScript: the label and its repeat.
#include "economy/meta/CountDownToNextDayScript.h"

#include "common/extensions/ComponentExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

// Writes the time left in the current day into a label, at enable and then once a second. Refresh
// also ends the repeat: when it finds the object inactive it stops the coroutine, and the next
// enable starts a new one.
void CountDownToNextDayScript::OnEnable() {
  engine::Behaviour::OnEnable();
  if (!_txtResetIn) _txtResetIn = gameObject()->GetComponent<engine::ui::Text>();
  Refresh();
  engine::Ref<CountDownToNextDayScript> self(this);
  _repeat = ComponentExtensions::InvokeRepeating(
      *this,
      [self] {
        if (self) self->Refresh();
      },
      1.0f);
}

void CountDownToNextDayScript::Refresh() {
  if (!gameObject()->activeInHierarchy()) {
    StopCoroutine(_repeat);
    return;
  }
  const engine::DateTime now = engine::Clock::Now();
  // At 22:30:15 the next midnight is 1:29:45 away, so the inner text is 01:29:45.
  const engine::TimeSpan left = now.Date().AddDays(1) - now;
  const std::string inner = engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
  // The finished time goes in as one argument, so the pattern can put words around it.
  if (_txtResetIn) _txtResetIn->SetText(engine::Format(format, inner));
}

}  // namespace tovan
