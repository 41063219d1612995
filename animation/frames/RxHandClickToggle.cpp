// RxHandClickToggle: the play type chooses the frame script's entry.
#include "animation/frames/RxHandClickToggle.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"

namespace tovan {

// Looks on this object only; the frame script must sit beside the toggle.
void RxHandClickToggle::LoadComponent() { frameAnimationScript = gameObject()->GetComponent<RxFrameAnimationScript>(); }

void RxHandClickToggle::Trigger(bool val) {
  const ClickData& play = val ? whenClick : whenIdle;
  // Without a frame script a trigger does nothing, whatever the play type.
  if (!frameAnimationScript) return;
  RxFrameAnimationScript& frames = *frameAnimationScript;
  // The index is passed on unchecked; the frame script raises out_of_range for a bad one and
  // leaves its running animation alone.
  switch (play.type) {
    case FramePlayType::PingPongOnce:
      frames.PlayPingPongOnce(play.index);
      return;
    case FramePlayType::Once:
      frames.PlayOnce(play.index);
      return;
    case FramePlayType::OnceReverse:
      frames.PlayReverseOnce(play.index);
      return;
    case FramePlayType::Idle:
      frames.StartIdle(play.index);
      return;
    case FramePlayType::PingOnce:
      frames.PlayPingOnce(play.index);
      return;
  }
  // Every case returns, so only a type that matches none of them gets here.
  throw std::out_of_range("frame play type " + std::to_string(static_cast<int>(play.type)));
}

}  // namespace tovan
