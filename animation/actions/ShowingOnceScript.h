// ShowingOnceScript: shows and animates its object on the first enable ever and hides it on every later one; the
// bit is kept in the preferences under its key, so it survives relaunches.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;
class ToggleScript;

class ShowingOnceScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ShowingOnceScript, engine::Behaviour)

  /// The preference (integer) that remembers the first show.
  std::string key = "test";
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  std::vector<engine::Ref<ToggleScript>> binds;

 protected:
  void OnEnable() override;
};

}  // namespace tovan
