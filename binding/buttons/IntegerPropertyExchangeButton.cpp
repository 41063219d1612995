// IntegerPropertyExchangeButton: the follows and the exchange.
#include "binding/buttons/IntegerPropertyExchangeButton.h"

#include "animation/base/IGameValues.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/buttons/BaseButton.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Trades `spend` units of a bound integer for a product. OnKernelLoaded subscribes to the source
// and the optional second property, so that the toggles follow Valid(), and connects the button to
// Exchange. Exchange tests the condition and the price again at the click, then spends, claims and
// announces, in that order.
rx::IntReactiveProperty* IntegerPropertyExchangeButton::Source() const { return source ? source->Property() : nullptr; }

bool IntegerPropertyExchangeButton::IsAffordable() {
  rx::IntReactiveProperty* property = Source();
  // A missing property counts as not affordable, which also protects the later use in Exchange.
  return property && property->Value() >= spend;
}

bool IntegerPropertyExchangeButton::Valid() {
  if (!IsAffordable()) return false;
  rx::IntReactiveProperty* other = otherToggleSource ? otherToggleSource->Property() : nullptr;
  // Without a second source the price alone decides; with one, its property must exist and be
  // above 0.
  return !otherToggleSource || (other && other->Value() > 0);
}

void IntegerPropertyExchangeButton::ShowValid() { TovanExtensions::OnChanged(toggles, Valid()); }

void IntegerPropertyExchangeButton::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (rx::IntReactiveProperty* property = Source()) {
    std::ignore = DisposeWith(property->Subscribe([this](int value) {
      TovanExtensions::OnChanged(bindings, value);
      ShowValid();
    }),
                              *this);
  }
  if (rx::IntReactiveProperty* other = otherToggleSource ? otherToggleSource->Property() : nullptr) {
    std::ignore = DisposeWith(other->Subscribe([this](int) { ShowValid(); }), *this);
  }
  if (button) {
    // The listener holds a Ref rather than `this`, so a click after this view is gone does
    // nothing.
    engine::Ref<IntegerPropertyExchangeButton> self(this);
    button->onClick().AddListener([self] {
      if (self) self->Exchange();
    });
  }
  if (customCondition != 0) {
    // Shows the state once now; the subscription updates it only on later notifications.
    CheckCustomCondition();
    std::ignore = DisposeWith(
        SubjectController::NotifyCustomGameCondition().Subscribe([this](bool) { CheckCustomCondition(); }), *this);
  }
}

void IntegerPropertyExchangeButton::CheckCustomCondition() {
  IGameValues* controller = IGameValues::Current();
  TovanExtensions::OnChanged(customConditionBinding, controller && controller->GetCustomCondition(customCondition));
}

void IntegerPropertyExchangeButton::Exchange() {
  IGameValues* controller = IGameValues::Current();
  // Without a controller a required condition counts as unmet, and the click ends before the
  // sound.
  if (customCondition != 0 && !(controller && controller->GetCustomCondition(customCondition))) return;
  ShortHand::PlaySound(1);
  if (!IsAffordable()) {
    if (showPopupButton) showPopupButton->OnClick();
    return;
  }
  rx::IntReactiveProperty* property = Source();
  // Cannot go below 0, since IsAffordable has passed: 30 with a price of 20 leaves 10.
  property->SetValue(property->Value() - spend);
  PlayerData().Claim(returnProduct, true, false);
  // Sent after the payment and the claim, so listeners find both done.
  SubjectController::OnExchanged().OnNext(true);
  if (!boosterName.empty() && controller) controller->LogUseBooster(boosterName);
}

}  // namespace tovan
