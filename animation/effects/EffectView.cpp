// EffectView: renting, returning and the sound. Its timers hold their handlers as they are, so a rent in a steady
// frame takes nothing from the heap.
#include "animation/effects/EffectView.h"

#include <algorithm>
#include <limits>

#include "animation/base/BaseRxAnimator.h"
#include "animation/base/RxAnimatorActivate.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/TovanVibration.h"
#include "kernel/core/Kernel.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Scheduled work goes to the rental's disposer, so a timer from one rental cannot show a part or
// return the effect during the next.
void EffectView::OnRent() {
  ParameterOnRentPoolItem::OnRent();
  // The 64-bit setting is clamped before narrowing to int: a negative value becomes 0 and an
  // oversized one the largest int, instead of wrapping.
  TovanVibration::Vibration(
      static_cast<int>(std::clamp<std::int64_t>(timeVibrateAndroid, 0, std::numeric_limits<int>::max())));
  for (const engine::Ref<RxAnimatorActivate>& delayed : delayActives) {
    if (!delayed) continue;
    // Switched off first even when there is no delay, so a part left on is shown afresh at this
    // rent.
    delayed->gameObject()->SetActive(false);
    const float delay = delayed->RandomDelay();
    if (delay > 0.0f) {
      RentalDisposer().Add(rx::Timer(delay).Subscribe([delayed](long) {
        if (delayed) delayed->gameObject()->SetActive(true);
      }));
    } else {
      delayed->gameObject()->SetActive(true);
    }
  }
  if (destroyAfter > 0.0f) {
    RentalDisposer().Add(rx::Timer(destroyAfter).Subscribe([self = engine::Ref<EffectView>(this)](long) {
      if (self) self->Return();
    }));
  }
  for (const engine::Ref<BaseRxAnimator>& animator : animationScripts) {
    if (animator) animator->Animator_InThenOut();
  }
}

// The base's return comes first and ends the rental's timers; the parts are switched off after
// that, so no pending delay turns one back on.
void EffectView::Return() {
  ParameterOnRentPoolItem::Return();
  for (const engine::Ref<RxAnimatorActivate>& delayed : delayActives) {
    if (delayed) delayed->gameObject()->SetActive(false);
  }
}

void EffectView::OnEnable() {
  ParameterOnRentPoolItem::OnEnable();
  // An effect enabled before the kernel is ready stays silent; the sound is not made up for later.
  if (!Kernel::IsReady()) return;
  if (tovan::AudioManager* audio = AudioManager()) audio->Play(soundEnum, playSoundAfter);
}

// The bindings are told before lastIndex changes, so one that calls GetIndex meanwhile still sees
// the previous index.
void EffectView::SetIndex(int index) {
  TovanExtensions::OnChanged(indexBindings, index);
  lastIndex = index;
}

void EffectView::SetIndex2(int index) { TovanExtensions::OnChanged(indexBindings2, index); }

// Passing null stops the following and leaves the effect where it is.
void EffectView::BindToTransform(engine::Transform* tf) { _followTarget = engine::Ref<engine::Transform>(tf); }

void EffectView::OnDisable() {
  ParameterOnRentPoolItem::OnDisable();
  // Disabling, and so returning, the effect ends its binding.
  _followTarget = {};
}

void EffectView::LateUpdate() {
  if (_followTarget) transform()->SetPosition(_followTarget->position());
}

// Activation comes first, so an effect that was hidden also runs OnEnable with its sound.
void EffectView::TestRentSetIndex(int i) {
  gameObject()->SetActive(true);
  OnRent();
  SetIndex(i);
}

}  // namespace tovan
