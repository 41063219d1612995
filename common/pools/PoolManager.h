// PoolManager: the scene's owner of the shared effect, miscellaneous and 3D-to-canvas pools. So far it is the view
// the application root registers at creation; its pool collections come with the pools work.
#pragma once

#include "kernel/view/BaseView.h"

namespace tovan {

class PoolManager : public BaseView {
 public:
  TOVAN_TYPE(PoolManager, BaseView)
};

}  // namespace tovan
