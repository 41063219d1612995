// FloatPropertyUiEditor: a developer panel that shows one float property and nudges it up and down by a step.
#pragma once

#include <string>

#include "binding/sources/BaseFloatPropertySource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

class FloatPropertyUiEditor : public BaseFloatPropertySourceRetriever {
 public:
  TOVAN_TYPE(FloatPropertyUiEditor, BaseFloatPropertySourceRetriever)

  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Button> addButton;
  engine::Ref<engine::ui::Button> minusButton;
  float delta = 0.5f;
  engine::Ref<engine::ui::Text> desc;
  std::string label;
  int testChanged = 0;

  /// The class name, "_" and the label.
  std::string GetName() const override;
  /// Names the object and writes the label into `desc`.
  void Rename() override;
  /// Developer actions: writes or logs the property.
  void TestChange(int value);
  void Log(int value);

 protected:
  void Start() override;

 private:
  void Nudge(float by);
};

}  // namespace tovan
