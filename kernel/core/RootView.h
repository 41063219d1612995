// RootView: the application root and the kernel of the game. It holds the scene's main parts, caches the two
// databases most views read, and wires the start-up: the kernel's registration and then its own parts at creation;
// at kernel-loaded the announcement to every view, the app-open count, the saves after purchases and rewarded
// videos and the daily-quest notifications.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kernel/core/Kernel.h"
#include "kernel/view/PartRef.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

class AudioManager;
class BaseView;
class BaseGameController;
class EventAggregator;
class KernelGameController;
class GameSetting;
class PoolManager;
class ScreenRoot;
class KernelScreenRoot;
class ShopDatabase;

class RootView : public Kernel {
 public:
  TOVAN_TYPE(RootView, Kernel)

  /// The game controller; also the analytics level and mode provider.
  PartRef<BaseGameController, KernelGameController> gameController;
  PartRef<tovan::ScreenRoot, KernelScreenRoot> screenRoot;
  engine::Ref<tovan::AudioManager> audioManager;
  PartRef<tovan::PoolManager, BaseView> poolManager;
  /// While true the board refuses touch input.
  bool pauseMoving = false;
  /// The tutorial runs; the game controller clears it.
  rx::IntReactiveProperty onTutorial{0};
  /// A game-state value offered to bindings by name.
  rx::IntReactiveProperty gameState{0};
  /// Also send a spend-virtual-currency event for shop purchases paid in soft currency.
  bool tovanLogVirtualCurrency = false;

  /// The root of the run, set first thing at creation; none before, or once it is destroyed.
  static RootView* rootView();
#if TOVAN_DEVELOPER_BUILD
  /// Developer switch: the test popup turns it on, and a test binding view shows while it is on. Release builds
  /// have none, so nothing can turn the developer views on there.
  static rx::IntReactiveProperty& testEnable();
#endif
  /// The type-keyed event broker, made on first read.
  static tovan::EventAggregator& EventAggregator();
  static void SetEventAggregator(std::shared_ptr<tovan::EventAggregator> aggregator);

  /// The game settings of the kernel, cached once found (a miss is asked again next time).
  tovan::GameSetting* GameSetting();
  /// The shop catalogue of the kernel, cached the same way.
  tovan::ShopDatabase* ShopDatabase();

  /// LogShopItem with "ShopItem_" and the name of the key in the game's ShopItemKey family.
  void LogShopItem(int shopItemKey, std::span<const Product> prices);
  /// "in_game_purchase" with the name; with tovanLogVirtualCurrency and a first price in gold or diamonds, also the
  /// spend-virtual-currency event. An empty price list is logged and nothing is sent.
  void LogShopItem(const std::string& shopItemName, std::span<const Product> prices);
  /// "video_rewarded" with the placement `logName`.
  void LogAds(const std::string& logName);
  /// LogAds with the log name of the catalogue's ads item of `adsKey`.
  void LogAds(int adsKey);

  /// The integer reactive property the root offers under `name` (gameState, onTutorial, testEnable); null, with an
  /// error log, for a member that holds none or a name the root does not have.
  rx::IntReactiveProperty* GetProperty(std::string_view name);
  /// The same for a float reactive property (the root offers none).
  rx::FloatReactiveProperty* GetPropertyFloat(std::string_view name);
  /// The integer reactive property named `name`, or null, without a log.
  rx::IntReactiveProperty* IntProperty(std::string_view name);
  /// True when the root has a member named `name`, reactive or not.
  bool HasMember(std::string_view name);

 protected:
  /// The kernel's creation, then the game controller, audio manager and pool manager register, the screen root is
  /// set up, the banner rule applied and the game controller hooked to the remote-configuration ready signal.
  void Awake() override;
  void OnDestroy() override;
  /// The game controller is the analytics level and mode provider.
  void LoadParameterValueRetriever() override;
  /// The kernel's step, then the announcement to views, the app-open count and the save and quest hooks.
  void OnKernelLoaded() override;

 private:
  /// True when `name` is a reactive property of the root; else logs that it holds none or is no member (the root's
  /// members by name are a closed list).
  bool IsReactiveMember(std::string_view name);
  void HookPurchases();
  void HookRewardedVideos();
  void HookDailyQuests();

  engine::Ref<tovan::GameSetting> _gameSetting;
  engine::Ref<tovan::ShopDatabase> _shopDatabase;
  /// The root's own subscriptions and timers, ended with it.
  rx::CompositeDisposable _subscriptions;
};

}  // namespace tovan
