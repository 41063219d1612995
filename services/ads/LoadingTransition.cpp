// LoadingTransition: the fades run on unscaled frame time and the waits on real time, so they go on at time scale 0.
#include "services/ads/LoadingTransition.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace tovan {
namespace {

// Covers the screen around an interstitial: LoadingIn fades the overlay in and holds it, the
// caller shows the ad, and LoadingOut runs the caller's action and fades it out. CheckRegister
// must come first, since Instance finds only a registered overlay. ForceHide is the fallback that
// hides it after a set time.
constexpr float kFadeSeconds = 0.3f;

engine::Ref<LoadingTransition>& Registered() {
  static engine::Ref<LoadingTransition> instance;
  static engine::StaticReset reset([] { instance = {}; });
  return instance;
}

}  // namespace

LoadingTransition* LoadingTransition::Instance() { return Registered().Get(); }

void LoadingTransition::CheckRegister() {
  // Registers once; later calls leave the overlay as it is, even while it shows.
  if (_register) return;
  _register = true;
  Register();
}

void LoadingTransition::Register() {
  Registered() = engine::Ref<LoadingTransition>(this);
  if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->sortingOrder = 999;
  Hide();
  engine::Object::DontDestroyOnLoad(gameObject());
}

void LoadingTransition::Hide() { gameObject()->SetActive(false); }

void LoadingTransition::Show(int index) {
  gameObject()->SetActive(true);
  const int count = static_cast<int>(activeOnShows.size());
  // A negative index picks the first content. With 3 contents, index 7 becomes 3, which matches
  // none, so all are switched off.
  const int chosen = std::clamp(index, 0, count);
  for (int k = 0; k < count; ++k) {
    if (engine::GameObject* content = activeOnShows[static_cast<std::size_t>(k)].Get()) content->SetActive(k == chosen);
  }
}

void LoadingTransition::OnEnable() {
  if (!_turnOffForceHide) StartCoroutine(ForceHide());
}

engine::Routine LoadingTransition::LoadingIn(int index) {
  engine::Ref<LoadingTransition> self(this);
  Show(index);
  SetAlpha(0.0f);
  SetBlocking(true);
  float t = 0.0f;
  while (t < kFadeSeconds) {
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
    if (!self) co_return;
    // The last step may pass 1: two frames of 0.2 s give about 0.67, then 1.33.
    SetAlpha(t / kFadeSeconds);
  }
  co_await engine::WaitForSecondsRealtime{delay_after_in_load_before_ads.Value()};
}

engine::Routine LoadingTransition::LoadingOut(std::function<void()> action) {
  engine::Ref<LoadingTransition> self(this);
  co_await engine::WaitForSecondsRealtime{delay_after_ads_to_action.Value()};
  // Runs while the overlay still covers the screen and takes input. The action may destroy the
  // overlay, hence the check that follows before any member is touched.
  if (action) action();
  if (!self) co_return;
  SetBlocking(false);
  float t = 0.0f;
  while (true) {
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
    if (!self) co_return;
    SetAlpha(1.0f - t / kFadeSeconds);
    if (t >= kFadeSeconds) break;
  }
  Hide();
}

engine::Routine LoadingTransition::ForceHide() {
  // The in-delay counts twice and the after-ads delay not at all, as the overlay has always timed it.
  const float inDelay = delay_after_in_load_before_ads.Value();
  // With an in-delay of 0.5 this is 2 seconds, counted from enabling, so the fade-in is part of
  // it.
  co_await engine::WaitForSecondsRealtime{inDelay + 1.0f + inDelay};
  Hide();
}

void LoadingTransition::SetAlpha(float alpha) {
  // Without a canvas group the fades keep their timing but change nothing.
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void LoadingTransition::SetBlocking(bool blocking) {
  if (engine::ui::GraphicRaycaster* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(blocking);
}

}  // namespace tovan
