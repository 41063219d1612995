// IndexPropertySourceRetrieverMultipleLegacy: the older multiple retriever: properties by name only, followed from
// kernel-loaded on, with no enable push and no event lists.
#pragma once

#include <string>
#include <vector>

#include "binding/sources/IndexPropertySourceRetriever.h"

namespace tovan {

/// One property by name and its targets.
struct IndexSourceBindingItem {
  std::string propertyName;
  IndexBindingList bindings;
  ChangeScriptList changeScripts;
  ToggleList toggleBindings;
};

class IndexPropertySourceRetrieverMultipleLegacy : public BaseFrameworkView {
 public:
  TOVAN_TYPE(IndexPropertySourceRetrieverMultipleLegacy, BaseFrameworkView)

  enum class DataEnumByName {
    GameController = 0,
    RootView = 1,
    View = 2,
    PlayerDataByName = 3,
    DailyDataByName = 4,
    WeeklyDataByName = 5,
    SessionDataByName = 6,
    WaveDataByName = 7
  };

  DataEnumByName dataEnum = DataEnumByName::PlayerDataByName;
  engine::Ref<engine::Component> view;
  std::vector<IndexSourceBindingItem> bindings;

  /// The declared property `name` of `view`; none otherwise.
  virtual rx::IntReactiveProperty* GetRootViewProperty(const std::string& name);

 protected:
  /// Each item: resolve ("not found <name>" and the next item when nothing is found), follow, hand out.
  void OnKernelLoaded() override;

 private:
  rx::IntReactiveProperty* Resolve(const std::string& name);
};

}  // namespace tovan
