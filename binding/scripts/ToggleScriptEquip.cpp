// ToggleScriptEquip: the owned-amount gate.
#include "binding/scripts/ToggleScriptEquip.h"

#include "animation/base/BaseActionScript.h"
#include "animation/base/IGameValues.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"

namespace tovan {

// Gates the slot by comparing the owned amount with consume, at the press and again in Trigger,
// TakeEquip and DoConsume, since the amount can change in between. TakeEquip only reports the
// product and must come before DoConsume: with 1 owned and consume 1, nothing is left to pass its
// test afterwards. DoConsume leaves the switch as it is, so Check is what turns it off when too
// little remains. A missing source or property counts as zero owned.
int ToggleScriptEquip::Owned() {
  rx::IntReactiveProperty* property = source ? source->GetProperty() : nullptr;
  return property ? property->Value() : 0;
}

void ToggleScriptEquip::Start() {
  ToggleScript::Start();
  OnChanged(false);
  if (!btn) return;
  engine::Ref<ToggleScriptEquip> self(this);
  btn->onClick().AddListener([self] {
    if (!self) return;
    ShortHand::LightFeedBack();
    // Tested apart from the switch below, so a press with too little owned starts the action even
    // when it also turns the slot off.
    if (self->Owned() < self->consume && self->actionWhenNotAffordable) self->actionWhenNotAffordable->StartAction();
    if (self->CurrentValue()) {
      self->OnChanged(false);
    } else if (self->Owned() >= self->consume) {
      self->OnChanged(true);
    }
  });
}

void ToggleScriptEquip::Trigger(bool val) {
  if (val && Owned() < consume) {
    OnChanged(false);
    return;
  }
  TovanExtensions::OnChanged(equipedBinds, val);
}

std::optional<Product> ToggleScriptEquip::TakeEquip() {
  if (CurrentValue() && Owned() >= consume) return equip;
  return std::nullopt;
}

void ToggleScriptEquip::DoConsume() {
  rx::IntReactiveProperty* property = source ? source->GetProperty() : nullptr;
  // A count never goes below zero: without enough owned nothing is consumed or logged.
  if (!property || property->Value() < consume) return;
  property->SetValue(property->Value() - consume);
  IGameValues* controller = IGameValues::Current();
  if (!boosterName.empty() && controller) controller->LogUseBooster(boosterName);
}

void ToggleScriptEquip::Check() {
  if (Owned() < consume) OnChanged(false);
}

}  // namespace tovan
