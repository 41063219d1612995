// The root-view binding sources: views that find a reactive property of the application root by its member name
// and push each of its values to int bindings or toggles, for as long as the view lives.
#pragma once

#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexPropertyChangeScriptBase;

class BindingSourceRootView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BindingSourceRootView, BaseFrameworkView)

  /// A member of the application root.
  std::string propertyName;
  /// A developer button.
  int testCheckExist = 0;

  /// The reactive property the root holds under `propertyName` (the root's are all integers). None, with the error
  /// "Error : Kernel doesn't contain  <name>" when the root has no such member, or "Error : <name> is not a
  /// Property" when the member holds no reactive property.
  rx::IntReactiveProperty* GetPropertyByName();
  /// Developer aid: the same checks, then "<name> exists".
  void CheckExist();
};

class IndexBindingSourceRootView : public BindingSourceRootView {
 public:
  TOVAN_TYPE(IndexBindingSourceRootView, BindingSourceRootView)

  IndexBindingList scripts;
  /// Given the property.
  std::vector<engine::Ref<IndexPropertyChangeScriptBase>> changeScripts;

 protected:
  /// The current value and every change to the scripts, then the property to the change scripts; a missing
  /// member logs "not found<name>" and nothing is subscribed.
  void OnKernelLoaded() override;
};

class ToggleBindingSourceRootView : public BindingSourceRootView {
 public:
  TOVAN_TYPE(ToggleBindingSourceRootView, BindingSourceRootView)

  ToggleList scripts;
  int abc123b = 0;

  /// The member as a bool reactive property: none, as the root offers integer ones only (the lookup still logs a
  /// missing member).
  rx::BoolReactiveProperty* GetProperty();
  /// The member as an integer reactive property, or none.
  rx::IntReactiveProperty* GetPropertyInt();
  /// Set-up: a set-active toggle on this object becomes the only script.
  void AddSetActive();

 protected:
  /// Every value to the scripts, an integer one as (value == 1); an empty script entry logs "err :scripts null".
  void OnKernelLoaded() override;
};

}  // namespace tovan
