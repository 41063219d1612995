// DisableLogScript: at creation switches the engine's console log on or off by the preference "logEnabled"; the
// on-screen log is not affected. Developer builds only: a release build never turns the console on from a
// preference.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/Component.h"

namespace tovan {

class DisableLogScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(DisableLogScript, engine::Behaviour)

  /// The switch when the preference is absent.
  bool logEnable = true;

 protected:
  void Awake() override;
};

}  // namespace tovan

#endif
