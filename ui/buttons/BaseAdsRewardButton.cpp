// BaseAdsRewardButton: readiness, the watch click and the steps after the reward.
#include "ui/buttons/BaseAdsRewardButton.h"

#include <stdexcept>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "services/ads/TovanAdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

std::string BaseAdsRewardButton::GetPlacementName() const {
  return BaseGameControllerExtension::GetName(BuiltInEnumType::LogPlacement, AdsLog().placement);
}

// The lookup runs once and its result is kept even when it is none, so a call before the manager
// is registered would leave this button without one. A registered manager of another type also
// counts as none.
TovanAdsManager* BaseAdsRewardButton::AdsManager() {
  if (!_resolved) {
    _resolved = true;
    _adsManager = dynamic_cast<TovanAdsManager*>(Kernel::ResolveDirty<tovan::AdsManager>());
  }
  return _adsManager.Get();
}

void BaseAdsRewardButton::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  engine::Ref<BaseAdsRewardButton> self(this);
  if (TovanAdsManager* ads = AdsManager()) {
    // The delivered value is ignored: the update 0.1 s later reads the readiness afresh, so it
    // shows the state at that moment.
    std::ignore = DisposeWith(ads->videoAdsReady.Subscribe([this](bool) {
      TovanExtensions::Timer(
          0.1f, [this] { UpdateReadyToWatchAds(); }, *this);
    }),
                              *this);
  }
  if (engine::ui::Button* button = WatchAdsButton()) {
    // The listener is not tied to this view's disposal as the subscriptions are, so it holds a
    // checked reference.
    button->onClick().AddListener([self] {
      if (self) self->OnWatchClick();
    });
  }
  std::ignore = DisposeWith(
      SubjectController::NotifyCustomGameCondition().Subscribe([this](bool) { UpdateReadyToWatchAds(); }), *this);
}

void BaseAdsRewardButton::OnEnable() {
  BaseFrameworkView::OnEnable();
  // Enabling can come before the kernel is ready; waiting keeps AdsManager() from remembering an
  // early miss.
  if (Kernel::IsReady()) UpdateReadyToWatchAds();
}

// A free take is ready even with no ads manager.
bool BaseAdsRewardButton::CheckReady() {
  TovanAdsManager* ads = AdsManager();
  return freeTake || (ads && ads->videoAdsReady.Value());
}

void BaseAdsRewardButton::UpdateReadyToWatchAds() {
  const bool ready = CheckReady();
  if (engine::ui::Button* button = WatchAdsButton()) button->SetInteractable(ready);
  TovanExtensions::OnChanged(playableBindings, ready);
}

void BaseAdsRewardButton::OnWatchClick() {
  ShortHand::PlaySound(sound);
  if (freeTake) {
    FreeTake();
    return;
  }
  engine::Debug::Log("Watch ads", this);
  TovanAdsManager* ads = AdsManager();
  if (!ads) return;
  // The reward arrives after the video, when this button may be gone; the reference is tested
  // before use.
  engine::Ref<BaseAdsRewardButton> self(this);
  ads->ShowVideoAds(
      [self] {
        if (self) self->RewardedHandler();
      },
      VorelLogCreator::CreateDefaultLogRewarded(AdsLog()));
}

void BaseAdsRewardButton::FreeTake() {
  freeTake = false;
  engine::Debug::Log("Handler FreeTake", this);
}

void BaseAdsRewardButton::RewardedHandler() {
  TovanExtensions::Timer(
      0.1f, [this] { AfterRewarded(); }, *this);
}

// Screens and managers are looked up when the delay has passed, and a missing one skips its step.
void BaseAdsRewardButton::AfterRewarded() {
  tovan::ScreenRoot* screens = BaseFrameworkView::ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  auto closeDialogs = [dialogs] {
    if (dialogs) dialogs->CloseAll();
  };
  switch (afterRewarded) {
    case CustomCallback::None:
      return;
    case CustomCallback::ClosePopup:
      if (popups) std::ignore = popups->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
      return;
    case CustomCallback::CloseDialog:
      closeDialogs();
      return;
    case CustomCallback::CloseAllPopupAndDialog:
      if (!popups) return closeDialogs();
      // Closes the current popup, and the dialogs only once that has completed. Without a popup
      // manager the dialogs close at once.
      std::ignore = popups->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {}, {}, closeDialogs);
      return;
  }
  // Each named case returns, so only a number outside the enum gets here.
  throw std::out_of_range("CustomCallback " + std::to_string(static_cast<int>(afterRewarded)));
}

}  // namespace tovan
