// IndexBindingPreset and IndexBindingTextPreset.
#include "binding/visuals/IndexBindingPreset.h"

#include <algorithm>
#include <cstdint>

#include "binding/scripts/ListIndex.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

// The base step gets the value as it came; only the views see it shifted. With addValue 2, value 3
// applies preset 5 and value -4 applies preset 0.
void IndexBindingPreset::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // 64-bit: a large addValue must not wrap round to a negative preset.
  const auto preset = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{computedValue} + addValue, 0, INT32_MAX));
  for (const auto& view : presetSettingViews) {
    if (view) view->ApplyPreset(preset);
  }
}

void IndexBindingTextPreset::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // A negative value leaves the text as it is but still goes on to the others. A value past the
  // list raises its error first, so the others do not get it.
  if (computedValue >= 0) {
    const std::string& text =
        presetTexts[CheckedListIndex("IndexBindingTextPreset: text", computedValue, presetTexts.size())];
    if (textMesh) textMesh->SetText(text);
  }
  TovanExtensions::OnChanged(sharedSetting.others, computedValue);
}

}  // namespace tovan
