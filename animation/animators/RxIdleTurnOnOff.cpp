// RxIdleTurnOnOff: the blink routine; a time of 0 still lasts a frame.
#include "animation/animators/RxIdleTurnOnOff.h"

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

engine::Routine RxIdleTurnOnOff::ThisDoAnimate_In() {
  while (true) {
    TovanExtensions::OnChanged(toggles, true);
    co_await engine::WaitForSeconds{timeOn};
    TovanExtensions::OnChanged(toggles, false);
    co_await engine::WaitForSeconds{timeOff};
  }
}

}  // namespace tovan
