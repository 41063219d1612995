// RotateParameterScript: the spin routine.
#include "animation/params/RotateParameterScript.h"

#include <tuple>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan {

void RotateParameterScript::SetParam(const Point3Float& para) {
  // The delay is copied into the lambda because `para` is only a reference, which the routine
  // could outlive.
  std::ignore = rx::FromMicroCoroutine([this, delay = para.x] { return Spin(delay); })
                    .TakeUntilDisable(this)
                    .Subscribe([](const rx::Unit&) {});
}

engine::Routine RotateParameterScript::Spin(float delay) {
  // Frame time is counted before each wait: a delay of 0.05 at 0.02 a frame waits three frames,
  // while 0 or less waits none.
  for (float waited = 0.0f; waited < delay;) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // Computed once per spin, so a later change to rotateVector shows only after another SetParam.
  // The default 4 degrees makes a full turn in 90 frames.
  const engine::Quaternion turn = engine::Quaternion::Euler(rotateVector);
  while (true) {
    transform()->SetRotation(transform()->rotation() * turn);
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
