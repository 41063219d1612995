// PlayerDataText: the enable-scoped display subscription.
#include "binding/sources/PlayerDataText.h"

#include <tuple>

namespace tovan {

// Shows the property's current value in the text at each enable, then follows later values until
// disable.
void PlayerDataText::OnEnable() {
  BaseIndexPropertySourceRetriever::OnEnable();
  rx::IntReactiveProperty* property = Property();
  if (!tweenText || !property) return;
  tweenText->SetTo(property->Value());
  // Subscribing delivers the current value at once; Skip(1) drops it because SetTo has just shown
  // it.
  std::ignore = DisposeWith(property->AsObservable().Skip(1).TakeUntilDisable(this).Subscribe([this](int value) {
    if (!tweenText) return;
    if (tween) {
      tweenText->TweenTo(value);
    } else {
      tweenText->SetTo(value);
    }
  }),
                            *this);
}

}  // namespace tovan
