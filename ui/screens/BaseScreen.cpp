// BaseScreen: the show and hide handlers, the pick of something to show and the screen analytics.
#include "ui/screens/BaseScreen.h"

#include <memory>

#include "animation/base/BaseActionScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "animation/resolution/CanvasScalerByResolution.h"
#include "binding/sources/BaseChecker.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "services/ads/InterstitialWait.h"
#include "services/analytics/FireBaseController.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ClaimableQuestView.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/IInStockCheck.h"
#include "ui/screens/IOfferButton.h"
#include "ui/screens/ScreenRoot.h"
#include "ui/screens/ViewName.h"

namespace tovan {
namespace {

// Carries a screen through registration, show and hide. OnShowHandler turns input on, refreshes
// the parts attached to the screen and, once the start-up flag held here is set, lets
// GetSomeThingShow pick at most one thing to show on top. A popup chosen with SetPreShowPopup is
// dropped by a hide and at the end of a show, so it must be set after the one and before the
// other. The flag is static, shared by all screens, and a StaticReset puts it back to false.
bool& Initialized() {
  static bool initialized = false;
  static engine::StaticReset reset([] { initialized = false; });
  return initialized;
}

PopupManager* Popups() {
  tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  return root ? root->popupManager.Get() : nullptr;
}

}  // namespace

bool BaseScreen::IsInitialized() { return Initialized(); }
void BaseScreen::SetIsInitialized(bool initialized) { Initialized() = initialized; }

void BaseScreen::Register() {
  BaseFrameworkView::Register();
  _canvasScalerByResolution = engine::Ref<CanvasScalerByResolution>(GetComponent<CanvasScalerByResolution>());
  // Puts the onActives toggles in their hidden state from the start. The handler is virtual, so an
  // override in a derived screen already runs during registration.
  OnHideHandler();
}

void BaseScreen::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  // A screen that is inactive now, or when an event arrives, can be skipped because OnShowHandler
  // makes the same check on the next show.
  if (gameObject()->activeInHierarchy()) CheckShowOfferButtonAndInStock();
  std::ignore = DisposeWith(SubjectController::OfferActivated().Subscribe([this](int) {
    if (gameObject()->activeInHierarchy()) CheckShowOfferButtonAndInStock();
  }),
                            *this);
  std::ignore = DisposeWith(SubjectController::InAppPurchasedEvent().Subscribe([this](int) {
    if (!gameObject()->activeInHierarchy()) return;
    TovanExtensions::Timer(
        0.5f, [this] { CheckShowOfferButtonAndInStock(); }, *this);
  }),
                            *this);
  // A catcher that was assigned beforehand is kept. Until one is set, TurnGraphicRaycast does
  // nothing.
  if (!graphicRaycaster) graphicRaycaster = GetComponent<engine::ui::GraphicRaycaster>();
}

void BaseScreen::CheckShowOfferButtonAndInStock() {
  for (const auto& button : offerButtons) {
    if (button) button->CheckActive();
  }
  for (const auto& view : checkInStocks) {
    if (view) view->CheckActiveIfInStock();
  }
}

void BaseScreen::OnShowHandler() {
  TurnGraphicRaycast(true);
  ++_showTimes;
  TovanExtensions::OnChanged(onActives, true);
  for (const auto& checker : checkers) {
    if (checker) checker->Check();
  }
  // Comes before the offer, stock and badge refreshes below, so they run after any change of day
  // has been handled.
  DailyData().CheckNewDay();
  for (const auto& anim : anims) {
    if (anim) anim->Animator_In();
  }
  // Takes the popup-display parts back from the state OnPopupShow put them in.
  OnPopupHideShow(false, popupAnimsShowInstant);
  CheckShowOfferButtonAndInStock();
  SubjectController::UpdateUserProperty().OnNext(true);
  for (const auto& dependency : dependencies) {
    if (dependency) dependency->OnShow();
  }
  // A time scale changed before this show does not carry over into the screen.
  engine::Time::SetTimeScale(1.0f);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
  if (tovan::ScreenRoot* root = ScreenRoot()) root->ApplyCanvasScaler(_canvasScalerByResolution.Get());
  // Picked only after the toggles, checkers, add-ons and time scale are settled, so whatever opens
  // finds the screen in its shown state.
  if (IsInitialized()) ShowSomeThing();
  LogScreen();
  if (tovan::ScreenRoot* root = ScreenRoot()) root->CheckLogScreen();
  // Drops a popup that no pick has used, as happens while start-up is not over; otherwise it would
  // come up at a later show it was not meant for.
  _preShowPopup = nullptr;
}

void BaseScreen::OnHideHandler() {
  TovanExtensions::OnChanged(onActives, false);
  _preShowPopup = nullptr;
}

void BaseScreen::OnPopupHideShow(bool popupShow, bool instant) {
  for (const auto& anim : popupDisplayAnims) {
    if (!anim) continue;
    if (popupShow) {
      instant ? anim->SetAtIn(false) : anim->Animator_In();
    } else {
      instant ? anim->ResetAnim() : anim->Animator_Out();
    }
  }
}

void BaseScreen::InvokeActionBeforeShow() {
  for (const auto& action : beforeShowActions) {
    if (action) action->StartAction();
  }
}

// Tries the sources in a fixed order and stops at the first that has something: the pre-show
// popup, the navigation dialog, the popups of checkShowPopups, then the quests. If two listed
// popups are ready, only the earlier one shows, and the other waits for a later pick.
bool BaseScreen::GetSomeThingShow() {
  PopupManager* popups = Popups();
  if (BasePopup* preShow = _preShowPopup.Get()) {
    // Cleared before the popup is shown, so a pick started during that show cannot take the same
    // popup again.
    _preShowPopup = nullptr;
    if (popups) popups->ShowPopup(preShow, 0, WhenPopupClose::Close, std::nullopt);
    return true;
  }
  IGameFlow* controller = IGameFlow::Current();
  if (controller && controller->CheckShowNavigationDialog()) return true;
  for (InScreenPopupEnum popupEnum : checkShowPopups) {
    BasePopup* popup = popups ? popups->GetPopup(popupEnum) : nullptr;
    if (popup && popup->IsReadyToShow()) {
      popup->Show();
      return true;
    }
  }
  for (const auto& quest : checkQuest) {
    if (!quest) continue;
    // The status is refreshed before ReadyToTake is asked, so the answer does not rest on an older
    // state.
    quest->UpdateStatus();
    if (!quest->ReadyToTake()) continue;
    // The callback can run after this loop has ended, so it holds its own Ref instead of the
    // loop's reference and tests it again before claiming.
    engine::Ref<ClaimableQuestView> ready = quest;
    TovanExtensions::ExecuteAfterInterstitialClosed(
        [ready] {
          if (ready) ready->GetReward();
        },
        0.1f, *this);
    // True here means the claim has been scheduled, not that the reward has been taken.
    return true;
  }
  return false;
}

void BaseScreen::Show(bool transition) {
  if (tovan::ScreenRoot* root = ScreenRoot()) root->Show(this, transition);
}

void BaseScreen::SetPreShowPopup(InScreenPopupEnum popupEnum) {
  PopupManager* popups = Popups();
  // A value that resolves to no popup stores null, which also cancels an earlier request.
  _preShowPopup = popups ? popups->GetPopup(popupEnum) : nullptr;
}

void BaseScreen::SetPreShowPopup(const std::string& popupName) {
  PopupManager* popups = Popups();
  _preShowPopup = popups ? popups->GetPopup(popupName) : nullptr;
}

void BaseScreen::TurnGraphicRaycast(bool isOn) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(isOn);
}

void BaseScreen::LogScreen() {
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  if (!analytics) return;
  std::vector<LogParameter> parameters{LogParameter(std::string("flow_seq "), std::string("6")),
                                       LogParameter(std::string("ad_placement "), ScreenName())};
  // The span returned below owns no data and may view either vector, so both must stay alive until
  // LogEvent has been called.
  std::vector<LogParameter> rewritten;
  std::span<const LogParameter> sent = analytics->GetAdmobParameter(10, parameters, AdTypeLog::interstitial, rewritten);
  // Not queued: a screen shown before analytics is ready is simply not counted.
  if (analytics->Initialized() && FireBaseController::Available()) analytics->LogEvent("admob_show_screen", sent);
}

// The fallback is worked out at each call and not written back, so screenName stays empty.
std::string BaseScreen::ScreenName() const { return screenName.empty() ? LowerTypeName(GetType()) : screenName; }

}  // namespace tovan
