// The int progress members.
#include "binding/progress/ProgressScriptIntFill.h"

#include "platform/core/Format.h"
#include "widgets/BaseMyCustomFontText.h"

namespace tovan {

// SetTarget in the base only stores its number, so a new target shows here with the next value.
void ProgressScriptIntFill::Trigger(int value) {
  if (fill) fill->SetFillAmount(ProgressFraction(value, Target()));
}

void ProgressScriptIntText::Trigger(int value) {
  // Built once for both texts: "{0} of {1}" with 3 and 10 gives "3 of 10".
  const std::string text = engine::Format(displayFormat, value, Target());
  if (textMesh) textMesh->SetText(text);
  if (customText) customText->SetText(text);
}

}  // namespace tovan
