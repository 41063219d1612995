// BaseGameController: registration, kernel start, the start rule, game start and end, the input loop, the energy
// refill and the hooks the root, the views and the sound front door call.
#include "game/framework/BaseGameController.h"

#include <stdexcept>
#include <tuple>
#include <utility>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "common/grid/Point.h"
#include "common/grid/ScenePositions.h"
#include "economy/meta/CooldownProgressScript.h"
#include "game/framework/BaseCurrentGameSetting.h"
#include "game/framework/BaseGameUI.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/TovanVibration.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/Trade.h"
#include "kernel/view/BaseFrameworkViewCheck.h"
#include "model/GameHooks.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/rx/FrameSources.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelTrackingHelper.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
namespace {

/// Per-game log counters of the player record.
constexpr int kLogInterstitials = 3;
// Keys into the player record's logEachGame, raised by the ad callbacks of OnKernelLoaded;
// OnStartANewGame empties that dictionary.
constexpr int kLogRewardedVideos = 2;
/// The per-game counters: play seconds, moves, rewarded videos and interstitials.
constexpr std::size_t kLogCounterCount = 4;
// Key of the custom time tick that paces the energy refill: RefillEnergyTick waits on it and
// ResetEnergyCountDown sets it again.
constexpr int kEnergyTick = 0;

}  // namespace

// ---- Registration and kernel start ----

BaseGameController::BaseGameController() {
  // The lookups set in this constructor capture nothing and ask for the current controller at each
  // call, so none of them holds a pointer to this object.
  IGameFlow::SetLookup([]() -> IGameFlow* { return BaseFrameworkView::BaseGameController(); });
  IGameValues::SetLookup([]() -> IGameValues* { return BaseFrameworkView::BaseGameController(); });
  ScenePositions& positions = ScenePositions::Current();
  // Without a controller the answer is nullopt rather than a zero vector, so a caller can tell "no
  // position" from the origin.
  positions.cellPosition = [](const Point& cell) -> std::optional<engine::Vector3> {
    tovan::BaseGameController* controller = BaseFrameworkView::BaseGameController();
    return controller ? std::optional(controller->GetPos(cell)) : std::nullopt;
  };
  positions.gameCamera = []() -> engine::Camera* {
    tovan::BaseGameController* controller = BaseFrameworkView::BaseGameController();
    return controller ? controller->cam.Get() : nullptr;
  };
}

// The pointer leads into the setting asset itself, so it must not be kept longer than the asset;
// it is null when there is no asset.
const std::vector<int>* BaseGameController::LevelUnlocks() {
  const tovan::BaseCurrentGameSetting* setting = BaseCurrentGameSetting();
  return setting ? &setting->levelUnlocks : nullptr;
}

// Settles the stored state first (a pending win, old data, the wave data), and only then
// subscribes to the events and installs the hooks. Each subscription is tied to this object
// through DisposeWith.
void BaseGameController::Register() {
  BaseFrameworkView::Register();
  CheckWon();
  LoadOldDataToNewSystem();
  WaveData().Clear();
  std::ignore = DisposeWith(SubjectController::GameActionEvent().Subscribe(
                                [this](GameActionEvent action) { GameActionEventHandler(action); }),
                            *this);
  std::ignore = DisposeWith(SubjectController::ProductGameActionEvent().Subscribe(
                                [this](const ProductAction& action) { ProductGameActionEventHandler(action); }),
                            *this);
  std::ignore = DisposeWith(
      SubjectController::SubscriptionActivated().Subscribe([this](int key) { OnSubscriptionActivate(key); }), *this);
  std::ignore = DisposeWith(
      BoardBusy.Subscribe([this](bool busy) { TovanExtensions::OnChanged(binding.boardBusyBinds, busy); }), *this);
  InstallHooks();
  // The remap has to come first because it sizes the properties: three keys give three properties,
  // and GetGameSaveProperty pairs the two lists by index.
  GameSaveDisplayRemap = GetGameSaveDisplayPropertyRemap();
  GameSaveDisplayProperty = std::vector<rx::IntReactiveProperty>(GameSaveDisplayRemap.size());
  RegisterEnumNames();
  RegisterCurrentGame();
  UIDebugLog::Log("refreshRate:" + std::to_string(engine::Screen::refreshRate()), LogType::Service);
  engine::Application::SetTargetFrameRate(engine::Screen::refreshRate() >= 110 ? setting.targetFps : 120);
  engine::QualitySettings::SetVSyncCount(setting.vSync);
}

void BaseGameController::InstallHooks() {
  // The records, the shop model and analytics reach the game controller of the scene through these: every trade posts
  // its records here, a custom price is priced here, a tutorial skip and the day records' events land here.
  const engine::Ref<BaseGameController> self(this);
  // These lambdas stay in GameHooks after this call, so those that need the controller test `self`
  // each time. With an empty reference they do nothing, except getCustomProduct, which hands the
  // price back unchanged.
  GameHooks& hooks = GameHooks::Current();
  hooks.checkLogVirtualCurrency = [self](const Trade& trade) {
    if (self) self->CheckLogVirtualCurrency(trade);
  };
  hooks.getCustomProduct = [self](const Product& price) { return self ? self->GetCustomProduct(price) : price; };
  hooks.skipTutorial = [self](int index, int amount) {
    if (self) self->SkipTutorial(index, amount);
  };
  hooks.onDailyDataCustomPropertyCreated = [self](std::vector<rx::IntReactiveProperty>& properties) {
    if (self) self->OnDailyDataCustomPropertyCreated(properties);
  };
  hooks.onLoadedEventDay = [self](int key) {
    if (self) self->OnLoadedEventDay(key);
  };
  hooks.getName = [](BuiltInEnumType family, int key) { return BaseGameControllerExtension::GetName(family, key); };
}

std::vector<BuiltInEnumType> BaseGameController::initLogTypes() const {
  return {BuiltInEnumType::LogPlacement,
          BuiltInEnumType::LogItemType,
          BuiltInEnumType::QuestEnum,
          BuiltInEnumType::ShopItemKey,
          BuiltInEnumType::AdsItemKey,
          BuiltInEnumType::ProductGameAction,
          BuiltInEnumType::ProductSystemAction,
          BuiltInEnumType::SoundEnum,
          BuiltInEnumType::MusicEnum,
          BuiltInEnumType::AchievementEnum,
          BuiltInEnumType::CustomGameCondition,
          BuiltInEnumType::CustomDailyDataProperty,
          BuiltInEnumType::CustomSessionDataProperty,
          BuiltInEnumType::CustomWaveDataProperty,
          BuiltInEnumType::TutorialButtonEnum};
}

// Collects the name lists of the families in initLogTypes() and hands them over in one go. A
// family for which Create yields no list is left out, without an error.
void BaseGameController::RegisterEnumNames() {
  std::vector<BuiltInEnumTypeValueList> lists;
  const std::string nameSpace = NameSpace();
  for (BuiltInEnumType family : initLogTypes()) {
    if (std::optional<BuiltInEnumTypeValueList> list = BuiltInEnumTypeValueList::Create(family, nameSpace)) {
      lists.push_back(std::move(*list));
    }
  }
  BaseGameControllerExtension::SetEnumValueList(std::move(lists));
}

void BaseGameController::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  engine::Input::SetMultiTouchEnabled(false);
  _adsManager = Kernel::ResolveDirty<tovan::AdsManager>();
  if (tovan::AdsManager* ads = AdsManager()) {
    // The callback ignores its bool, so each call counts as one interstitial. It captures nothing
    // and fetches the player record when it runs.
    ads->onInterstitialShow.Add([](bool) {
      IntegerSerializableDictionary& counters = PlayerData().logEachGame;
      counters.Set(kLogInterstitials, counters[kLogInterstitials] + 1);
    });
    ads->onVideoRewarded.Add([] {
      IntegerSerializableDictionary& counters = PlayerData().logEachGame;
      counters.Set(kLogRewardedVideos, counters[kLogRewardedVideos] + 1);
    });
  }
  std::ignore = DisposeWith(SubjectController::OnPointParameterCallBack().Subscribe(
                                [this](const PointParameter& parameter) { HandlePointParameterCallBack(parameter); }),
                            *this);
  // OnNewDailyData sets this flag and saves it, so a second start on the same daily record does
  // not grant the day's energy again. The subscription below covers a day that changes while the
  // game runs.
  if (!DailyData().gameControllerChecked) OnNewDailyData();
  std::ignore = DisposeWith(SubjectController::OnDailyDataReset().Subscribe([this](bool) { OnNewDailyData(); }), *this);
  CalculateSessionData();
  LoadGameUi();
  std::ignore = DisposeWith(gameState.Subscribe([this](int value) {
    TovanExtensions::OnChanged(binding.gameStateBindings, value);
    if (BaseGameUI* ui = gameUi.Get()) TovanExtensions::OnChanged(ui->GameStateBindings(), value);
  }),
                            *this);
}

tovan::AdsManager* BaseGameController::AdsManager() const { return _adsManager.Get(); }

// `gameUi` stays empty when the screen root, the play screen or the UI is missing, which is why
// its users test it before each use.
void BaseGameController::LoadGameUi() {
  tovan::ScreenRoot* screens = ScreenRoot();
  PlayScreen* play = screens ? screens->playScreen.Get() : nullptr;
  gameUi = engine::Ref<BaseGameUI>(play ? play->ResolveDependency<BaseGameUI>() : nullptr);
  if (BaseGameUI* ui = gameUi.Get()) ui->CheckRegister();
}

// Turns a recorded win into progress. The flag is lowered before the save, so the written record
// holds the new level and no pending win. At level 4 with `won` set, the record is saved with
// level 5 and `won` false, and a second call returns at once.
void BaseGameController::CheckWon() {
  ReactivePlayerData& player = PlayerData();
  if (!player.won) return;
  HandlerWon();
  player.won = false;
  player.Save();
}

// Only changes the level in memory; CheckWon does the saving afterwards.
void BaseGameController::HandlerWon() { PlayerData().currentLevel.SetValue(PlayerData().CurrentLevel() + 1); }

// ---- Energy and new day ----

void BaseGameController::RegisterBoard() {
  // A `value2` of 0 turns the refill off, as no timer is made. Otherwise the tick comes every
  // second, but the wait between two energies is `countDownEnergy.value`.
  if (!setting.countDownEnergy.value2) return;
  std::ignore = DisposeWith(rx::Interval(1.0f).Subscribe([this](long) { RefillEnergyTick(); }), *this);
}

// Adds at most one energy per call, and none while the kEnergyTick wait is running. With maxEnergy
// 5 and energy 3, the first call after the wait gives 4 and starts a new wait; the next one gives
// 5, which is full. A wait that ended long ago still brings just one energy, since the new wait
// counts from now.
void BaseGameController::RefillEnergyTick() {
  ReactivePlayerData& player = PlayerData();
  if (player.IsInRange(kEnergyTick) || player.energy.Value() >= setting.maxEnergy) return;
  player.energy.SetValue(std::min(setting.maxEnergy, player.energy.Value() + 1));
  if (IsEnergyMax()) {
    // A full bar gets this long wait instead of the usual countdown. Until it is over or replaced,
    // RefillEnergyTick adds nothing, even if energy is spent meanwhile.
    player.AddCustomTimeTickFromNow(kEnergyTick, 86400);
  } else {
    ResetEnergyCountDown();
  }
}

bool BaseGameController::IsEnergyMax() { return PlayerData().energy.Value() >= setting.maxEnergy; }

void BaseGameController::ResetEnergyCountDown() {
  PlayerData().AddCustomTimeTickFromNow(kEnergyTick, setting.countDownEnergy.value);
}

// Raises the energy to the day's start amount but never lowers it. With startEnergyNewDay 5, an
// energy of 2 becomes 5 and the countdown restarts, while an energy of 8 stays and its countdown
// runs on. The daily record is then marked as handled, given its custom amounts and saved.
void BaseGameController::OnNewDailyData() {
  ReactivePlayerData& player = PlayerData();
  if (player.energy.Value() < setting.startEnergyNewDay) {
    player.energy.SetValue(setting.startEnergyNewDay);
    ResetEnergyCountDown();
  }
  ReactivePlayerDailyData& daily = DailyData();
  daily.gameControllerChecked = true;
  for (const DailyCustomDataSetting& entry : customDailyDataSetting) {
    // An entry whose key is no custom property is skipped, so GetCustomProperty is not called with
    // it.
    if (daily.IsCustomPropertyIndex(entry.key, "OnNewDailyData"))
      daily.GetCustomProperty(entry.key).SetValue(entry.amount);
  }
  daily.Save();
}

void BaseGameController::OnFocusChanged(bool focus) {
  // What an economic event changed is already in its own synced step; the rest (play time, a level picked) is
  // written as the game goes to the background, without waiting for the disk.
  if (!focus) ProgressSaves::Changed(PlayerData(), ProgressSaves::Weight::Light);
}

// ---- Start rule ----

void BaseGameController::OnKernelLoadedAndFinishLoadingScreen() {
  auto showStart = [] {
    if (tovan::ScreenRoot* screens = ScreenRoot()) screens->ShowStartScreen();
  };
  switch (autoStart) {
    case GameRootStartAction::None:
      showStart();
      return;
    case GameRootStartAction::StartFirstTime:
      // `firstTime` is false until the first game has been started and true from then on, so the
      // start screen shows on later calls.
      if (!PlayerData().firstTime) {
        PlayerData().firstTime = true;
        LoadAndStartCurrentGameSave();
      } else {
        showStart();
      }
      return;
    case GameRootStartAction::AlwaysStartGame:
      LoadAndStartCurrentGameSave();
      return;
    case GameRootStartAction::StartWhenLevel0:
      if (Level() == 0) {
        LoadAndStartCurrentGameSave();
      } else {
        showStart();
      }
      return;
  }
  // Every named case returns above, so only a number outside the enum gets here.
  throw std::out_of_range("autoStart: " + std::to_string(static_cast<int>(autoStart)));
}

// Tells whether the start rule leads straight into a game, without changing anything, so its cases
// must stay in step with OnKernelLoadedAndFinishLoadingScreen. For StartFirstTime it has to be
// asked before that method runs, because the flag set there turns the answer to false.
bool BaseGameController::PlayScreenOnStart() {
  switch (autoStart) {
    case GameRootStartAction::None:
      return false;
    case GameRootStartAction::StartFirstTime:
      return !PlayerData().firstTime;
    case GameRootStartAction::AlwaysStartGame:
      return true;
    case GameRootStartAction::StartWhenLevel0:
      return Level() == 0;
  }
  throw std::out_of_range("autoStart: " + std::to_string(static_cast<int>(autoStart)));
}

void BaseGameController::OnPlayScreens(bool on) { TovanExtensions::OnChanged(binding.onPlayScreens, on); }

// ---- Play, level choice entry points ----

void BaseGameController::HandlerButtonPlay(bool /*retry*/) { LoadAndStartCurrentGameSave(); }

void BaseGameController::LoadAndStartCurrentGameSave() {
  // This has to precede LoadGameSave: it may delete the save that would otherwise be resumed.
  ProcessTutorialStep();
  if (LoadGameSave()) {
    StartCurrentGameSave();
  } else {
    StartPlayerDataLevel();
  }
}

void BaseGameController::ProcessTutorialStep() {
  ReactivePlayerData& player = PlayerData();
  // A negative step counts as a finished tutorial and keeps the save. With the setting on, step 3
  // goes back to 0 and the save is deleted.
  if (!setting.deleteGameSaveWhenTutorialUnfinished || player.tutorialStep < 0) return;
  player.tutorialStep = 0;
  UIDebugLog::Log("Delete game save because not finish tutorial", LogType::Service);
  DeleteGameSave();
}

// Unlike LoadAndStartCurrentGameSave, this goes straight to StartPlayerDataLevel: it looks for no
// saved game and leaves the tutorial step alone.
void BaseGameController::SelectLevel(int level) {
  PlayerData().currentLevel.SetValue(level);
  // The level picked is no economic event: a power cut that takes it back costs the player nothing.
  ProgressSaves::Changed(PlayerData(), ProgressSaves::Weight::Light);
  StartPlayerDataLevel();
}

void BaseGameController::StartLevel(int level) { SelectLevel(level); }

// Resumes a save that LoadGameSave has already loaded. The display properties are refreshed before
// HandlerResume, and this method itself leaves playTimes and the per-game counters alone, so a
// resumed game is not counted here as a new one.
void BaseGameController::StartCurrentGameSave() {
  SessionData().playMode.SetValue(0);
  UpdateGameSaveDisplay();
  HandlerResume();
  if (tovan::ScreenRoot* screens = ScreenRoot()) {
    if (PlayScreen* play = screens->playScreen.Get()) play->SetupStartLevel(PlayerData().CurrentLevel());
  }
}

void BaseGameController::OnStartANewGame() {
  ReactivePlayerData& player = PlayerData();
  if (tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting()) {
    // With the pair {5, -1}, starting level 5 at step 2 sets the step to -1. Being negative, it
    // then fails this test and is not written again.
    if (Level() >= tuning->levelSetFinishTutorial.value && player.tutorialStep >= 0) {
      player.tutorialStep = tuning->levelSetFinishTutorial.value2;
    }
  }
  ++player.playTimes;
  player.logEachGame.ClearDict();
  // Made now, so that the first move's or second's count allocates nothing in play.
  player.logEachGame.Reserve(kLogCounterCount);
  VorelTrackingHelper::TryToPostQueues();
  player.levelPlayTimes.Set(Level(), player.levelPlayTimes[Level()] + 1);
}

// ---- Game start and end ----

void BaseGameController::InitGame() {
  BoosterCount = 0;
  // Drops the subscriptions bound to the last game before anything of the new one starts. The
  // input loop is among them, so it must be started again after this point.
  Clear();
  PlayerData().CheckAndTurnOnSave();
  OnStartGame();
  SubjectController::OnGameMainEvent().OnNext(GameMainEvent::StartGame);
  CheckShowBannerAds();
  PlayMusic();
  isInGame = true;
  _disableInput = false;
  SessionData().combo.SetValue(0);
  // A cooldown left from the last game would set the new combo to 0 when it ended, so it is reset
  // together with the value.
  if (BaseGameUI* ui = gameUi.Get()) {
    if (CooldownProgressScript* combo = ui->ComboProgress()) combo->ResetCoolDown();
  }
  // This second clearing also drops what OnStartGame or a StartGame listener wrote into the wave
  // data; values meant to last must be set after InitGame.
  WaveData().Clear();
}

void BaseGameController::OnStartGame() {
  if (BaseGameUI* ui = gameUi.Get()) ui->OnStartGame();
  startGameCompositeDisposable.Clear();
  AnimatorsIn(binding.onStartGameAnims, nullptr);
  baseGameState = BaseGameState::Playing;
}

// Starts the animators in list order and skips empty references. `nullText`, when given, is logged
// for each gap; OnStartGame passes nullptr, so gaps there stay silent.
void BaseGameController::AnimatorsIn(const std::vector<engine::Ref<BaseRxAnimator>>& animators, const char* nullText) {
  for (const engine::Ref<BaseRxAnimator>& animator : animators) {
    if (animator) {
      animator->Animator_In();
    } else if (nullText) {
      engine::Debug::LogError(nullText);
    }
  }
}

void BaseGameController::GameEndHandler() {
  isInGame = false;
  if (tovan::AudioManager* audio = AudioManager()) audio->PlayMusic(musicOnGameEnd);
}

void BaseGameController::PlayMusic() {
  // An empty list leaves the music as it is, and returning here keeps the indexing below off an
  // empty vector.
  if (musicOnStartGame.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(musicOnStartGame.size()));
  ShortHand::PlayMusic(musicOnStartGame[static_cast<std::size_t>(pick)]);
}

void BaseGameController::Clear() {
  SubjectController::ClearGameDisposables();
  WaveData().Clear();
}

// Raises the combo, plays the sound of the new value and starts the cooldown that takes it back to
// 0. From 2 it goes to 3 and plays the sound for 3. Without a UI or its progress view no cooldown
// starts, and the combo keeps its value until something else resets it.
void BaseGameController::Combo() {
  rx::IntReactiveProperty& combo = SessionData().combo;
  combo.SetValue(combo.Value() + 1);
  PlayComboSound(combo.Value());
  BaseGameUI* ui = gameUi.Get();
  CooldownProgressScript* progress = ui ? ui->ComboProgress() : nullptr;
  if (!progress) return;
  tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting();
  // The 2 seconds used without a tuning asset equal that asset's own default.
  progress->StartCooldown(tuning ? tuning->cooldownCombo : 2.0f, [] { SessionData().combo.SetValue(0); });
}

void BaseGameController::PlayComboSound(int combo) {
  if (tovan::InGameSetting* inGame = InGameSetting()) ShortHand::PlaySound(inGame->GetSound(combo));
}

// ---- Banner and sound hooks ----

tovan::GameSetting* BaseGameController::gameSetting() {
  // Looked up on first use and kept; a failed lookup leaves the reference empty and is repeated at
  // the next call. InGameSetting() works the same way.
  if (!_gameSetting) _gameSetting = Kernel::GetDatabase<tovan::GameSetting>();
  return _gameSetting.Get();
}

tovan::InGameSetting* BaseGameController::InGameSetting() {
  if (!_inGameSetting) _inGameSetting = Kernel::GetDatabase<tovan::InGameSetting>();
  return _inGameSetting.Get();
}

bool BaseGameController::IsValidToShowAds() {
  tovan::GameSetting* settings = gameSetting();
  // Without the setting there is no condition to judge, and the answer is to show no banner.
  if (!settings) return false;
  const ReactivePlayerData& player = PlayerData();
  return settings->showBannerCondition.Valid(player.tutorialStep, player.CurrentLevel());
}

void BaseGameController::CheckShowBannerAds() {
  // The flag has the opposite sense, hence the negation. It is set before CheckShowBanner is
  // called, and also when no ads manager is found.
  AdsManager::SetNotShowBanner(!IsValidToShowAds());
  if (tovan::AdsManager* ads = Kernel::ResolveDirty<tovan::AdsManager>()) ads->CheckShowBanner();
}

// Only the first pair that matches the sound counts: with {4, 1} before {4, 2}, sound 4 gives
// vibration 1 and the loop ends.
void BaseGameController::OnPlaySound(int sound) {
  tovan::GameSetting* settings = gameSetting();
  if (!settings) return;
  for (const IntInt& vibrate : settings->soundVibrates) {
    if (vibrate.value != sound) continue;
    TovanVibration::Vibration(vibrate.value2);
    return;
  }
}

void BaseGameController::LogCustom() {
  BaseFrameworkView::LogCustom();
  engine::Debug::Log(GetType().FullName());
}

// ---- Input ----

void BaseGameController::StartInput(float delay) {
  // A delay of zero or less starts the input within this call instead of going through the timer.
  if (delay > 0.0f) {
    TovanExtensions::Timer(
        delay, [this] { StartInputNow(); }, *this);
  } else {
    StartInputNow();
  }
}

// Ends the previous loop before making a new one; otherwise two calls would run InputStep twice
// per frame. The new loop also joins the game's disposables, so Clear ends it.
void BaseGameController::StartInputNow() {
  _inputHandle.Dispose();
  engine::Ref<BaseGameController> self(this);
  _inputHandle = SubjectController::AddToGameDisposable(
      rx::EveryUpdate().Where([self](long) { return self && self->ValidInput(); }).Subscribe([self](long) {
        if (self) self->InputStep();
      }));
}

// Ends the loop itself, whereas a false ValidInput merely skips the frame; after this, StartInput
// is needed to go on.
void BaseGameController::StopInput() { _inputHandle.Dispose(); }

// Asked on every frame of the loop, so input resumes by itself once the block is gone. A missing
// screen root, popup manager or dialog controller does not block; a popup on show or a busy dialog
// does.
bool BaseGameController::ValidInput() {
  if (Pause().Value() || BoardBusy.Value() || _disableInput) return false;
  if (RootView* root = RootView::rootView(); root && root->pauseMoving) return false;
  tovan::ScreenRoot* screens = ScreenRoot();
  if (!screens) return true;
  if (PopupManager* popups = screens->popupManager.Get(); popups && popups->AnyPopupShow()) return false;
  if (DialogController* dialogs = screens->dialogController.Get(); dialogs && dialogs->IsBusy()) return false;
  return true;
}

void BaseGameController::InputStep() {
  // This runs on every 15th frame, four times a second at 60 frames per second, and not in the
  // first 10 seconds. As ValidInput filters the frame beforehand, the checks rest too while the
  // input is blocked.
  if (engine::Time::frameCount() % 15 == 0 && engine::Time::time() > 10.0f) {
    for (const engine::Ref<BaseFrameworkViewCheck>& check : binding.continuouslyChecks) {
      if (check) check->Check();
    }
    if (tovan::AdsManager* ads = AdsManager()) ads->HideNative();
  }
  // The release is asked for separately because the button no longer counts as held on that frame,
  // and OnInputUpdate would miss the end of a touch.
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
    OnInputUpdate();
  }
}

// ---- Data and position hooks ----

rx::IntReactiveProperty* BaseGameController::GetRootViewProperty(const std::string& name) {
  // The one name known here; another name gives nullptr, which the caller has to expect.
  if (name == "gameState") return &gameState;
  return nullptr;
}

rx::FloatReactiveProperty* BaseGameController::GetRootViewPropertyFloat(const std::string& /*name*/) { return nullptr; }

engine::Vector3 BaseGameController::GetPos(const Point& point) { return point.GetPos(); }

// Finds the property by the key's place in the remap: with {7, 3}, key 3 leads to property 1. The
// first match wins, and an unknown key gives nullptr. The pointer leads into a vector that
// Register replaces, so it must not be kept across that call.
rx::IntReactiveProperty* BaseGameController::GetGameSaveProperty(int key) {
  for (std::size_t i = 0; i < GameSaveDisplayRemap.size() && i < GameSaveDisplayProperty.size(); ++i) {
    if (GameSaveDisplayRemap[i] == key) return &GameSaveDisplayProperty[i];
  }
  return nullptr;
}

}  // namespace tovan

namespace tovan {

// An empty result means either no asset or no int field of that name. On the base asset
// "timeToHintIdle" is found, but "cooldownCombo" is not, since it is a float.
std::optional<int> BaseGameController::GetIntCurrentGameSetting(const std::string& name) {
  tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting();
  return tuning ? tuning->FindInt(name) : std::nullopt;
}

// The result is a copy of the list, for example of "levelUnlocks", so changing it does not change
// the asset.
std::optional<std::vector<int>> BaseGameController::GetIntArrayCurrentGameSetting(const std::string& name) {
  tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting();
  return tuning ? tuning->FindIntArray(name) : std::nullopt;
}

}  // namespace tovan
