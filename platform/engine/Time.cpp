// Time: clock arithmetic of one frame.
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

// Resets the shared static clocks and moves them on by one frame per Advance, which treats a
// negative step as 0.
void Time::Reset() {
  _deltaTime = 0.0f;
  _unscaledDeltaTime = 0.0f;
  _timeScale = 1.0f;
  _maximumDeltaTime = 1.0f / 3.0f;
  _time = 0.0;
  _unscaledTime = 0.0;
  _realtime = 0.0;
  _timeSinceLevelLoad = 0.0;
  _frameCount = 0;
}

void Time::Advance(float unscaledDt) {
  float dt = std::max(unscaledDt, 0.0f);
  ++_frameCount;
  _unscaledDeltaTime = dt;
  // The cap applies before the scale: 0.5 s at scale 2 with a cap of 1/3 adds 2/3 s here, but 0.5
  // s to the unscaled clocks.
  _deltaTime = std::min(dt, _maximumDeltaTime) * _timeScale;
  _time += _deltaTime;
  _unscaledTime += dt;
  _realtime += dt;
  _timeSinceLevelLoad += _deltaTime;
}

}  // namespace engine
