// BaseButton: the base of every clickable control that does more than forward a click. Each click runs the same
// preamble (a light haptic tap, the before-actions, the click sound) and then the button's own action.
#pragma once

#include <vector>

#include "binding/sources/IndexPropertyChangeActionScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseButton, BaseFrameworkView)

  /// Played on every click.
  int sound = 0;
  /// Invoked on every click, before the sound.
  std::vector<engine::Ref<IndexPropertyChangeActionScript>> actionBefore;
  /// A developer flag.
  bool dButton = false;

  /// The click: the preamble in the base; overrides run it first.
  virtual void OnClick();
  /// Runs OnClick from code.
  void TriggerOnClick() { OnClick(); }
  /// A developer action; does nothing.
  void MoveUp() {}

 protected:
  /// The base step, then the click of a UI button on the same object runs OnClick.
  void Register() override;
};

}  // namespace tovan
