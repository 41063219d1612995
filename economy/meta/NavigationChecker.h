// NavigationChecker: shows or hides its view by whether the game controller lets a guide run, and plays its
// animators in when it does.
#pragma once

#include <vector>

#include "binding/sources/BaseChecker.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;

class NavigationChecker : public BaseChecker {
 public:
  TOVAN_TYPE(NavigationChecker, BaseChecker)

  /// Seconds from a true check to the animators' in.
  static constexpr float kAnimateDelaySeconds = 0.25f;

  /// The guide id.
  int key = 0;
  std::vector<engine::Ref<BaseRxAnimator>> anims;

  /// The game controller's answer for `key`, its screen check skipped.
  bool GetCheck() override;
  void OnCheck(bool value) override;
};

}  // namespace tovan
