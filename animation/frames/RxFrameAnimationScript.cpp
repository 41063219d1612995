// RxFrameAnimationScript: the frame routines. Frames fall due at whole intervals from the start of a pass, so a
// long sequence does not drift; each frame lasts at least one engine frame.
#include "animation/frames/RxFrameAnimationScript.h"

#include <stdexcept>

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

namespace {

/// Waits until `count` intervals of game time have passed since `start`, and at least one frame.
engine::Routine WaitIntervals(double start, int count, float interval) {
  // Counting from the start keeps late frames from delaying later ones: start 10, interval 0.1 and
  // count 3 give 10.3, whenever the second frame was really shown.
  const double due = start + static_cast<double>(count) * interval;
  // Waiting before testing guarantees a suspension even at interval 0, without which the endless
  // loops would never hand control back. After a hitch, overdue frames follow one per engine
  // frame.
  do {
    co_await engine::NextFrame{};
  } while (engine::Time::timeAsDouble() < due);
}

// Wraps around the sprite list: with 3 sprites, i = 7 gives 1. The list must not be empty, which
// callers ensure through HasSprites.
size_t Frame(const RxFrameData& sequence, int i) { return static_cast<size_t>(i) % sequence.sprites.size(); }

}  // namespace

void RxFrameAnimationScript::SetSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  // Either target may be unset; with both set they show the same sprite.
  if (targetRenderer) targetRenderer->sprite = sprite;
  if (target2) target2->SetSprite(sprite);
}

void RxFrameAnimationScript::Stop() {
  _anim.Dispose();
  _anim = rx::Disposable();
  // Disposing does not run the completion callback given in Run, so the flag is cleared by hand.
  _running = false;
}

const RxFrameData& RxFrameAnimationScript::Sequence(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= data.size()) {
    throw std::out_of_range("frame sequence " + std::to_string(index) + " of " + std::to_string(data.size()));
  }
  // The routines hold this reference across frames, so the list must not be resized or replaced
  // while an animation runs.
  return data[static_cast<size_t>(index)];
}

bool RxFrameAnimationScript::HasSprites(const RxFrameData& sequence) const {
  if (!sequence.sprites.empty()) return true;
  engine::Debug::LogError("frame sequence \"" + sequence.key + "\" has no sprites", gameObject());
  return false;
}

// The index is checked before the running animation stops, so a bad call raises its error and changes nothing.
void RxFrameAnimationScript::Run(engine::Routine routine, Until until) {
  // Stop clears the running flag, so it has to precede the line that sets it. The flag in turn is
  // set before subscribing, so that a routine ending at once, such as one without sprites, can
  // still clear it.
  Stop();
  _running = true;
  _endsOnDisable = until == Until::Disabled;
  // The shared pointer makes the lambda copyable whatever the routine allows. The routine is moved
  // out when the lambda is called, so each source serves a single subscription.
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  _anim = rx::FromCoroutine([shared] {
            return std::move(*shared);
          }).Subscribe([](const rx::Unit&) {}, {}, [this] { _running = false; });
}

void RxFrameAnimationScript::StartIdle(int index) {
  Sequence(index);
  Run(Loop(index), Until::Disabled);
}

void RxFrameAnimationScript::PlayOnce(int index) {
  Sequence(index);
  Run(Once(index, false), Until::End);
}

void RxFrameAnimationScript::PlayReverseOnce(int index) {
  Sequence(index);
  Run(Once(index, true), Until::End);
}

void RxFrameAnimationScript::PlayPingPongOnce(int index) {
  Sequence(index);
  Run(PingPongRoutine(index, true), Until::End);
}

void RxFrameAnimationScript::PlayPingOnce(int index) {
  Sequence(index);
  Run(PingPongRoutine(index, false), Until::End);
}

void RxFrameAnimationScript::PlayOnceThenIdle(int start, int idle, int times) {
  Sequence(start);
  Sequence(idle);
  Run(OnceThenIdle(start, idle, times), Until::Disabled);
}

engine::Routine RxFrameAnimationScript::Loop(int index) {
  const RxFrameData& sequence = Sequence(index);
  if (!HasSprites(sequence)) co_return;
  const double start = engine::Time::timeAsDouble();
  for (int i = 0;; ++i) {
    // The wait comes before the sprite, so the previous picture stays for one interval: at 0.1
    // seconds, sprite 0 appears at 0.1 and sprite 1 at 0.2.
    co_await WaitIntervals(start, i + 1, sequence.interval);
    SetSprite(sequence.sprites[Frame(sequence, i)]);
  }
}

engine::Routine RxFrameAnimationScript::Once(int index, bool reverse) {
  const RxFrameData& sequence = Sequence(index);
  if (!HasSprites(sequence)) co_return;
  const int count = static_cast<int>(sequence.sprites.size());
  const double start = engine::Time::timeAsDouble();
  for (int i = 0; i < count; ++i) {
    co_await WaitIntervals(start, i + 1, sequence.interval);
    // Reversed with 4 sprites, i = 0 shows sprite 3 and i = 3 shows sprite 0. The routine ends as
    // soon as the last sprite is set, so IsPlaying turns false without a further interval.
    SetSprite(sequence.sprites[static_cast<size_t>(reverse ? count - 1 - i : i)]);
  }
}

engine::Routine RxFrameAnimationScript::PingPongRoutine(int index, bool pong) {
  // A sequence without sprites shows nothing, but its toggles, waits, show and hide still run.
  const RxFrameData& sequence = Sequence(index);
  const int count = static_cast<int>(sequence.sprites.size());
  if (pingPong.deactiveWhenPingPong) gameObject()->SetActive(true);
  double start = engine::Time::timeAsDouble();
  for (int i = 0; i < count; ++i) {
    // Unlike Once, the sprite is set before the wait: the first one appears immediately and the
    // last one gets its full interval before the toggles fire.
    SetSprite(sequence.sprites[static_cast<size_t>(i)]);
    co_await WaitIntervals(start, i + 1, sequence.interval);
  }
  TovanExtensions::OnChanged(pingPong.actionAfterPing, true);
  co_await engine::WaitForSeconds{pingPong.delayAfterPing};
  if (pong) {
    // A new time base is needed after the wait; against the old one the backward frames would
    // already be due and would rush by, one per engine frame.
    start = engine::Time::timeAsDouble();
    for (int j = 0; j < count; ++j) {
      // The end sprite is set again, so 3 sprites run 0, 1, 2, then 2, 1, 0.
      SetSprite(sequence.sprites[static_cast<size_t>(count - 1 - j)]);
      co_await WaitIntervals(start, j + 1, sequence.interval);
    }
    co_await engine::WaitForSeconds{pingPong.delayAfterPong};
  }
  if (pingPong.deactiveWhenPingPong) gameObject()->SetActive(false);
}

engine::Routine RxFrameAnimationScript::OnceThenIdle(int start, int idle, int times) {
  const RxFrameData& first = Sequence(start);
  const RxFrameData& then = Sequence(idle);
  // Both sequences are tested up front, so a missing idle keeps the first part from playing too.
  if (!HasSprites(first) || !HasSprites(then)) co_return;
  double from = engine::Time::timeAsDouble();
  // Counts frames across the passes so that all share one time base: two passes of 3 frames at 0.1
  // seconds end at 0.6. With no passes the idle begins at once.
  int shown = 0;
  for (int pass = 0; pass < times; ++pass) {
    for (int i = 0; i < first.times; ++i) {
      // The frame count may exceed the sprites: 5 frames over 3 sprites show 0, 1, 2, 0, 1. Each
      // pass starts again at sprite 0.
      SetSprite(first.sprites[Frame(first, i)]);
      co_await WaitIntervals(from, ++shown, first.interval);
    }
  }
  // The idle has its own interval, so its frames are counted from a new start.
  from = engine::Time::timeAsDouble();
  for (int k = 0;; ++k) {
    SetSprite(then.sprites[Frame(then, k)]);
    co_await WaitIntervals(from, k + 1, then.interval);
  }
}

void RxFrameAnimationScript::OnEnable() {
  if (startIdleOnEnable >= 0) StartIdle(startIdleOnEnable);
}

void RxFrameAnimationScript::OnDisable() {
  // Only runs begun with Until::Disabled end here. A ping-pong has to survive this call, since its
  // own show and hide can switch the object off.
  if (_endsOnDisable) Stop();
}

// The completion callback captures this object, so the subscription must end before the object
// does.
void RxFrameAnimationScript::OnDestroy() { Stop(); }

}  // namespace tovan
