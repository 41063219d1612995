// IndexBindingPreset, IndexBindingTextPreset and the placeholder members: the value picks a recorded preset of the
// scene or a preset text; the skeleton members have nothing to change in this game.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/TextGraphic.h"
#include "widgets/PresetSettingView.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingPreset : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingPreset, IndexBindingScript)
  std::vector<engine::Ref<PresetSettingView>> presetSettingViews;
  int addValue = 0;
  /// Every view applies preset max(0, v + addValue).
  void OnValueChanged(int computedValue) override;
};

class IndexBindingTextPreset : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingTextPreset, IndexBindingScript)
  engine::Ref<engine::ui::TextGraphic> textMesh;
  std::vector<std::string> presetTexts;
  /// presetTexts[v] for v of 0 or more (an out-of-range error past the list), then v goes to the others.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(presetTexts.size()); }
};

class IndexBindingSkeletonSkinChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSkeletonSkinChange, IndexBindingScript)
};

class IndexBindingSkeletonSkinChange2 : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSkeletonSkinChange2, IndexBindingScript)
};

class IndexBindingSkeletonSourceChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSkeletonSourceChange, IndexBindingScript)
};

/// A marker component with no behaviour.
class IndexBindingStateToToggle : public engine::Behaviour {
 public:
  TOVAN_TYPE(IndexBindingStateToToggle, engine::Behaviour)
};

}  // namespace tovan
