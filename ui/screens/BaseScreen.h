// BaseScreen: what every full-canvas screen does when the screen root shows or hides it: input catcher on, animators
// in, toggles, checkers and add-ons told, time back to 1, badges refreshed, analytics posted, and, once start-up is
// over, one thing picked to show over it (a popup asked for beforehand, a popup whose add-ons say it is ready).
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "ui/popups/InScreenPopupEnum.h"
#include "ui/screens/BaseScreenDependency.h"

namespace engine::ui {
class GraphicRaycaster;
}

namespace tovan {

class BaseActionScript;
class BaseChecker;
class BasePopup;
class BaseRxAnimator;
class CanvasScalerByResolution;
class ClaimableQuestView;
class IInStockCheck;
class IOfferButton;
class LocationManager;
class ToggleScript;

class BaseScreen : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseScreen, BaseFrameworkView)

  /// The input catcher; the screen's own when unset at kernel load.
  engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
  /// Played In on every show.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// The screen's named fly-to anchors.
  engine::Ref<LocationManager> locationManager;
  /// The parts that react to a popup over the screen: In for a popup shown, Out when the screen shows.
  std::vector<engine::Ref<BaseRxAnimator>> popupDisplayAnims;
  /// Jump the popup-display animators to their end state instead of animating.
  bool popupAnimsShowInstant = false;
  /// Offer buttons re-checked on show and on offer or purchase events.
  std::vector<engine::Ref<IOfferButton>> offerButtons;
  /// Shop item views re-checked for stock on the same occasions.
  std::vector<engine::Ref<IInStockCheck>> checkInStocks;
  std::vector<engine::Ref<BaseScreenDependency>> dependencies;
  /// True on show, false on hide.
  std::vector<engine::Ref<ToggleScript>> onActives;
  std::vector<engine::Ref<BaseChecker>> checkers;
  /// Started just before the screen is activated.
  std::vector<engine::Ref<BaseActionScript>> beforeShowActions;
  /// Popups offered, in order, when the screen picks something to show.
  std::vector<InScreenPopupEnum> checkShowPopups;
  /// Quest views whose finished reward is claimed when nothing else shows.
  std::vector<engine::Ref<ClaimableQuestView>> checkQuest;
  /// The analytics name; empty means the class name in lower case.
  std::string screenName;
  /// The screen wants the top bar.
  bool topBar = false;

  /// Start-up is over: screens shown from now on pick something to show.
  static bool IsInitialized();
  static void SetIsInitialized(bool initialized);

  /// Run by the screen root after the screen is activated.
  virtual void OnShowHandler();
  /// onActives false; the pre-show popup is forgotten.
  virtual void OnHideHandler();
  void ShowSomeThing() { GetSomeThingShow(); }
  /// Shows one thing over the screen; whether something was shown or started.
  virtual bool GetSomeThingShow();
  /// Plays the popup-display animators for a popup shown over the screen.
  virtual void OnPopupShow() { OnPopupHideShow(true, popupAnimsShowInstant); }
  /// Starts every before-show action.
  virtual void InvokeActionBeforeShow();

  /// Asks the screen root to show this screen.
  void Show(bool transition);
  /// The popup the manager resolves for the value (or class name) is shown first at the next pick.
  void SetPreShowPopup(InScreenPopupEnum popupEnum);
  void SetPreShowPopup(const std::string& popupName);
  BasePopup* PreShowPopup() const { return _preShowPopup.Get(); }
  void TurnGraphicRaycast(bool isOn);
  /// CheckActive on every offer button, then the stock check of every stock view.
  void CheckShowOfferButtonAndInStock();
  LocationManager* GetLocationManager() const { return locationManager.Get(); }
  /// "admob_show_screen" with "flow_seq " 6 and "ad_placement " the screen name, when analytics is initialised.
  void LogScreen();
  /// The first dependency whose class strictly derives from T (one exactly of class T is not returned).
  template <class T>
  T* ResolveDependency() const {
    for (const auto& dependency : dependencies) {
      if (dependency && dependency->GetType().IsSubclassOf(engine::Type::Of<T>())) {
        return static_cast<T*>(dependency.Get());
      }
    }
    return nullptr;
  }
  std::string ScreenName() const;
  bool TopBar() const { return topBar; }
  /// Shows in this run.
  int ShowTimes() const { return _showTimes; }

 protected:
  /// Registered, then hidden in its state.
  void Register() override;
  /// Re-checks the offer buttons and stock views when shown, and from then on at every offer announcement and,
  /// half a second later, every store purchase, while shown; takes its own input catcher when none is set.
  void OnKernelLoaded() override;
  /// For each popup-display animator: In (or set at in) for a popup shown, else Out (or reset).
  void OnPopupHideShow(bool popupShow, bool instant);

 private:
  int _showTimes = 0;
  engine::Ref<BasePopup> _preShowPopup;
  /// The screen's own canvas-scaler adjuster, taken at registration; may be absent.
  engine::Ref<CanvasScalerByResolution> _canvasScalerByResolution;
};

}  // namespace tovan
