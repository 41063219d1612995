// IndexPropertySourceRetrieverMultiple: the models and their shared subscriptions.
#include "binding/sources/IndexPropertySourceRetrieverMultiple.h"

#include <tuple>

#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/sources/PropertyLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Runs several property-to-display links inside one view. Each model resolves and keeps its own
// property, and its values go through UpdateData to the shared FanOut. The view loops over its
// models to subscribe them and to push on enable or on events, while _subscribed records by index
// which ones are already followed. Register must size that record before SubscribeModels can reach
// a model.
rx::IntReactiveProperty* IndexPropertySourceRetrieverModel::Property() {
  if (!_property.Get()) {
    // The View choice goes through the virtual GetRootViewProperty, so a derived model can supply
    // its own property; the other choices go straight to PropertyLookup.
    rx::IntReactiveProperty* found =
        dataEnum == DataEnum::View ? GetRootViewProperty()
                                   : PropertyLookup::Resolve(dataEnum, propertyName, view.Get(), customPropertyEnum);
    _property = {found, PropertyLookup::Owner(dataEnum, view.Get())};
  }
  return _property.Get();
}

rx::IntReactiveProperty* IndexPropertySourceRetrieverModel::GetRootViewProperty() {
  return PropertyLookup::ViewProperty(view.Get(), propertyName);
}

rx::Disposable IndexPropertySourceRetrieverModel::Subscribe() {
  rx::IntReactiveProperty* property = Property();
  if (!property) return {};
  // The callback keeps this model's address, so the model must not move or be destroyed while the
  // subscription lives.
  return property->Subscribe([this](int value) { UpdateData(value); });
}

void IndexPropertySourceRetrieverModel::Update() {
  if (rx::IntReactiveProperty* property = Property()) UpdateData(property->Value());
}

void IndexPropertySourceRetrieverModel::UpdateData(int value) {
  rx::IntReactiveProperty* property = Property();
  if (!property) return;
  // The final false gives the toggles on or off instead of the integer: 2 and 1 both switch them
  // on, 0 switches them off.
  FanOut(bind, value, property->BoolValue(), false);
}

void IndexPropertySourceRetrieverModel::SetChangeScriptSource() {
  rx::IntReactiveProperty* property = Property();
  if (!property) return;
  for (const auto& script : bind.changeScripts) {
    if (script) script->SetProperty(property);
  }
}

bool IndexPropertySourceRetrieverModel::Validate() const {
  // Being generic, the lambda serves lists of different element types. The checks stop at the
  // first gap, so "null" is logged at most once per call.
  auto anyMissing = [](const auto& list) {
    for (const auto& entry : list) {
      if (!entry) return true;
    }
    return false;
  };
  if (anyMissing(bind.whenOn) || anyMissing(bind.whenOff) || anyMissing(bind.bindings) ||
      anyMissing(bind.toggleBindings) || anyMissing(bind.tweenScripts)) {
    engine::Debug::Log("null");
    return false;
  }
  return true;
}

void IndexPropertySourceRetrieverMultiple::Register() {
  BaseFrameworkView::Register();
  // Sized from the models present now; SubscribeModels stops at this size, so a model appended
  // later is not followed.
  _subscribed.assign(models.size(), false);
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe)) SubscribeModels();
}

void IndexPropertySourceRetrieverMultiple::SubscribeModels() {
  // The models' addresses are stable from registration on: the scene sets the list before.
  for (std::size_t i = 0; i < models.size() && i < _subscribed.size(); ++i) {
    // A model without a property keeps its false mark and gets another try at kernel load. One
    // already followed is skipped, or its lists would receive each change twice.
    if (_subscribed[i] || !models[i].Property()) continue;
    _subscribed[i] = true;
    std::ignore = DisposeWith(models[i].Subscribe(), *this);
  }
}

void IndexPropertySourceRetrieverMultiple::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe) || HasFlag(bind, PropertyBindTime::OnEnable)) UpdateAll();
}

void IndexPropertySourceRetrieverMultiple::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  for (auto& model : models) model.SetChangeScriptSource();
  if (HasFlag(bind, PropertyBindTime::AlwaysSubscribe)) SubscribeModels();
  // One set of event subscriptions serves all models: a single match pushes every model's current
  // value.
  SubscribeFor(bind, *this, [this] { UpdateAll(); });
}

void IndexPropertySourceRetrieverMultiple::UpdateAll() {
  for (auto& model : models) model.Update();
}

void IndexPropertySourceRetrieverMultiple::LogCustomInt(int value) {
  if (models.empty()) return;
  if (rx::IntReactiveProperty* property = models.front().Property()) property->SetValue(value);
}

void IndexPropertySourceRetrieverMultiple::Log(int index) {
  // A bad index throws std::out_of_range; -1 does too, because the cast turns it into a huge
  // position. An unresolved property is logged as 0.
  rx::IntReactiveProperty* property = models.at(static_cast<std::size_t>(index)).Property();
  engine::Debug::Log(engine::Format("tovan {0} {1}", index, property ? property->Value() : 0), this);
}

}  // namespace tovan
