// ScreenRoot: set-up, the hand-over after loading, the screen changes, the screen-view record, the queries and the
// reward display.
#include "ui/screens/ScreenRoot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "animation/base/BaseRxAnimator.h"
#include "binding/scripts/ToggleScript.h"
#include "common/extensions/RectExtensions.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/model/Quantity.h"
#include "economy/rewards/PopupShowRewardBase.h"
#include "game/framework/BaseGameController.h"
#include "game/framework/TutorialController.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/TovanDataHelper.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogs.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/PopMessage.h"
#include "ui/layout/CanvasScalerByResolution.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LevelSelectScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/LocationManager.h"
#include "ui/screens/PlayScreen.h"

namespace tovan {
namespace {

/// Each level is read when the walk reaches it, so a popup closed meanwhile is left out.
Generator<LocationManager*> LocationManagersFromTop(engine::Ref<PopupManager> popups) {
  for (std::size_t above = popups ? popups->levels.size() : 0; above > 0 && popups; --above) {
    if (above > popups->levels.size()) continue;
    BasePopup* popup = popups->levels[above - 1].CurrentPopup();
    if (popup && popup->locationManager) co_yield popup->locationManager.Get();
  }
}

struct LoadingStatics {
  bool finishLoading = false;
  bool loadFromIntroScene = false;
};

LoadingStatics& Loading() {
  static LoadingStatics statics;
  static engine::StaticReset reset([] { statics = {}; });
  return statics;
}

void IgnoreUnit(const rx::Unit&) {}

void SaveRecords() {
  BaseFrameworkView::PlayerData().Save();
  BaseFrameworkView::DailyData().Save();
}

}  // namespace

bool ScreenRoot::FinishLoading() { return Loading().finishLoading; }
void ScreenRoot::SetFinishLoading(bool finished) { Loading().finishLoading = finished; }
bool ScreenRoot::LoadFromIntroScene() { return Loading().loadFromIntroScene; }
void ScreenRoot::SetLoadFromIntroScene(bool fromIntro) { Loading().loadFromIntroScene = fromIntro; }

// ---- Set-up --------------------------------------------------------------------------------------------------------

void ScreenRoot::Setup() {
  if (popupManager) popupManager->CheckRegister();
  if (dialogController) dialogController->CheckRegister();
  for (const auto& screen : screens) {
    if (!screen) continue;
    Register(screen.Get());
    TovanExtensions::Release(screen->transform(), true);
  }
  if (loadingScreen && !LoadFromIntroScene()) {
    Show(loadingScreen.Get(), false);
    loadingScreen->StartLoad(true);
  }
  if (popMessageParent) popMessageParent->Register();
  engine::Ref<ScreenRoot> self(this);
  Disposer().Add(SubjectController::MessageBroadcastingEvent().Subscribe([self](const BroadcastMessage& message) {
    if (!self) return;
    engine::Debug::Log(message.message, self.Get());
    if (self->popMessageParent) self->popMessageParent->Show(message.index, message.message);
  }));
  Disposer().Add(SubjectController::ProductSystemActionEvent()
                     .AsObservable()
                     .Where([](const ProductAction& action) { return action.index == 0; })
                     .Subscribe([self](const ProductAction&) {
                       if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) ads->EnableNoAds();
                       if (self && self->dialogController) {
                         self->dialogController->ShowMessage("Congratulations! no more ads displayed");
                       }
                     }));
}

void ScreenRoot::Register(BaseScreen* screen) {
  if (screen) _dict[&screen->GetType()] = screen;
}

void ScreenRoot::Start() {
  BaseFrameworkView::Start();
  if (playScreen) playScreen->CheckRegister();
  if (dialogController && !dialogController->gameObject()->activeSelf()) {
    engine::Debug::LogError("dialogController must be active", this);
  }
  if (popupManager && !popupManager->gameObject()->activeSelf()) {
    engine::Debug::LogError("popupManager must be active", this);
  }
  if (tutorialController) tutorialController->FocusButton(nullptr);
}

void ScreenRoot::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  CheckLoadScreen();
}

void ScreenRoot::CheckLoadScreen() {
  if (loadingScreen && !FinishLoading()) {
    engine::Ref<ScreenRoot> self(this);
    Disposer().Add(loadingScreen->OnLoaded().Subscribe([self](const bool&) {
      if (self) self->OnFinishLoadingScreen();
    }));
    return;
  }
  OnFinishLoadingScreen();
}

void ScreenRoot::OnFinishLoadingScreen() {
  if (tovan::BaseGameController* controller = BaseGameController()) controller->OnKernelLoadedAndFinishLoadingScreen();
  UpdateSize();
  if (!deleteLoadingScreen || !loadingScreen) return;
  engine::Ref<ScreenRoot> self(this);
  TovanExtensions::ExecuteInNextFrame(
      [self] {
        if (!self || !self->loadingScreen) return;
        for (auto& screen : self->screens) {
          if (screen == self->loadingScreen) screen = nullptr;
        }
        engine::Object::Destroy(self->loadingScreen->gameObject());
      },
      *this);
}

void ScreenRoot::UpdateSize() {
  engine::ui::RectTransform* rect = canvas ? canvas->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect) _canvasSize = {rect->rect().width, rect->rect().height};
}

void ScreenRoot::ShowCanvasSize() {
  UpdateSize();
  engine::Debug::Log(engine::Format("{0} {1}", _canvasSize.x, _canvasSize.y), this);
}

// ---- Resolving -----------------------------------------------------------------------------------------------------

BaseScreen* ScreenRoot::Resolve(ScreenEnum screenEnum) const {
  if (tovan::BaseGameController* controller = BaseGameController()) {
    if (BaseScreen* screen = controller->GetScreen(static_cast<int>(screenEnum))) return screen;
  }
  switch (screenEnum) {
    case ScreenEnum::Home:
      return Resolve<HomeScreen>();
    case ScreenEnum::Loading:
      return Resolve<LoadingScreen>();
    case ScreenEnum::PlayScreen:
      return Resolve<PlayScreen>();
    case ScreenEnum::LevelSelect:
      return Resolve<LevelSelectScreen>();
    case ScreenEnum::ShopScreen:
      return Resolve<ShopScreen>();
    default:
      // ByName has no screen of its own: callers resolve it by class name.
      throw std::out_of_range("screenEnum: " + std::to_string(static_cast<int>(screenEnum)) + " is out of range");
  }
}

BaseScreen* ScreenRoot::Resolve(std::string_view screenName) const {
  for (const auto& [type, screen] : _dict) {
    if (screen && type->Name() == screenName) return screen.Get();
  }
  return nullptr;
}

// ---- Showing -------------------------------------------------------------------------------------------------------

BaseScreen* ScreenRoot::Show(BaseScreen* screen, bool transition) {
  if (!screen) return nullptr;
  if (_switchPending) {
    // The running covered change has not switched yet: this show follows its switch, so the screen on display and
    // CurrentScreen never part ways.
    _queuedShow = engine::Ref<BaseScreen>(screen);
    return screen;
  }
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) ads->SwitchBanner(false);
  PlayerData().CheckAndTurnOnSave();
  if (transition && !_isInTransition) {
    ShowTransition(screen);
  } else {
    ShowInstant(screen);
  }
  return screen;
}

void ScreenRoot::ShowStartScreen() {
  if (startScreen) Show(startScreen.Get(), false);
}

void ScreenRoot::ShowInstant(BaseScreen* screen) {
  if (BaseScreen* current = CurrentScreen()) {
    SubjectController::ScreenClosed().OnNext(engine::Ref<BaseScreen>(current));
    current->OnHideHandler();
  }
  ActivateOnly(screen, true);
  // Current before the overlays close and the show handler runs, so the screen-view name they check is the new one.
  _currentScreen = screen;
  CloseOverlays();
  screen->OnShowHandler();
  SetPlayScreen(screen);
  CheckTopBar();
  SubjectController::ScreenShowed().OnNext(engine::Ref<BaseScreen>(screen));
  engine::Ref<ScreenRoot> self(this);
  TovanExtensions::Timer(
      1.0f,
      [self] {
        if (self) self->UpdateSize();
      },
      *this);
}

void ScreenRoot::ShowTransition(BaseScreen* screen) {
  BaseScreen* old = CurrentScreen();
  if (screen == old) return;
  if (!old) {
    ShowInstant(screen);
    return;
  }
  TurnRayCast(false);
  _isInTransition = true;
  _switchPending = true;
  engine::Ref<ScreenRoot> self(this);
  engine::Ref<BaseScreen> target(screen);
  engine::Ref<BaseScreen> previous(old);
  // The target is current at once, before the change shows: callers see where the interface is going.
  _currentScreen = screen;
  CheckTopBar();
  Disposer().Add(Transition(true)
                     .ContinueWith([self, target, previous](const rx::Unit&) {
                       if (!self) return rx::Return(rx::Unit{});
                       self->_switchPending = false;
                       if (target) self->ScreenChange(target.Get(), previous.Get());
                       if (std::optional<engine::Ref<BaseScreen>> queued = std::exchange(self->_queuedShow, {})) {
                         self->Show(queued->Get(), false);
                       }
                       return self->Transition(false);
                     })
                     .Subscribe(IgnoreUnit, nullptr, [self] {
                       if (!self) return;
                       self->TurnRayCast(true);
                       self->_isInTransition = false;
                     }));
}

void ScreenRoot::ScreenChange(BaseScreen* screen, BaseScreen* oldScreen) {
  ActivateOnly(screen, false);
  if (oldScreen) {
    SubjectController::ScreenClosed().OnNext(engine::Ref<BaseScreen>(oldScreen));
    oldScreen->OnHideHandler();
  }
  Place(screen);
  CloseOverlays();
  isPlayScreen = dynamic_cast<PlayScreen*>(screen) != nullptr;
  screen->OnShowHandler();
  CheckTopBar();
  SetPlayScreen(screen);
  SubjectController::ScreenShowed().OnNext(engine::Ref<BaseScreen>(screen));
  engine::Ref<ScreenRoot> self(this);
  TovanExtensions::Timer(
      1.0f,
      [self] {
        if (self) self->UpdateSize();
      },
      *this);
}

void ScreenRoot::ActivateOnly(BaseScreen* screen, bool place) {
  for (const auto& each : screens) {
    if (each && each.Get() != screen) TovanExtensions::Release(each->transform(), true);
  }
  screen->InvokeActionBeforeShow();
  screen->gameObject()->SetActive(true);
  if (place) Place(screen);
}

void ScreenRoot::Place(BaseScreen* screen) {
  TovanExtensions::SetParentAndExpand(screen->transform(), transform(), true, true);
}

void ScreenRoot::CloseOverlays() {
  if (popupManager) popupManager->CloseAllPopUpInstant();
  if (dialogController) dialogController->CloseAll();
  // Hidden at once the reward popup publishes no close: its turn ends here.
  if (_rewardOnShow) EndRewardTurn();
}

void ScreenRoot::SetPlayScreen(BaseScreen* screen) {
  isPlayScreen = dynamic_cast<PlayScreen*>(screen) != nullptr;
  if (tovan::BaseGameController* controller = BaseGameController()) controller->OnPlayScreens(isPlayScreen);
}

rx::Observable<rx::Unit> ScreenRoot::Transition(bool inOrOut) {
  if (!inOrOut) TurnRayCast(true);
  if (!screenTransition) return rx::Return(rx::Unit{});
  return inOrOut ? screenTransition->IO_AnimatorIn() : screenTransition->IO_AnimatorOut();
}

void ScreenRoot::TurnRayCast(bool isOn) {
  if (eventSystem) eventSystem->SetEnabled(isOn);
}

void ScreenRoot::TurnGraphicRaycaster(bool isOn) {
  if (BaseScreen* current = CurrentScreen()) current->TurnGraphicRaycast(isOn);
  if (BasePopup* top = popupManager ? popupManager->GetCurrentPopup() : nullptr) top->TurnGraphicRaycast(isOn);
}

// ---- Queries -------------------------------------------------------------------------------------------------------

bool ScreenRoot::AnyPopupOrDialogShow() const {
  return (popupManager && popupManager->AnyPopupShow()) || (dialogController && dialogController->AnyDialogShow());
}

LocationManager* ScreenRoot::GetLocationManager() const {
  if (popupManager) {
    for (auto level = popupManager->levels.rbegin(); level != popupManager->levels.rend(); ++level) {
      BasePopup* popup = level->CurrentPopup();
      if (popup && popup->locationManager) return popup->locationManager.Get();
    }
  }
  BaseScreen* current = CurrentScreen();
  return current ? current->locationManager.Get() : nullptr;
}

LazySequence<LocationManager*> ScreenRoot::GetCurrentLocationManagers() const {
  return LazySequence<LocationManager*>([popups = popupManager] { return LocationManagersFromTop(popups); });
}

engine::ui::RectTransform* ScreenRoot::GetLocation(LocationEnum key) const {
  LocationManager* manager = GetLocationManager();
  engine::ui::RectTransform* location = manager ? manager->GetLocation(key) : nullptr;
  if (location) return location;
  BaseScreen* current = CurrentScreen();
  return current && current->locationManager ? current->locationManager->GetLocation(key) : nullptr;
}

void ScreenRoot::CheckTopBar() {
  BaseScreen* current = CurrentScreen();
  bool show = (current && current->TopBar()) || (popupManager && popupManager->HasTopBar());
  TovanExtensions::OnChanged(topBar, show);
}

void ScreenRoot::CheckLogScreen() {
  std::string name;
  BasePopup* top = popupManager ? popupManager->GetCurrentPopup() : nullptr;
  if (top && !top->SkipLog()) {
    name = top->PopupName();
  } else if (BaseScreen* current = CurrentScreen()) {
    name = current->ScreenName();
  }
  if (name.empty() || name == _lastScreenName) return;
  _lastScreenName = name;
  Vorel::VorelLogScreenView record;
  record.screen_name = name;
  record.Post(false);
  engine::Debug::Log("LogScreen " + name, this);
}

engine::Vector2 ScreenRoot::WorldObjectScreenPosition(engine::Vector3 worldPosition) const {
  if (!playerCam) return {};
  engine::Vector3 viewport = playerCam->WorldToViewportPoint(worldPosition);
  return {viewport.x * _canvasSize.x - _canvasSize.x * 0.5f, viewport.y * _canvasSize.y - _canvasSize.y * 0.5f};
}

engine::ui::RectTransform* ScreenRoot::GetPosition(ScreenPosition screenPosition) const {
  if (screenPosition == ScreenPosition::Coin) return nullptr;
  throw std::out_of_range("screenPosition: " + std::to_string(static_cast<int>(screenPosition)));
}

void ScreenRoot::ReopenLastDialog() {
  if (dialogController) dialogController->ReopenLastDialog();
}

// ---- Asset loading -------------------------------------------------------------------------------------------------

void ScreenRoot::LoadingAssets(std::vector<std::shared_ptr<AssetLoadingAction>> actions) {
  StartCoroutine(IeLoadingAssets(std::move(actions)));
}

engine::Routine ScreenRoot::IeLoadingAssets(std::vector<std::shared_ptr<AssetLoadingAction>> actions) {
  if (!loadingScreen) co_return;
  engine::Ref<LoadingScreen> loading = loadingScreen;
  loading->isActive.SetValue(true);
  if (BaseScreen* current = CurrentScreen()) current->gameObject()->SetActive(false);
  auto value = std::make_shared<rx::FloatReactiveProperty>(0.0f);
  loading->InjectProgress(value);
  float total = 0.0f;
  for (const auto& action : actions) total += action ? action->Time : 0.0f;
  float elapsed = 0.0f;
  co_await engine::WaitForSeconds{0.25f};
  for (const auto& action : actions) {
    while (action && action->Time > 0.0f) {
      float dt = engine::Time::deltaTime();
      action->Time -= dt;
      elapsed += dt;
      value->SetValue(elapsed / total);
      if (action->Time <= 0.0f && action->Action) action->Action();
      co_await engine::NextFrame{};
    }
  }
  value->Dispose();
  if (loading) loading->isActive.SetValue(false);
}

// ---- Rewards -------------------------------------------------------------------------------------------------------
//
// A reward must reach the player file exactly once. The display claims it in one of three ways: at once (quiet), in
// the currency or reward dialog, or in a reward popup after its animation. So that a reward shown is a reward kept
// even when the app dies during that animation, the request's own step writes the player file as it will stand once
// the display has claimed it, and saving is held meanwhile. The write applies only what the trade has not
// yet put into the live record (a spent price, an already claimed trade), and only for the displays that still have
// something to claim; each write-ahead is settled when its display claims it or its turn ends, and the hold ends
// when that display closes, so saves of later purchases are not lost.
//
// The reward popup shows one request at a time: a request that comes while it shows another (waiting for its press,
// or claiming) waits its turn instead of taking the popup over, so no reward is dropped. It is written ahead in its
// own request's step all the same, with what its caller marks with it, and stays in every write of the player file
// until its own display claims it.

bool ScreenRoot::ShowReward(const ShowRewardInput& input, std::function<void()> afterClaim) {
  const std::shared_ptr<Trade>& trade = input.trade;
  if (!trade) {
    engine::Debug::LogError("tovan : ShowReward without a trade", this);
    return false;
  }
  // The request's spend, its reward written ahead and what the caller marks with it are one step, between frames too.
  ProgressSaves::Batch step;
  if (input.Has(RewardTypeFlag::ClaimQuietly)) {
    if (input.closeCurrentPopup && popupManager) {
      Disposer().Add(popupManager->CloseCurrentPopupAsObservable().Subscribe(IgnoreUnit));
    }
    if (!trade->Spent()) trade->Spend();
    trade->Claim();
    SaveRecords();
    if (trade->Claimed() && afterClaim) afterClaim();
    return trade->Claimed();
  }
  if (!input.Has(RewardTypeFlag::ClaimInDialogAddCurrency)) {
    if (_queuedRewards.empty() && RewardPopupFree()) return ShowRewardPopup(input, std::move(afterClaim), std::nullopt);
    _queuedRewards.push_back({input, std::move(afterClaim), WriteRewardAhead(trade)});
    // Only the popup manager's duplicate window is in the way: nothing else will call the next one.
    if (!_rewardOnShow) ScheduleNextReward();
    return true;
  }
  if (input.closeCurrentPopup && popupManager) {
    // In the request's frame: its step holds the reward with whatever else the request changed (a taken flag).
    const std::optional<std::uint64_t> ahead = WriteRewardAhead(trade);
    engine::Ref<ScreenRoot> self(this);
    Disposer().Add(
        popupManager->CloseCurrentPopupAsObservable().Subscribe(IgnoreUnit, nullptr, [self, trade, afterClaim, ahead] {
          if (self) {
            self->ShowRewardInDialog(trade, afterClaim, ahead);
          }
        }));
    HoldUntilDialogCloses(ahead);
    return true;
  }
  if (!ShowRewardInDialog(trade, afterClaim, std::nullopt)) {
    // Refused: nothing is to come, so nothing is written ahead.
    return false;
  }
  HoldUntilDialogCloses(WriteRewardAhead(trade));
  return true;
}

bool ScreenRoot::ShowRewardPopup(const ShowRewardInput& input, std::function<void()> afterClaim,
                                 std::optional<std::uint64_t> ahead) {
  const std::shared_ptr<Trade>& trade = input.trade;
  BasePopup* popup = popupManager ? popupManager->Resolve("PopupShowRewards") : nullptr;
  if (!trade->IsMulti() || !popup) popup = popupManager ? popupManager->Resolve("PopupShowReward") : nullptr;
  auto* rewardPopup = dynamic_cast<PopupShowRewardBase*>(popup);
  if (!rewardPopup) {
    engine::Debug::LogError("tovan : ShowReward: no reward popup is registered; the reward is not shown", this);
    ProgressSaves::Settle(ahead);
    return false;
  }
  if (input.closeCurrentPopup) {
    popupManager->ShowPopup(rewardPopup, popupManager->GetCurrentLevel(), WhenPopupClose::Close, std::nullopt);
  } else {
    popupManager->ShowPopupNext(rewardPopup, WhenPopupClose::Close, std::nullopt);
  }
  if (!popupManager->IsShowing(rewardPopup)) {
    engine::Debug::LogError("tovan : ShowReward: the popup manager refused the reward popup; the reward is not shown",
                            this);
    ProgressSaves::Settle(ahead);
    return false;
  }
  engine::Ref<ScreenRoot> self(this);
  engine::Ref<BasePopup> display(rewardPopup);
  // The claim put the reward into the live record: its write-ahead is settled in the claim's own step.
  rewardPopup->SetData(input, [self, display, afterClaim = std::move(afterClaim)] {
    if (self && self->_rewardOnShow.Get() == display.Get()) self->SettleRewardOnShow();
    if (afterClaim) afterClaim();
  });
  _rewardOnShow = rewardPopup;
  _rewardShownAt = engine::Time::unscaledTime();
  _rewardClose.Set(SubjectController::OnPopupClosed()
                       .AsObservable()
                       .First([display](const engine::Ref<BasePopup>& closed) { return closed.Get() == display.Get(); })
                       .Subscribe([self](const engine::Ref<BasePopup>&) {
                         if (self) self->EndRewardTurn();
                       }));
  HoldForRewardOnShow(trade, display, ahead);
  return true;
}

void ScreenRoot::HoldForRewardOnShow(const std::shared_ptr<Trade>& trade, engine::Ref<BasePopup> display,
                                     std::optional<std::uint64_t> ahead) {
  // A popup already hidden (a screen change in between), its turn over, will claim nothing.
  if (!display || display.Get() != _rewardOnShow.Get() || !popupManager || !popupManager->IsShowing(display.Get())) {
    ProgressSaves::Settle(ahead);
    return;
  }
  // A request that waited its turn is on disk since its own step; its animation holds the saves from now on.
  if (ahead) {
    ReactivePlayerData::IgnoreSaveUntilTurnOn();
  } else {
    ahead = WriteRewardAhead(trade);
  }
  _rewardAhead = ahead;
  // Released when the popup's turn ends, however it ends.
  _rewardHoldsSaves = ahead.has_value();
}

void ScreenRoot::SettleRewardOnShow() { ProgressSaves::Settle(std::exchange(_rewardAhead, std::nullopt)); }

bool ScreenRoot::RewardPopupFree() const {
  return !_rewardOnShow &&
         (!_rewardShownAt || engine::Time::unscaledTime() - *_rewardShownAt > PopupManager::kDuplicateSeconds);
}

void ScreenRoot::EndRewardTurn() {
  _rewardClose.Set(rx::Disposable::Empty());
  _rewardOnShow = nullptr;
  SettleRewardOnShow();
  if (std::exchange(_rewardHoldsSaves, false)) PlayerData().CheckAndTurnOnSave();
  if (!_queuedRewards.empty()) ScheduleNextReward();
}

void ScreenRoot::ScheduleNextReward() {
  // Never at once: a closing popup publishes its close before it is deactivated.
  const float elapsed = _rewardShownAt ? engine::Time::unscaledTime() - *_rewardShownAt : 0.0f;
  engine::Ref<ScreenRoot> self(this);
  TovanExtensions::TimerUnscale(
      PopupManager::kDuplicateSeconds - elapsed + engine::Time::unscaledDeltaTime(),
      [self] {
        if (self) self->ShowNextReward();
      },
      *this);
}

void ScreenRoot::ShowNextReward() {
  while (!_queuedRewards.empty() && RewardPopupFree()) {
    QueuedReward next = std::move(_queuedRewards.front());
    _queuedRewards.pop_front();
    ShowRewardPopup(next.input, std::move(next.afterClaim), next.ahead);
  }
  if (!_queuedRewards.empty() && !_rewardOnShow) ScheduleNextReward();
}

bool ScreenRoot::ShowRewardInDialog(const std::shared_ptr<Trade>& trade, const std::function<void()>& afterClaim,
                                    std::optional<std::uint64_t> ahead) {
  if (!trade->Spent()) trade->Spend();
  if (!trade->Spent()) {
    engine::Debug::LogError("tovan : ShowReward: the price is not paid; the reward is not shown", this);
    // A trade written ahead while the popup before it closed never happened: the live record is saved over it.
    ProgressSaves::Settle(ahead);
    PlayerData().CheckAndTurnOnSave();
    return false;
  }
  // An already claimed trade (a subscription reward) is only shown: the dialog's grant finds it claimed.
  if (trade->Product()) ShowRewardDialog(trade);
  if (afterClaim) afterClaim();
  return true;
}

void ScreenRoot::ShowRewardDialog(const std::shared_ptr<Trade>& trade) {
  // The dialog grants the trade once; without one the paid reward is granted here.
  if (dialogController && dialogController->ShowReward(trade)) return;
  engine::Debug::LogError("tovan : ShowReward: no dialog to show the reward in; it is granted without one", this);
  trade->Claim();
  SaveRecords();
}

std::optional<std::uint64_t> ScreenRoot::WriteRewardAhead(const std::shared_ptr<Trade>& trade) {
  std::vector<Product> prices = trade->Spent() ? std::vector<Product>{} : trade->Prices();
  // A price the player cannot pay will be refused: no trade is to come, and none is written ahead.
  ReactivePlayerData& player = PlayerData();
  auto unaffordable = [&player](const Product& price) { return !player.IsAffordable(price); };
  if (std::any_of(prices.begin(), prices.end(), unaffordable)) return std::nullopt;
  // The dialog and the reward popup both grant the whole trade.
  std::vector<Product> products = trade->Claimed() ? std::vector<Product>{} : trade->Products();
  if (prices.empty() && products.empty()) return std::nullopt;
  return TovanDataHelper::JsonPreSavePlayerDataSpendClaim(std::span<const Product>(prices),
                                                          std::span<const Product>(products));
}

void ScreenRoot::HoldUntilDialogCloses(std::optional<std::uint64_t> ahead) {
  if (!ahead) return;
  // The dialog has granted the trade once it closes.
  auto release = [ticket = *ahead](const auto&) {
    ProgressSaves::Settle(ticket);
    BaseFrameworkView::PlayerData().CheckAndTurnOnSave();
  };
  Disposer().Add(SubjectController::OnDialogClosed().AsObservable().First().Subscribe(release));
}

void ScreenRoot::SetDefaultScaler() {
  if (!canvas) return;
  if (auto* adjuster = canvas->gameObject()->GetComponent<CanvasScalerByResolution>()) adjuster->Apply();
}

void ScreenRoot::ApplyCanvasScaler(CanvasScalerByResolution* inject) {
  if (!inject) {
    SetDefaultScaler();
    return;
  }
  if (engine::ui::CanvasScaler* scaler = canvasScaler.Get()) inject->ApplyInject(*scaler);
}

}  // namespace tovan
