// RxFrameAnimationScript: frame-by-frame sprite animations on a sprite renderer and a UI image, one at a time (each
// start stops the one before, mid-frame). A sequence can loop as an idle, play once forwards or backwards, play
// forwards then backwards with waits and toggles between, or play a number of passes and then fall into an idle.
// Everything runs on game time; the last sprite shown stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "animation/effects/PlayAnimationScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Disposable.h"

namespace tovan {

/// One frame sequence.
struct RxFrameData {
  std::string key;
  /// Kept with the data; not read.
  int next = 0;
  /// Frames one pass shows in PlayOnceThenIdle (sprite i modulo the count).
  int times = 1;
  /// Game seconds each frame is shown; 0 shows one frame each.
  float interval = 0.0f;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
};

class RxFrameAnimationScript : public PlayAnimationScript {
 public:
  TOVAN_TYPE(RxFrameAnimationScript, PlayAnimationScript)

  struct PingPong {
    /// Game seconds after the forward pass, and after the backward pass.
    float delayAfterPing = 0.0f;
    /// Receive true after the forward pass.
    ToggleList actionAfterPing;
    /// The object is shown for the ping-pong and hidden after it.
    bool deactiveWhenPingPong = false;
    float delayAfterPong = 0.0f;
  };

  engine::Ref<engine::SpriteRenderer> targetRenderer;
  engine::Ref<engine::ui::Image> target2;
  /// The sequence started as idle on every enable; none when negative.
  int startIdleOnEnable = -1;
  std::vector<RxFrameData> data;
  PingPong pingPong;
  int testPingPong = 0;
  int testrx1 = 0;
  int testrx2 = 0;

  void SetSprite(const std::shared_ptr<const engine::Sprite>& sprite);
  /// Stops the running animation; the shown sprite stays.
  void Stop();
  /// Loops sequence `index` for ever, the first frame one interval from now; ends when disabled.
  void StartIdle(int index);
  /// Frames 0 to last, the first one interval from now; goes on while disabled.
  void PlayOnce(int index);
  /// Frames last to 0, likewise.
  void PlayReverseOnce(int index);
  /// Forwards, the after-ping toggles and wait, backwards, the after-pong wait.
  void PlayPingPongOnce(int index);
  /// Forwards, the after-ping toggles and wait.
  void PlayPingOnce(int index);
  /// `times` passes of `data[start].times` frames, then `idle` loops for ever; ends when disabled.
  void PlayOnceThenIdle(int start, int idle, int times);

  bool IsPlaying() const { return _running; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class Until { Disabled, End };
  /// Sequence `index`; an index outside `data` is a std::out_of_range.
  const RxFrameData& Sequence(int index) const;
  void Run(engine::Routine routine, Until until);
  engine::Routine Loop(int index);
  engine::Routine Once(int index, bool reverse);
  engine::Routine PingPongRoutine(int index, bool pong);
  engine::Routine OnceThenIdle(int start, int idle, int times);
  /// False, with an error log, for a sequence without sprites.
  bool HasSprites(const RxFrameData& sequence) const;

  rx::Disposable _anim;
  bool _running = false;
  bool _endsOnDisable = false;
};

}  // namespace tovan
