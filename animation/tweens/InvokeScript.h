// InvokeScript: a start-and-reset script: starting it runs its reset.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class InvokeScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(InvokeScript, engine::Behaviour)

  /// No behaviour; an inspector switch.
  bool test = false;

  virtual void ResetScript() = 0;
  /// ResetScript in the base.
  virtual void StartScript() { ResetScript(); }
};

}  // namespace tovan
