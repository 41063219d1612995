// BasePopup: show and close handlers, the animated open and close, the close button and the ad-flow events.
#include "ui/popups/BasePopup.h"

#include <utility>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BaseChecker.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelLogs.h"
#include "ui/buttons/BaseAdsRewardButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/screens/ScreenRoot.h"
#include "ui/screens/ViewName.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

void BasePopup::SetManager(PopupManager* manager) { _manager = manager; }
namespace {

void SwitchBanner(bool toNative) {
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) ads->SwitchBanner(toNative);
}

// Calls the phase on every animator right away and gathers the returned streams for the caller to
// wait on. Empty references are skipped, so the result can be shorter than the input.
std::vector<rx::Observable<rx::Unit>> Phases(const std::vector<engine::Ref<BaseRxAnimator>>& animators,
                                             rx::Observable<rx::Unit> (BaseRxAnimator::*phase)()) {
  std::vector<rx::Observable<rx::Unit>> phases;
  for (const auto& animator : animators) {
    if (animator) phases.push_back((animator.Get()->*phase)());
  }
  return phases;
}

}  // namespace

// ---- Registration --------------------------------------------------------------------------------------------------

void BasePopup::Register() {
  BaseFrameworkView::Register();
  for (const auto& animator : animators) {
    if (animator) animator->CheckRegister();
  }
  if (close) {
    // The listener holds a reference it can test, not a raw this, so a click that arrives after
    // the popup is gone does nothing.
    engine::Ref<BasePopup> self(this);
    // A second tap while the close runs would start it over (the out animation, the close handler) or run a
    // take-over of the close button again.
    close->onClick().AddListener([self] {
      if (self && !self->IsClosing()) self->HandlerCloseClick();
    });
  }
  for (const auto& dependency : dependencies) {
    if (dependency) dependency->SetParent(this);
  }
  for (const auto& animator : unWaitAnimators) {
    if (animator) animator->CheckRegister();
  }
  // A raycaster assigned beforehand is kept; the component lookup only fills an empty reference.
  if (!graphicRaycaster) graphicRaycaster = GetComponent<engine::ui::GraphicRaycaster>();
}

void BasePopup::OnDisable() {
  // After a normal close the time has already been given back in CloseHandler, and this second
  // call returns at once.
  RestoreTime();
  BaseFrameworkView::OnDisable();
}

// ---- Show ----------------------------------------------------------------------------------------------------------

void BasePopup::Show() {
  if (PopupManager* manager = Manager()) manager->ShowPopup(this, 0, WhenPopupClose::Close, std::nullopt);
  if (tovan::ScreenRoot* root = ScreenRoot()) root->CheckLogScreen();
  TurnGraphicRaycast(true);
}

void BasePopup::SetParameter(const std::optional<CustomParameter>& parameter) {
  if (!parameter) return;
  TovanExtensions::OnChanged(bindParameter0, parameter->intValue);
  TovanExtensions::OnChanged(bindParameter1, parameter->intValue2);
  TovanExtensions::OnChanged(bindParameter2, parameter->intValue3);
}

void BasePopup::OnShowHandler(WhenPopupClose whenPopupClosed) {
  // Registration gives each dependency its parent popup, which has to be in place before OnShow
  // runs below.
  CheckRegister();
  // Under a running pause the popup neither touches the time scale nor sets _stoppedTime, so its
  // close will not end a stop it did not make.
  if (_level == 0 && stopTime.value && !BaseView::Pause().Value()) {
    engine::Time::SetTimeScale(0.0f);
    _stoppedTime = true;
  }
  _onClose = nullptr;
  _whenClose = whenPopupClosed;
  for (const auto& dependency : dependencies) {
    if (!dependency) continue;
    dependency->CheckRegister();
    dependency->OnShow();
  }
  TovanExtensions::OnChanged(activeOnShow, true);
  for (const auto& checker : checkers) {
    if (checker) checker->Check();
  }
  SwitchBanner(nativeAds);
  LogAdsFlow("admob_enter_scene", "7");
  SubjectController::OnPopupShowed().OnNext(engine::Ref<BasePopup>(this));
  // Pairs the events: CloseHandler sends OnPopupClosed only while this is set, then clears it, so
  // running it twice after one show sends the event once.
  _onShowed = true;
}

rx::Observable<rx::Unit> BasePopup::ObservableAnim_In(PopupManagerLevel& level) {
  CheckRegister();
  TovanExtensions::OnChanged(level.toggles, true);
  // From here to the end of the unWaitAnimators loop everything happens during the call itself;
  // only AfterIn is put off until the waited animators have finished.
  gameObject()->SetActive(true);
  for (const auto& animator : animators) {
    if (animator) animator->ResetAnim();
  }
  for (const auto& animator : unWaitAnimators) {
    if (animator) animator->Animator_In();
  }
  std::vector<rx::Observable<rx::Unit>> phases = Phases(animators, &BaseRxAnimator::IO_AnimatorIn);
  engine::Ref<BasePopup> self(this);
  return rx::WhenAll(std::move(phases)).ContinueWith([self](const rx::Unit&) {
    return rx::FromCoroutine([self]() -> engine::Routine {
      if (!self) co_return;
      // The level is looked up again because the animation outlasts this call and the popup may
      // have been placed on another level meanwhile. Without a level AfterIn is skipped.
      PopupManagerLevel* now = self->CurrentLevel();
      if (now) co_await self->AfterIn(*now);
    });
  });
}

engine::Routine BasePopup::AfterIn(PopupManagerLevel& /*level*/) { co_return; }

// ---- Close ---------------------------------------------------------------------------------------------------------

rx::Observable<rx::Unit> BasePopup::ObservableAnim_Out(PopupManagerLevel& level, bool closeUIblock) {
  std::vector<rx::Observable<rx::Unit>> phases = Phases(OutAnimators(), &BaseRxAnimator::IO_AnimatorOut);
  engine::Ref<BasePopup> self(this);
  engine::Ref<PopupManager> manager(Manager());
  // The level is remembered by index, since the reference may not be valid when the animation
  // ends. Without a manager the index is -1 and the final step finds no level.
  int levelIndex = manager ? manager->IndexOf(level) : -1;
  // Compared again when the animation ends. A close begun at placement 3 that finds 4 knows that
  // the popup was shown again and skips AfterOut, so the new showing is not deactivated.
  const int placement = _placements;
  _closing = true;
  return rx::WhenAll(std::move(phases))
      .Select([self, manager, levelIndex, closeUIblock, placement](const rx::Unit& unit) {
        PopupManagerLevel* now = manager ? manager->Level(levelIndex) : nullptr;
        if (!self || !now) return unit;
        if (self->_placements != placement) {
          // Shown again while it was leaving: it stays shown, only not on a level it has since left.
          if (levelIndex != self->Level()) self->LeaveLevel(*now, closeUIblock);
          return unit;
        }
        // Cleared only when no new placement came in between. Otherwise OnPlaced has already reset
        // the flag, and it may by now belong to a newer close.
        self->_closing = false;
        self->AfterOut(*now, closeUIblock);
        return unit;
      });
}

void BasePopup::LeaveLevel(PopupManagerLevel& level, bool closeUIblock) {
  if (closeUIblock) TovanExtensions::OnChanged(level.toggles, false);
  // Another popup may have taken over the level by now, for instance one reopened by CloseHandler;
  // clearing without this test would drop that one.
  if (level.CurrentPopup() == this) {
    level.SetCurrentPopup(nullptr);
    if (tovan::ScreenRoot* root = ScreenRoot()) root->CheckLogScreen();
  }
  // Comes last so that the manager checks after this popup has been taken off the level.
  if (PopupManager* manager = Manager()) manager->CheckAnyPopupShow();
}

void BasePopup::AfterOut(PopupManagerLevel& level, bool closeUIblock) {
  // Runs while the popup is still active and may still be the level's current one. What it reopens
  // can take the level before LeaveLevel looks at it.
  CloseHandler();
  LeaveLevel(level, closeUIblock);
  PopupManager* manager = Manager();
  gameObject()->SetActive(false);
  if (nativeAds) {
    SwitchBanner(true);
    SwitchBanner(false);
  } else {
    // LeaveLevel has run, so this asks for whichever popup is on top now; the banner stays native
    // only if that popup wants it.
    BasePopup* top = manager ? manager->GetCurrentPopup() : nullptr;
    SwitchBanner(top && top->nativeAds);
  }
}

void BasePopup::RestoreTime() {
  if (!_stoppedTime) return;
  // Cleared before the manager is asked, so StoppedTime() of this popup already reports false
  // during that check.
  _stoppedTime = false;
  // A time-stopping popup that replaced this one holds the stop on; a game paused meanwhile keeps its time scale.
  PopupManager* manager = Manager();
  if (manager && manager->AnyPopupStoppedTime()) return;
  if (!BaseView::Pause().Value()) engine::Time::SetTimeScale(1.0f);
}

void BasePopup::CloseHandler() {
  RestoreTime();
  TovanExtensions::Release(transform(), true);
  switch (_whenClose) {
    case WhenPopupClose::Close:
      break;
    case WhenPopupClose::OpenLastPopup:
      if (PopupManager* manager = Manager()) manager->ReopenLastPopup();
      break;
    case WhenPopupClose::OpenLastDialog:
      if (tovan::ScreenRoot* root = ScreenRoot()) root->ReopenLastDialog();
      break;
    default:
      // Throwing here skips the close action and OnPopupClosed, so a new WhenPopupClose value
      // needs its own case above.
      throw std::out_of_range("whenClose: " + std::to_string(static_cast<int>(_whenClose)));
  }
  if (_onClose) {
    // The action is moved out before it is scheduled, so it runs for one close only. A show in the
    // meantime clears _onClose but does not cancel the action already handed over.
    TovanExtensions::ExecuteInNextFrame(std::exchange(_onClose, nullptr), *this);
  }
  if (_onShowed) {
    _onShowed = false;
    SubjectController::OnPopupClosed().OnNext(engine::Ref<BasePopup>(this));
  }
}

void BasePopup::HandlerCloseClick() {
  PopupManager* manager = Manager();
  if (_whenClose == WhenPopupClose::OpenLastPopup) {
    // The mode falls back to Close so that the later CloseHandler does not reopen the last popup a
    // second time. This branch itself starts no close.
    _whenClose = WhenPopupClose::Close;
    if (manager) manager->ReopenLastPopup();
    return;
  }
  tovan::ScreenRoot* root = ScreenRoot();
  if (root && root->isPlayScreen && resumeIfPlayScreen) {
    // Only the event is sent from here; closing the popup is left to whoever handles Resume.
    SubjectController::OnNext(GameActionEvent::Resume);
    return;
  }
  if (manager) Disposer().Add(manager->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {}));
}

void BasePopup::Close() { Close(nullptr); }

void BasePopup::Close(std::function<void()> afterClose) {
  if (PopupManager* manager = Manager()) {
    rx::Observable<rx::Unit> closing = manager->CloseCurrentPopupAsObservable();
    // The action sits in the completion callback, not in the value callback, so it waits for the
    // close to complete. The subscription is held by this popup's disposer.
    Disposer().Add(closing.Subscribe([](const rx::Unit&) {}, nullptr,
                                     [afterClose = std::move(afterClose)] {
                                       if (afterClose) afterClose();
                                     }));
  }
  // Posted as soon as the close has been requested, without waiting for its animation, and also
  // when there is no manager.
  LogAdsFlow("admob_cancel_watch", "9");
  if (dynamic_cast<PopupRateUs*>(this)) {
    Vorel::VorelLogShowRate record;
    record.open_by = Vorel::ShowRateOpenBy::user;
    record.action = Vorel::ShowRateAction::close;
    record.Post(false);
  }
}

// ---- Queries -------------------------------------------------------------------------------------------------------

bool BasePopup::IsReadyToShow() const {
  // One ready dependency is enough, and those after it are not asked.
  for (const auto& dependency : dependencies) {
    if (dependency && dependency->ReadyToShow()) return true;
  }
  return false;
}

void BasePopup::TurnGraphicRaycast(bool isOn) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(isOn);
}

void BasePopup::Deactivate() { gameObject()->SetActive(false); }

std::string BasePopup::PopupName() const { return popupName.empty() ? LowerTypeName(GetType()) : popupName; }

PopupManagerLevel* BasePopup::CurrentLevel() const {
  PopupManager* manager = Manager();
  return manager ? manager->Level(_level) : nullptr;
}

void BasePopup::LogAdsFlow(const char* eventName, const char* flowSeq) {
  if (!log || !adsToLog) return;
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  if (!analytics) return;
  // The trailing spaces are part of the parameter names handed on; trimming them would change the
  // keys.
  std::vector<LogParameter> parameters{LogParameter(std::string("flow_seq "), std::string(flowSeq)),
                                       LogParameter(std::string("ad_placement "), adsToLog->GetPlacementName())};
  std::vector<LogParameter> rewritten;
  analytics->LogEvent(eventName, analytics->GetAdmobParameter(10, parameters, AdTypeLog::interstitial, rewritten));
}

// Out of line: the manager's type is complete here.

}  // namespace tovan
