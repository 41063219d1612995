// BaseGameController: the game-session base all game flow goes through: registration and kernel start, the start
// rule, the play state, game start and end, the input loop, the game commands with the win and lose flow, boosters
// and game-action products, tutorial steps and the hooks screens, popups and bindings ask the game. The application
// root holds it as its game controller; it is also the provider of the current level and mode for analytics.
//
// The controller is one object in layers: this base, BaseGameControllerNavi (the play tick), GameSaveController (the
// game save and level choice) and the game's own controller. An override runs the earlier layer's version unless it
// says it replaces it.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animation/base/IGameValues.h"
#include "common/enums/BuiltInEnumType.h"
#include "common/grid/Point.h"
#include "common/grid/PointParameter.h"
#include "game/framework/GameControllerSetting.h"
#include "game/framework/TutorialStep.h"
#include "kernel/core/ILogParameterValueRetriever.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/events/GameEvents.h"
#include "kernel/shop/ShopItem.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/KernelGameController.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/screens/IGameFlow.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace tovan {

class AdsManager;
class BaseCurrentGameSetting;
class BaseGameUI;
class BasePopup;
class BaseScreen;
class GameSetting;
class InGameSetting;
class Trade;
struct ShopPrice;

class BaseGameController : public KernelGameController, public IGameFlow, public IGameValues {
 public:
  TOVAN_TYPE(BaseGameController, KernelGameController)

  /// Installs the lookups by which the layers below find the scene's game (IGameFlow, IGameValues, ScenePositions).
  BaseGameController();

  /// The framework's play state.
  enum class BaseGameState { None = 0, Playing = 1, Win = 2, BoardLose = 3, GameOver = 4 };
  /// What happens once the loading screen is done.
  enum class GameRootStartAction { None = 0, StartFirstTime = 1, AlwaysStartGame = 2, StartWhenLevel0 = 3 };

  // ---- Editor-set fields ----
  /// The play screen's game UI part; looked up at kernel start, may be absent.
  engine::Ref<BaseGameUI> gameUi;
  GameControllerSetting setting;
  GameRootStartAction autoStart = GameRootStartAction::None;
  /// The game camera, for the game's use.
  engine::Ref<engine::Camera> cam;
  std::vector<DailyCustomDataSetting> customDailyDataSetting;
  /// The game's own state; the framework only forwards it to the state bindings.
  rx::IntReactiveProperty gameState{0};
  GameControllerBinding binding;
  /// The on-screen mirror of the game save's values, built at registration.
  std::vector<int> GameSaveDisplayRemap;
  std::vector<rx::IntReactiveProperty> GameSaveDisplayProperty;
  IntegerSerializableDictionary CustomDisplayProperty;
  /// True while the board animates a move; blocks input and the ad break.
  rx::BoolReactiveProperty BoardBusy{false};
  std::vector<int> musicOnStartGame{10};
  int musicOnGameEnd = 0;
  /// Cleared at every game start, win and game over.
  rx::CompositeDisposable startGameCompositeDisposable;
  /// From game start to game end.
  bool isInGame = false;
  bool IsTutNexted = false;
  BaseGameState baseGameState = BaseGameState::None;
  /// Boosters used in the current game.
  int BoosterCount = 0;

  // ---- Analytics provider ----
  int Level() const override = 0;
  std::string Mode() const override { return "classic"; }

  // ---- Life cycle ----
  /// The game's tuning asset.
  virtual tovan::BaseCurrentGameSetting* BaseCurrentGameSetting() = 0;
  /// The game's tutorial components; none in the framework.
  virtual tovan::IActiveTutorialComponents* IActiveTutorialComponents() { return nullptr; }
  /// The enum families named in the analytics registry, in order.
  virtual std::vector<BuiltInEnumType> initLogTypes() const;
  /// The game's namespace, where its enums are found by name.
  virtual std::string NameSpace() const = 0;
  /// A won flag left in the player record moves the player on.
  virtual void CheckWon();
  virtual void LoadOldDataToNewSystem() {}
  /// The energy refill.
  virtual void RegisterBoard();
  /// The player record's won flag was found: one level up.
  virtual void HandlerWon();
  virtual void RegisterCurrentGame() = 0;
  virtual void SaveTemp() = 0;
  virtual void LoadTemp() = 0;
  virtual void OnStartANewGame();
  virtual void ClearMovesThenRestartGame() = 0;
  void OnRemoteConfigFetched(bool /*complete*/) override {}
  virtual void HandlePointParameterCallBack(const PointParameter& /*parameter*/) {}
  virtual void OnNewDailyData();
  /// The player record is saved when the application loses focus.
  virtual void OnFocusChanged(bool focus);
  /// From the level-select list.
  void SelectLevel(int level) override;
  /// From a level's play button.
  void StartLevel(int level) override;
  /// Remembers the products equipped before a level.
  void Equip(std::vector<Product> products) override;
  virtual void StartPlayerDataLevel() = 0;
  virtual void ProcessTutorialStep();
  /// Starts a level given untyped (the level generator's test play); a value of another type is std::bad_any_cast.
  virtual void StartLevelDirty(const std::any& input) = 0;
  virtual bool IsNotOnAnyAction() = 0;
  void FreeAction() override = 0;
  virtual void InitGame();
  /// A vehicle was collected: one combo step.
  virtual void Combo();
  virtual void PlayComboSound(int combo);
  virtual void GameEndHandler();
  virtual void PlayMusic();
  virtual bool InitTut();
  virtual void Handler(const ParameterTutorialMiniAction& /*action*/) {}
  virtual bool ForceInitTut(int step);
  virtual void StopTut(int indexWhenStop);
  virtual void LoadRemoteConfig() {}
  virtual void Clear();
  virtual void StartInput(float delay);
  virtual void StopInput();
  virtual void OnInputUpdate() = 0;
  void DialogTest(int /*testEnum*/, int /*value*/) override {}
  virtual bool ValidInput();
  virtual void Undo() = 0;
  virtual void OnStartGame();
  void UpdateActionTime() override = 0;
  virtual bool IsOnPlaying() const { return baseGameState == BaseGameState::Playing; }
  virtual bool CheckBoardWin(bool force);
  virtual void SetBoardFinish(bool /*winLose*/) {}
  virtual bool IsBoardWin() = 0;
  virtual bool IsBoardLose() = 0;
  virtual void StartCurrentGameSave();
  virtual void AfterInitGame();
  virtual void CheckShowPackAfterInitGame(int level);
  virtual void SaveLevel() = 0;
  virtual void SaveCurrentGameSave() = 0;
  virtual bool LoadGameSave() = 0;
  virtual void DeleteGameSave() = 0;
  virtual void UpdateGameSaveDisplay() = 0;
  virtual void PrepareReadyToPlay() {}
  virtual void LogCustomForTesting() {}
  virtual std::vector<int> GetGameSaveDisplayPropertyRemap() = 0;
  virtual bool IsInTutorial() { return false; }
  virtual void CheckLogVirtualCurrency(const Trade& trade);
  virtual std::string GetLogName(const Product& product);
  virtual std::string GetQuantityName(const Product& product);
  /// The toast for finished daily quest `key`: none when the settings have no daily quest of that key; else, for the
  /// last such quest, its quest name and its description (formatted with its condition) after "Complete:".
  std::optional<InGameNotification> GetQuestNotification(int key) override;
  bool IsOfferOkayToShow(int /*key*/) override { return false; }
  void UpdateUserProperty() override {}
  /// Asked by the popup manager before its own lookup; none in the framework.
  BasePopup* GetPopup(int /*popupEnum*/) override { return nullptr; }
  /// Asked by the screen root before its own lookup; none in the framework.
  BaseScreen* GetScreen(int /*screenEnum*/) override { return nullptr; }
  virtual void CalculateSessionData() {}
  virtual void SkipLevel() {}
  /// The controller's integer reactive property of that name (its closed list of members); none otherwise.
  rx::IntReactiveProperty* GetRootViewProperty(const std::string& name) override;
  rx::FloatReactiveProperty* GetRootViewPropertyFloat(const std::string& name) override;
  bool CheckShowNavigationDialog() override { return false; }
  bool CheckNavigation(int /*nav*/, bool /*skipScreenCheck*/) override { return false; }
  virtual engine::Vector3 GetPos(const Point& point);
  /// The banner may show for the player's tutorial step and level, by the settings' banner condition.
  virtual bool IsValidToShowAds();
  void HandlerShowNotEnough(int currency) override;
  virtual std::string GetQuantityName(int quantity);
  virtual void HandlerTimeTick() {}
  /// After every sound of the sound front door: vibrates for the first listed vibration of that sound.
  void OnPlaySound(int sound) override;
  virtual void HandlerGameActionRetry();
  virtual void GameActionEventHandler(GameActionEvent action);
  virtual void HandlerWin();
  virtual void HandlerWinAfter();
  virtual void HandlerBoardLose();
  virtual engine::Routine IeFinishingWin();
  virtual engine::Routine IeFinishingBoardLose();
  virtual std::optional<std::vector<int>> GetFinishGameParameter() { return std::nullopt; }
  virtual std::optional<std::vector<int>> GetLoseGameParameter() { return std::nullopt; }
  virtual void HandlerGameOver();
  virtual void HandlerGameOverAfter();
  virtual void HandlerContinue();
  virtual void HandlerNextGame();
  virtual void OnSkipTutorial();
  virtual void AddSave() = 0;
  virtual void ClearMoves() = 0;
  void StartUseShopItem(const tovan::ShopItem& item) override;
  void ClearUseShopItem(bool success) override;
  virtual void HandlerAction() {}
  bool GetCustomCondition(int condition) override = 0;
  Product GetCustomProduct(const Product& product) override = 0;
  virtual void ProductGameActionEventHandler(const ProductAction& action) = 0;
  virtual void OnSubscriptionActivate(int /*key*/) {}
  virtual void HandlerButton(int key, int parameter) = 0;
  virtual bool IsShopItemValidToShow(int key);
  virtual void HandlerHint() {}
  virtual void HandlerUndo();
  virtual void HandlerRevive() {}
  virtual void HandlerSurrender();
  virtual void HandlerPause();
  virtual void HandlerResume();
  virtual void HandlerQuit();
  virtual void Retry();
  bool CustomNoAds() override { return false; }
  /// The day record made its custom properties; the game may fill or replace them.
  virtual void OnDailyDataCustomPropertyCreated(std::vector<rx::IntReactiveProperty>& /*properties*/) {}
  virtual void SkipTutorial(int index, int amount);
  void OnShopStockFilled(const ShopPrice& /*price*/) override {}
  /// The play button; the argument is not used.
  void HandlerButtonPlay(bool retry) override;
  virtual void QuitGameHandler();
  /// A ValidEnum value; NotValid in the framework.
  virtual int CheckValidTutorialButton(int /*buttonEnum*/) { return static_cast<int>(ValidEnum::NotValid); }
  engine::Transform* GetGameLocationEnum(int /*location*/) override { return nullptr; }
  engine::Vector3 GetWorldPos(int /*location*/) override { return engine::Vector3::zero(); }
  virtual std::string PlayModeName() const { return "classic"; }
  virtual void OnLoadedEventDay(int /*key*/) {}

  /// Writes the controller's type to the engine log after the view base's hook.
  void LogCustom() override;

  // ---- Non-virtual ----
  GameRootStartAction AutoStart() const { return autoStart; }
  /// The screen root switches the play-screen toggles through this.
  void OnPlayScreens(bool on) override;
  bool DisableInput() const { return _disableInput; }
  void SetDisableInput(bool disable) { _disableInput = disable; }
  /// The start rule, once the loading screen is done.
  void OnKernelLoadedAndFinishLoadingScreen() override;
  /// Whether the start rule starts a game at once.
  bool PlayScreenOnStart();
  void LoadGameUi();
  /// The banner rule: forbids banners unless IsValidToShowAds, then lets the ads manager re-check its banner.
  void CheckShowBannerAds() override;
  bool IsEnergyMax();
  void ResetEnergyCountDown();
  /// The running input subscription (an empty handle when none).
  const rx::Disposable& InputHandle() const { return _inputHandle; }
  void LevelUp();
  /// Saves the player and the daily record.
  void SavePlayerData();
  bool CheckBoardLose(bool force);
  /// Play: the tutorial check, then the saved game or the player's current level.
  void LoadAndStartCurrentGameSave();
  /// Publishes every equipped game-action product, then forgets the list.
  void InvokeEquip();
  void LogUseBooster(const std::string& boosterName) override;
  bool NextTut(int add, const std::vector<ParameterTutorialMiniAction>* actions);
  /// The display property of game-save key `key`; none when the key is not shown.
  rx::IntReactiveProperty* GetGameSaveProperty(int key) override;
  /// The integer (list) field `name` of the game's tuning asset; none when it has no such field.
  std::optional<int> GetIntCurrentGameSetting(const std::string& name) override;
  std::optional<std::vector<int>> GetIntArrayCurrentGameSetting(const std::string& name) override;
  engine::Component* GameComponent() override { return this; }
  rx::IntReactiveProperty& GameStateProperty() override { return gameState; }
  const std::vector<int>* LevelUnlocks() override;
  /// The game settings, fetched once from the kernel (a miss is asked again next time).
  tovan::GameSetting* gameSetting();
  tovan::InGameSetting* InGameSetting();
  /// The shop item being used, none when idle.
  const std::optional<tovan::ShopItem>& UsingShopItem() const { return _shopItem; }
  const std::optional<std::vector<Product>>& EquippedProducts() const { return _equipped; }

 protected:
  void Register() override;
  /// Fills the game hooks the records, the shop model and analytics call into.
  void InstallHooks();
  void OnKernelLoaded() override;
  void OnApplicationFocus(bool focus) override { OnFocusChanged(focus); }

  tovan::AdsManager* AdsManager() const;
  /// One step of the input loop.
  void InputStep();
  /// Moves in every animator of the list; a missing one is logged with `nullText` when given.
  static void AnimatorsIn(const std::vector<engine::Ref<BaseRxAnimator>>& animators, const char* nullText);

  /// Runs `action` at once when no popup shows, else once the current popup has closed.
  void RunAfterCurrentPopupClosed(std::function<void()> action);

  /// Set once the rate-us popup has been offered on a retry, for the rest of the run.
  bool _rateUsShown = false;
  /// Open from a win to the next frame's win popup, whose coins join the win's step.
  std::optional<ProgressSaves::Batch> _winStep;

 private:
  void RegisterEnumNames();
  void RefillEnergyTick();
  void StartInputNow();

  bool _disableInput = false;
  rx::Disposable _inputHandle;
  engine::Ref<tovan::AdsManager> _adsManager;
  std::optional<std::vector<Product>> _equipped;
  std::optional<tovan::ShopItem> _shopItem;
  engine::Ref<tovan::GameSetting> _gameSetting;
  engine::Ref<tovan::InGameSetting> _inGameSetting;
};

}  // namespace tovan
