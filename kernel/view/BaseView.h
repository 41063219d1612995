// BaseView: the root of every view of the system.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class BaseView : public engine::Behaviour {
 public:
  TOVAN_TYPE(BaseView, engine::Behaviour)
};

}  // namespace tovan
