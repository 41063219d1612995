// ScreenRoot: the top of the user interface: the canvas, the one active screen, the popup manager, the dialog host
// and the loading screen. It switches screens at once or behind a full-screen transition, resolves screens by key,
// type or class name, keeps the canvas size, decides whether the top bar shows, posts the screen-view record when the
// topmost screen or popup changes and routes reward requests to a quiet claim, a dialog or a reward popup.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/grid/LazySequence.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/KernelScreenRoot.h"
#include "platform/core/Type.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"
#include "services/rewards/ShowRewardInput.h"
#include "widgets/screen/IScreenSpace.h"
#include "widgets/screen/LocationEnum.h"
#include "widgets/screen/ScreenEnum.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
class CanvasScaler;
class EventSystem;
class RectTransform;
}  // namespace engine::ui

namespace tovan {

struct AssetLoadingAction;
class BasePopup;
class BaseRxAnimator;
class BaseScreen;
class CanvasScalerByResolution;
class DialogController;
class LoadingScreen;
class LocationManager;
class PlayScreen;
class PopMessageParent;
class PopupManager;
class RewardPopup;
class ToggleScript;
class TutorialFocus;

class ScreenRoot : public KernelScreenRoot, public IScreenSpace {
 public:
  TOVAN_TYPE(ScreenRoot, KernelScreenRoot)

  /// Installs the lookup by which the widgets, animators and bindings find the scene's screen root (IScreenSpace),
  /// and the canvas parts of ScenePositions, by which the helpers below the screens reach the canvas.
  ScreenRoot();

  /// The interface's canvas; the size of its rectangle is the canvas size.
  engine::Ref<engine::ui::Canvas> canvas;
  /// The camera whose viewport maps world points onto the canvas.
  engine::Ref<engine::Camera> playerCam;
  /// The scaler that the screens' own aspect adjusters set.
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;
  engine::Ref<tovan::LoadingScreen> loadingScreen;
  engine::Ref<tovan::PlayScreen> playScreen;
  engine::Ref<tovan::PopupManager> popupManager;
  engine::Ref<tovan::DialogController> dialogController;
  /// The button-focus tutorial; its focus is cleared at start.
  engine::Ref<TutorialFocus> tutorialController;
  /// The holder of transient text messages; optional.
  engine::Ref<PopMessageParent> popMessageParent;
  /// Every screen of the scene; entries may be empty.
  std::vector<engine::Ref<BaseScreen>> screens;
  /// Shown by ShowStartScreen.
  engine::Ref<BaseScreen> startScreen;
  /// The full-screen cover: In before a covered screen change, Out after it.
  engine::Ref<BaseRxAnimator> screenTransition;
  /// Told whether the top bar shows.
  std::vector<engine::Ref<ToggleScript>> topBar;
  /// Disabling it blocks all interface input.
  engine::Ref<engine::ui::EventSystem> eventSystem;
  /// The active screen is a play screen.
  bool isPlayScreen = false;
  /// Destroy the loading screen once loading has finished.
  bool deleteLoadingScreen = false;

  /// The loading flow has finished.
  static bool FinishLoading();
  static void SetFinishLoading(bool finished);
  /// An intro scene's loading flow runs: the main scene's root neither shows nor starts its loading screen.
  static bool LoadFromIntroScene();
  static void SetLoadFromIntroScene(bool fromIntro);

  /// Called once by the application root during its creation.
  void Setup() override;
  bool FocusInterstitialValid() const override;
  /// The popup manager's offer popup, or none.
  const OfferShelf* Offers() const override;
  /// Stores the screen under its run-time type, replacing an earlier screen of that type.
  void Register(BaseScreen* screen);

  engine::Vector2 CanvasSize() const { return _canvasSize; }
  /// Applies the canvas object's own aspect adjuster, when it has one.
  void SetDefaultScaler();
  /// A screen's adjuster sets `canvasScaler`; without one the canvas's own applies.
  void ApplyCanvasScaler(CanvasScalerByResolution* inject);
  BaseScreen* CurrentScreen() const { return _currentScreen.Get(); }
  BaseRxAnimator* ScreenTransition() const { return screenTransition.Get(); }
  /// A covered change, or the loading screen's closing transition, is running.
  bool IsInTransition() const { return _isInTransition; }
  void SetIsInTransition(bool inTransition) { _isInTransition = inTransition; }
  /// Reads the canvas rectangle's size.
  void UpdateSize() override;
  /// UpdateSize, then writes the size to the log.
  void ShowCanvasSize();

  // ---- Resolving screens ----

  template <class T>
  T* Resolve() const {
    auto found = _dict.find(&engine::Type::Of<T>());
    return found == _dict.end() ? nullptr : static_cast<T*>(found->second.Get());
  }
  /// The game controller's screen for the key first; ByName and numbers outside the table are a std::out_of_range.
  BaseScreen* Resolve(ScreenEnum screenEnum) const;
  /// The registered screen whose class name is `screenName`.
  BaseScreen* Resolve(std::string_view screenName) const;

  // ---- Showing screens ----

  template <class T>
  T* Show(bool transition) {
    return static_cast<T*>(Show(static_cast<BaseScreen*>(Resolve<T>()), transition));
  }
  /// Banner back to normal, saving allowed again, then the covered or the instant change. A show asked while a
  /// covered change has not switched yet waits for that switch and then happens at once, under the same cover.
  BaseScreen* Show(BaseScreen* screen, bool transition);
  BaseScreen* ShowScreen(ScreenEnum key, bool transition) { return Show(Resolve(key), transition); }
  BaseScreen* ShowScreen(std::string_view screenName, bool transition) { return Show(Resolve(screenName), transition); }
  void ShowStartScreen();
  /// true: the transition's In; false: input back on, then its Out. Completes at once without a transition.
  rx::Observable<rx::Unit> Transition(bool inOrOut);
  /// All interface input on or off.
  void TurnRayCast(bool isOn);
  /// The input catcher of the current screen and of the topmost popup.
  void TurnGraphicRaycaster(bool isOn);

  // ---- Queries ----

  engine::Camera* PlayerCamera() const override { return playerCam.Get(); }
  engine::ui::CanvasScaler* RootCanvasScaler() const override { return canvasScaler.Get(); }
  bool AnyPopupOrDialogShow() const;
  /// The anchors of the highest popup level whose current popup has them, else the current screen's.
  LocationManager* GetLocationManager() const override;
  /// The anchors of each level's current popup that has them, highest level first, read as the sequence is walked;
  /// the screen's own are not among them.
  LazySequence<LocationManager*> GetCurrentLocationManagers() const;
  /// The anchor from GetLocationManager, else from the current screen's anchors; none without either.
  engine::ui::RectTransform* GetLocation(LocationEnum key) const override;
  void CheckTopBar();
  /// Posts the screen-view record when the topmost popup's (or else the screen's) name changed.
  void CheckLogScreen();
  /// The canvas-centred position of a world point.
  engine::Vector2 WorldObjectScreenPosition(engine::Vector3 worldPosition) const override;
  /// Coin gives none; another value is a std::out_of_range.
  engine::ui::RectTransform* GetPosition(ScreenPosition screenPosition) const override;
  /// Runs the timed actions over the loading screen's progress.
  void LoadingAssets(std::vector<std::shared_ptr<AssetLoadingAction>> actions);
  /// Shows the dialog host's last dialog again.
  void ReopenLastDialog();

  // ---- Rewards ----

  /// Shows and claims a reward request: quietly, in the currency or reward dialog, or in a reward popup; the
  /// player file holds the reward once on every path. A request for the reward popup while it shows another waits
  /// for that one's close. False when the request was refused (nothing to show it in, a price that cannot be paid):
  /// nothing of it is granted.
  bool ShowReward(const ShowRewardInput& input, std::function<void()> afterClaim);

 protected:
  using BaseFrameworkView::Register;
  /// The play screen registers; inactive dialog host or popup manager objects are reported.
  void Start() override;
  /// The hand-over to the game controller, now or once the loading screen reports loaded.
  void OnKernelLoaded() override;
  void LogCustom() override { BaseFrameworkView::LogCustom(); }

 private:
  void CheckLoadScreen();
  /// The start rule, the canvas size and the optional deletion of the loading screen.
  void OnFinishLoadingScreen();
  void ShowInstant(BaseScreen* screen);
  void ShowTransition(BaseScreen* screen);
  /// The switch of a covered change, made under the cover.
  void ScreenChange(BaseScreen* screen, BaseScreen* oldScreen);
  /// Activates the target (after its before-show actions) and hides every other screen; the instant change also
  /// places the target.
  void ActivateOnly(BaseScreen* screen, bool place);
  void Place(BaseScreen* screen);
  void CloseOverlays();
  void SetPlayScreen(BaseScreen* screen);
  /// The pre-save in a reward request's own step: what the trade has not yet put into the live record is written
  /// ahead into the player file, and saving is held; the write-ahead's ticket, none when nothing was written.
  std::optional<std::uint64_t> WriteRewardAhead(const std::shared_ptr<Trade>& trade);
  /// The dialog's claim settles the write-ahead `ahead` and ends the hold when the dialog closes.
  void HoldUntilDialogCloses(std::optional<std::uint64_t> ahead);
  /// The reward popup `display` now shows the request: written ahead now, or already in its own request's step
  /// (`ahead`); the saves are held until its turn ends.
  void HoldForRewardOnShow(const std::shared_ptr<Trade>& trade, engine::Ref<BasePopup> display,
                           std::optional<std::uint64_t> ahead);
  /// The request on display has claimed its reward into the live record, or its turn is over.
  void SettleRewardOnShow();
  /// Opens the reward popup for the request (the several-product one for a multi-trade when registered), its
  /// write-ahead `ahead` when it waited its turn; false, logged, when there is none.
  bool ShowRewardPopup(const ShowRewardInput& input, std::function<void()> afterClaim,
                       std::optional<std::uint64_t> ahead);
  /// No request is on display, and the popup manager takes a reward popup again (past its duplicate window).
  bool RewardPopupFree() const;
  /// The reward popup's turn ended (closed, or hidden by a screen change): its pre-save hold ends, and the next
  /// waiting request is scheduled.
  void EndRewardTurn();
  /// Calls ShowNextReward once the popup manager takes the popup again.
  void ScheduleNextReward();
  /// Shows the first waiting request the popup takes; without a popup to show them in, each is logged.
  void ShowNextReward();
  /// Pays and shows the trade in its dialog; false, logged, when the price cannot be paid (its write-ahead `ahead`
  /// is then settled).
  bool ShowRewardInDialog(const std::shared_ptr<Trade>& trade, const std::function<void()>& afterClaim,
                          std::optional<std::uint64_t> ahead);
  /// The dialog host's reward display for the trade's first product; the dialog grants the trade.
  void ShowRewardDialog(const std::shared_ptr<Trade>& trade);
  engine::Routine IeLoadingAssets(std::vector<std::shared_ptr<AssetLoadingAction>> actions);

  engine::Vector2 _canvasSize{};
  engine::Ref<BaseScreen> _currentScreen;
  std::unordered_map<const engine::Type*, engine::Ref<BaseScreen>> _dict;
  bool _isInTransition = false;
  /// A covered change has not switched screens yet.
  bool _switchPending = false;
  /// The last show asked while the switch was pending.
  std::optional<engine::Ref<BaseScreen>> _queuedShow;
  struct QueuedReward {
    ShowRewardInput input;
    std::function<void()> afterClaim;
    /// Written ahead in its own request's step.
    std::optional<std::uint64_t> ahead;
  };
  /// Reward popup requests that came while it showed another, first come first shown.
  std::deque<QueuedReward> _queuedRewards;
  /// The reward popup whose request is on display, and the subscription to its close.
  engine::Ref<RewardPopup> _rewardOnShow;
  rx::SerialDisposable _rewardClose;
  /// Unscaled time of the last reward popup show.
  std::optional<float> _rewardShownAt;
  /// The request on display was written ahead and holds the player's saves until its turn ends.
  bool _rewardHoldsSaves = false;
  /// The write-ahead of the request on display, until it claims or its turn ends.
  std::optional<std::uint64_t> _rewardAhead;
  std::string _lastScreenName;
};

}  // namespace tovan
