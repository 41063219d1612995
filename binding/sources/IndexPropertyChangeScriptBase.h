// IndexPropertyChangeScriptBase and its members: the writing side of tab bars, choice lists and switches. Each script
// stands for one value of a shared integer property: a click writes the value, and every script of the group shows
// itself selected exactly while the property holds its own value.
#pragma once

#include <string>

#include "animation/actions/BaseCustomActionScript.h"
#include "binding/scripts/IndexBindingScript.h"
#include "binding/scripts/ToggleScript.h"
#include "model/BuiltInEnumType.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

class IndexPropertyChangeScriptBase : public BaseCustomActionScript {
 public:
  TOVAN_TYPE(IndexPropertyChangeScriptBase, BaseCustomActionScript)

  IndexBindingList bindings;
  ToggleList toggles;
  engine::Ref<engine::ui::Button> btn;
  int sound = 0;

  /// The value this script stands for.
  virtual int Value() const = 0;
  virtual void SetValueField(int value) = 0;
  /// Takes `value` as its own, shows it on the bindings and refreshes the selection.
  virtual void SetValue(int value);
  /// Called once by the owner: keeps the property, hooks the button and follows every change.
  virtual void SetProperty(rx::IntReactiveProperty* property);
  /// Plays the sound, then writes Value into the property.
  virtual void OnClick();
  /// The toggles show whether the property holds Value.
  virtual void OnChanged();
  /// The before-actions, then writes Value into the property.
  void Invoke() override;

  rx::IntReactiveProperty* Source() const { return _source; }

 protected:
  rx::IntReactiveProperty* _source = nullptr;
};

class IndexPropertyChangeScript : public IndexPropertyChangeScriptBase {
 public:
  TOVAN_TYPE(IndexPropertyChangeScript, IndexPropertyChangeScriptBase)

  int value = 0;

  int Value() const override { return value; }
  void SetValueField(int v) override { value = v; }
  /// "btn_property_change_to_" + value.
  std::string GetName() const override;
};

class IndexPropertyChangeScript_ByBuiltinEnumType : public IndexPropertyChangeScriptBase {
 public:
  TOVAN_TYPE(IndexPropertyChangeScript_ByBuiltinEnumType, IndexPropertyChangeScriptBase)

  int value = 0;
  BuiltInEnumType builtInEnumType = BuiltInEnumType::QuestTabEnum;

  int Value() const override { return value; }
  void SetValueField(int v) override { value = v; }
  /// "index_property_change_" + the lower-cased member name of value in the family.
  std::string GetName() const override;
};

class IndexPropertyChangeScript_ByEnumName : public IndexPropertyChangeScriptBase {
 public:
  TOVAN_TYPE(IndexPropertyChangeScript_ByEnumName, IndexPropertyChangeScriptBase)

  int value = 0;
  std::string enumTypeName;

  int Value() const override { return value; }
  void SetValueField(int v) override { value = v; }
  /// "index_property_change_" + the lower-cased member name of value in the enum named enumTypeName.
  std::string GetName() const override;
};

/// A switch: a click flips the property between 1 and 0; the toggles show its bool view.
class IndexPropertyChangeScript_Toggle : public IndexPropertyChangeScriptBase {
 public:
  TOVAN_TYPE(IndexPropertyChangeScript_Toggle, IndexPropertyChangeScriptBase)

  int Value() const override { return _value; }
  void SetValueField(int v) override { _value = v; }
  void OnClick() override;
  void OnChanged() override;
  std::string GetName() const override { return "toggle_"; }

 private:
  int _value = 0;
};

}  // namespace tovan
