// IndexPropertyChangeScriptBase and its members: selection, clicks and names.
#include "binding/sources/IndexPropertyChangeScriptBase.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/enums/EnumList.h"

namespace tovan {

namespace {

// Ties a choice to an integer property: a click or Invoke writes the script's value to the source,
// and the source's subscription calls OnChanged to update the toggles. Clicks never set the
// toggles directly, so several scripts sharing one property stay in step. Until SetProperty
// supplies a source, clicks and Invoke write nothing to it.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void IndexPropertyChangeScriptBase::SetValue(int v) {
  // Changes the value this script stands for, not the source, so the selection has to be compared
  // again afterwards.
  SetValueField(v);
  TovanExtensions::OnChanged(bindings, v);
  OnChanged();
}

void IndexPropertyChangeScriptBase::SetProperty(rx::IntReactiveProperty* property) {
  _source = property;
  if (!property) return;
  if (btn) {
    // The button may outlive this script.
    engine::Ref<IndexPropertyChangeScriptBase> self(this);
    btn->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
  }
  // Subscribing also delivers the current value, so the toggles are right from the start.
  std::ignore = DisposeWith(property->Subscribe([this](int) { OnChanged(); }), *this);
}

void IndexPropertyChangeScriptBase::OnClick() {
  ShortHand::PlaySound(sound);
  if (_source) _source->SetValue(Value());
}

void IndexPropertyChangeScriptBase::Invoke() {
  // The before-actions run first, so their values are already set when subscribers react to the
  // source.
  BaseCustomActionScript::Invoke();
  if (_source) _source->SetValue(Value());
}

void IndexPropertyChangeScriptBase::OnChanged() {
  if (!_source) return;
  // With a source at 2, the script whose value is 2 is on; when the source moves to 3, it turns
  // off.
  TovanExtensions::OnChanged(toggles, _source->Value() == Value());
}

std::string IndexPropertyChangeScript::GetName() const { return "btn_property_change_to_" + std::to_string(value); }

std::string IndexPropertyChangeScript_ByBuiltinEnumType::GetName() const {
  return "index_property_change_" + Lower(EnumList(engine::EnumName(builtInEnumType)).GetRawName(value));
}

std::string IndexPropertyChangeScript_ByEnumName::GetName() const {
  return "index_property_change_" + Lower(EnumList(enumTypeName).GetRawName(value));
}

void IndexPropertyChangeScript_Toggle::OnClick() {
  // A positive value becomes 0 and the rest become 1, so 3 goes to 0 and the next click gives 1.
  if (_source) _source->SetValue(_source->Value() > 0 ? 0 : 1);
}

void IndexPropertyChangeScript_Toggle::OnChanged() {
  if (_source) TovanExtensions::OnChanged(toggles, _source->BoolValue());
}

}  // namespace tovan
