// TabController: hands one property source's property to a group of change scripts (a tab bar).
#pragma once

#include <vector>

#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"

namespace tovan {

class TabController : public BaseView {
 public:
  TOVAN_TYPE(TabController, BaseView)

  bool disable = false;
  engine::Ref<BaseIndexPropertySourceRetriever> source;
  std::vector<engine::Ref<IndexPropertyChangeScriptBase>> tabs;

 protected:
  /// The base step; unless disabled, every tab gets the source's property, in order.
  void Register() override;
};

}  // namespace tovan
