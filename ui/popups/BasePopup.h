// BasePopup: the base of every popup: what it does when the popup manager shows it, animates it in or out and closes
// it, and what the close leads to. A popup may stop game time while it is on the lowest level, switch the banner to
// its native form, post the ad-flow events of an ad button it carries and tell its add-ons that it is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/grid/CustomParameter.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace engine::ui {
class Button;
class GraphicRaycaster;
}  // namespace engine::ui

namespace tovan {

class BaseAdsRewardButton;
class BaseChecker;
class BasePopup;
class LocationManager;
class BaseRxAnimator;
class IndexBindingScript;
class PopupManager;
struct PopupManagerLevel;
class ToggleScript;

/// An add-on of a popup, told on every show; it may also ask for its popup to be shown now.
class BasePopupDependency : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BasePopupDependency, BaseFrameworkView)

  BasePopup* ParentPopup() const { return _parentPopup.Get(); }
  void SetParent(BasePopup* popup) { _parentPopup = popup; }

  /// The popup should be shown now; false in the base.
  virtual bool ReadyToShow() { return false; }
  /// Run on every show of the popup.
  virtual void OnShow() = 0;

 private:
  engine::Ref<BasePopup> _parentPopup;
};

class BasePopup : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BasePopup, BaseFrameworkView)

  /// Editor aid without effect.
  int testShow = 0;
  /// On the play screen the close button resumes the game instead of closing.
  bool resumeIfPlayScreen = true;
  /// While shown, the banner takes its native form.
  bool nativeAds = false;
  engine::Ref<engine::ui::Button> close;
  bool hasTopBar = false;
  /// The rewarded-ad button whose placement the ad-flow events name.
  engine::Ref<BaseAdsRewardButton> adsToLog;
  /// Post the ad-flow events.
  bool log = false;
  /// Played In on show and Out on close; a change waits for all of them.
  std::vector<engine::Ref<BaseRxAnimator>> animators;
  /// Played In on show without being waited for.
  std::vector<engine::Ref<BaseRxAnimator>> unWaitAnimators;
  std::vector<engine::Ref<ToggleScript>> activeOnShow;
  std::vector<engine::Ref<BaseChecker>> checkers;
  std::vector<engine::Ref<BasePopupDependency>> dependencies;
  /// value: stop game time while shown on level 0; value2 is not read.
  BoolBool stopTime{false, false};
  /// Never the name of the screen-view record.
  bool skipLog = false;
  engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
  /// The popup's named fly-to anchors, preferred over the screen's while the popup is on top.
  engine::Ref<LocationManager> locationManager;
  /// The analytics name; empty means the class name in lower case.
  std::string popupName;
  /// The music pauses while the popup is in the manager's showing list.
  bool pauseMusic = false;
  /// Receive the show parameter's three ints.
  std::vector<engine::Ref<IndexBindingScript>> bindParameter0;
  std::vector<engine::Ref<IndexBindingScript>> bindParameter1;
  std::vector<engine::Ref<IndexBindingScript>> bindParameter2;

  /// Asks the manager to show this popup on level 0, closing with Close, then re-checks the screen-view name and
  /// turns the input catcher on.
  void Show();
  /// Closes the topmost popup (normally this one), then posts the ad-flow cancel event and, for a rate popup, the
  /// show-rate close record.
  void Close();
  /// The same; `afterClose` runs once the close has completed.
  void Close(std::function<void()> afterClose);
  /// The one-shot action of the next close; every show clears it, so set it after the show.
  void SetActionWhenClose(std::function<void()> onClose) { _onClose = std::move(onClose); }
  /// Some dependency wants the popup shown now.
  bool IsReadyToShow() const;
  /// The popup is on display.
  bool IsShowing() const { return gameObject()->activeSelf(); }
  /// The first dependency whose class is exactly T.
  template <class T>
  T* ResolveDependency() const {
    for (const auto& dependency : dependencies) {
      if (dependency && dependency->GetType() == engine::Type::Of<T>()) return static_cast<T*>(dependency.Get());
    }
    return nullptr;
  }
  void TurnGraphicRaycast(bool isOn);
  void Deactivate();
  bool HasTopBar() const { return hasTopBar; }
  std::string PopupName() const;
  bool SkipLog() const { return skipLog; }
  bool PauseMusic() const { return pauseMusic; }
  /// The level the popup was last placed on.
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  WhenPopupClose WhenClose() const { return _whenClose; }
  /// An animated close has begun and neither ended nor been overtaken by a new placement.
  bool IsClosing() const { return _closing; }
  /// The manager placed the popup again: a close still running leaves it shown.
  void OnPlaced() {
    ++_placements;
    _closing = false;
  }
  /// This popup set the time scale to 0 and has not given it back yet.
  bool StoppedTime() const { return _stoppedTime; }
  /// The manager that registered the popup.
  PopupManager* Manager() const { return _manager.Get(); }
  void SetManager(PopupManager* manager);

  /// Pushes the parameter's ints into bindParameter0..2; nothing without a parameter.
  virtual void SetParameter(const std::optional<CustomParameter>& parameter);
  /// The close button: reopen the last popup, resume the game on the play screen, or close the topmost popup.
  virtual void HandlerCloseClick();
  /// Run by the manager before placing the popup: time stop, close mode, add-ons, toggles, banner, ad-flow event,
  /// OnPopupShowed.
  virtual void OnShowHandler(WhenPopupClose whenPopupClosed);
  /// Time back, detach, what the close leads to, the close action, OnPopupClosed.
  virtual void CloseHandler();
  /// Shows the level's blocker, activates and resets the popup now; the result plays the animators In, then AfterIn.
  virtual rx::Observable<rx::Unit> ObservableAnim_In(PopupManagerLevel& level);
  /// After the In animations; nothing in the base.
  virtual engine::Routine AfterIn(PopupManagerLevel& level);
  /// The result plays the animators Out, then AfterOut.
  virtual rx::Observable<rx::Unit> ObservableAnim_Out(PopupManagerLevel& level, bool closeUIblock);
  /// Close handler, blocker, the level's current popup, AnyPopupShow, deactivation and the banner.
  virtual void AfterOut(PopupManagerLevel& level, bool closeUIblock);
  /// What the close animation plays out: the popup's own animators here.
  virtual std::vector<engine::Ref<BaseRxAnimator>> OutAnimators() const { return animators; }

  /// Gives the time scale back (to 1, unless the game is paused or another popup still holds a stop) when this
  /// popup stopped it; idempotent.
  void RestoreTime();

 protected:
  void Register() override;
  /// A popup hidden any other way (a screen change hides popups at once) gives the time scale back.
  void OnDisable() override;

 private:
  /// "admob_enter_scene" / "admob_cancel_watch" with "flow_seq " and "ad_placement ", when `log` and adsToLog.
  void LogAdsFlow(const char* eventName, const char* flowSeq);
  /// The level the popup stands on now, for deferred steps that outlive a call.
  PopupManagerLevel* CurrentLevel() const;
  /// The popup leaves `level`: its blocker when asked, its current popup when still this one.
  void LeaveLevel(PopupManagerLevel& level, bool closeUIblock);

  int _level = 0;
  /// Counts placements, so that a close knows whether a show came after it began.
  int _placements = 0;
  bool _closing = false;
  WhenPopupClose _whenClose = WhenPopupClose::Close;
  bool _onShowed = false;
  bool _stoppedTime = false;
  std::function<void()> _onClose;
  engine::Ref<PopupManager> _manager;
};

}  // namespace tovan
