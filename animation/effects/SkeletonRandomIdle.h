// SkeletonRandomIdle: the idle animations of a skeletal-animation object, as keys and names; data without behaviour.
#pragma once

#include <vector>

#include "animation/effects/BindSortingOrder.h"
#include "platform/engine/Component.h"

namespace tovan {

class SkeletonRandomIdle : public engine::Behaviour {
 public:
  TOVAN_TYPE(SkeletonRandomIdle, engine::Behaviour)

  std::vector<IntString> randoms;
  bool loop = true;
};

}  // namespace tovan
