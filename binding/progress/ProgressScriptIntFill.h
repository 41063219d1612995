// The int progress members that show a count against its target: as a fill, and as a text such as 3/10.
#pragma once

#include <string>

#include "animation/bindable/ProgressScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan {

class BaseMyCustomFontText;

class ProgressScriptIntFill : public ProgressScriptInt {
 public:
  TOVAN_TYPE(ProgressScriptIntFill, ProgressScriptInt)

  engine::Ref<engine::ui::Image> fill;

  /// Fill amount value / Target; 0 while the target is 0 or less.
  void Trigger(int value) override;
};

class ProgressScriptIntText : public ProgressScriptInt {
 public:
  TOVAN_TYPE(ProgressScriptIntText, ProgressScriptInt)

  engine::Ref<engine::ui::TextGraphic> textMesh;
  engine::Ref<BaseMyCustomFontText> customText;
  /// {0} the value, {1} the target.
  std::string displayFormat = "{0}/{1}";

  /// Both texts, when set, show the format filled with the value and the target.
  void Trigger(int value) override;
};

}  // namespace tovan
