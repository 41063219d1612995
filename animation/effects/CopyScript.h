// CopyScript: a developer aid that hands the children of one object out to a list of new parents, one each.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class CopyScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(CopyScript, engine::Behaviour)

  engine::Ref<engine::Transform> source;
  std::vector<engine::Ref<engine::Transform>> targets;
  /// No behaviour.
  int testTest = 0;

  /// Moves the children of `source`, taken from the last to the first, under targets[0], targets[1], ... (keeping
  /// their world placement). Children beyond the targets stay where they are, with an error log.
  void Test();
};

}  // namespace tovan
