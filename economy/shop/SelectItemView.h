// SelectItemView: a plain marker the scene places beside selectable shop entries; it carries no behaviour.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class SelectItemView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(SelectItemView, BaseFrameworkView)
};

}  // namespace tovan
