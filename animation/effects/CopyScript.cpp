// CopyScript: the hand-out.
#include "animation/effects/CopyScript.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tovan {

void CopyScript::Test() {
  if (!source) return;
  const int children = source->childCount();
  const int moved = std::min(children, static_cast<int>(targets.size()));
  if (moved < children) {
    engine::Debug::LogError("tovan : CopyScript on " + gameObject()->name() + " has " + std::to_string(targets.size()) +
                                " targets for " + std::to_string(children) + " children; the rest stay under " +
                                source->gameObject()->name(),
                            gameObject());
  }
  for (int i = 0; i < moved; ++i) {
    // The last child goes first; only children after this index have left, so the index stays right.
    engine::Transform* child = source->GetChild(children - 1 - i);
    if (targets[static_cast<std::size_t>(i)]) child->SetParent(targets[static_cast<std::size_t>(i)].Get());
  }
}

}  // namespace tovan
