// The root-view binding sources: the lookup by name and the subscriptions.
#include "binding/sources/BindingSourceRootView.h"

#include <algorithm>
#include <tuple>

#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/toggles/ToggleScriptSetActive.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Connects a root property, found by member name, to scripts once the kernel has loaded. The
// lookup logs one error for a missing root or member and another for a member that is not an
// integer property. OnKernelLoaded makes no second attempt, so the root must be in place by then.
rx::IntReactiveProperty* BindingSourceRootView::GetPropertyByName() {
  RootView* root = RootView::rootView();
  if (!root || !root->HasMember(propertyName)) {
    engine::Debug::LogError("Error : Kernel doesn't contain  " + propertyName, this);
    return nullptr;
  }
  rx::IntReactiveProperty* property = root->IntProperty(propertyName);
  if (!property) engine::Debug::LogError("Error : " + propertyName + " is not a Property", this);
  return property;
}

void BindingSourceRootView::CheckExist() {
  if (GetPropertyByName()) engine::Debug::Log(propertyName + " exists", this);
}

void IndexBindingSourceRootView::OnKernelLoaded() {
  BindingSourceRootView::OnKernelLoaded();
  rx::IntReactiveProperty* source = GetPropertyByName();
  // The lookup has already logged its own reason, so a miss leaves two errors in the log.
  if (!source) {
    engine::Debug::LogError("not found" + propertyName, this);
    return;
  }
  if (!scripts.empty()) {
    // The callback holds a plain pointer to this view, so the subscription must end with it.
    std::ignore =
        DisposeWith(source->Subscribe([this](int value) { TovanExtensions::OnChanged(scripts, value); }), *this);
  }
  for (const auto& change : changeScripts) {
    // Each change script makes its own subscription and button listener from the property it is
    // given.
    if (change) change->SetProperty(source);
  }
}

rx::BoolReactiveProperty* ToggleBindingSourceRootView::GetProperty() {
  // Called for its error log only. The null returned sends OnKernelLoaded on to the integer
  // lookup, so a missing member is logged by both.
  GetPropertyByName();
  return nullptr;
}

rx::IntReactiveProperty* ToggleBindingSourceRootView::GetPropertyInt() { return GetPropertyByName(); }

void ToggleBindingSourceRootView::AddSetActive() {
  // Replaces the whole list, so scripts set earlier are no longer driven by this source.
  scripts = {engine::Ref<ToggleScript>(gameObject()->AddComponent<ToggleScriptSetActive>())};
}

void ToggleBindingSourceRootView::OnKernelLoaded() {
  BindingSourceRootView::OnKernelLoaded();
  // This only logs; the subscription below is still made.
  if (std::any_of(scripts.begin(), scripts.end(), [](const auto& script) { return !script; })) {
    engine::Debug::LogError("err :scripts null", this);
  }
  if (rx::BoolReactiveProperty* flag = GetProperty()) {
    std::ignore =
        DisposeWith(flag->Subscribe([this](bool value) { TovanExtensions::OnChanged(scripts, value); }), *this);
  } else if (rx::IntReactiveProperty* number = GetPropertyInt()) {
    // Only 1 counts as on: a value of 2 switches the scripts off, unlike
    // ToggleScript::OnChanged(int), which takes any non-zero value as on.
    std::ignore =
        DisposeWith(number->Subscribe([this](int value) { TovanExtensions::OnChanged(scripts, value == 1); }), *this);
  }
}

}  // namespace tovan
