// BaseGameController: equipped products, the shop item in use, the booster count with its record, the virtual-currency
// records of trades, product names, the not-enough messages, the pack offer after a game starts, and the tutorial
// step operations.
#include <algorithm>
#include <cctype>
#include <string>

#include "common/extensions/TimingExtensions.h"
#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupShop.h"
#include "game/framework/BaseGameController.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/Trade.h"
#include "model/Quantity.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogs.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

// Most operations here are small steps called by other parts of the game, tied together by state
// on the controller and the player data. The equipped products and the shop item in use are each
// held in an optional, then taken out and emptied before they are acted on, so one setting is used
// at most once. A trade passes through CheckLogVirtualCurrency, which splits it into booster, earn
// and spend records. The tutorial operations share the player's tutorialStep; NextTut and
// ForceInitTut write it first and then return the answer of InitTut.
std::string Lower(std::string text) {
  // Taking unsigned char matters: tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string LowerName(BuiltInEnumType family, int key) {
  return Lower(BaseGameControllerExtension::GetName(family, key));
}

}  // namespace

// ---- Equipped products and the shop item in use ----

void BaseGameController::Equip(std::vector<Product> products) { _equipped = std::move(products); }

void BaseGameController::InvokeEquip() {
  std::optional<std::vector<Product>> equipped = std::move(_equipped);
  // A moved-from optional still counts as holding a value, so this reset is what makes a second
  // call without a new Equip do nothing. It also comes before the events, so a listener may call
  // Equip without touching the list being walked.
  _equipped.reset();
  if (!equipped) return;
  for (const Product& product : *equipped) {
    // Products of other quantities are dropped here without an event.
    if (product.quantity == Quantity::GameAction) {
      SubjectController::ProductGameActionEvent().OnNext(ProductAction::FromProduct(product));
    }
  }
}

void BaseGameController::StartUseShopItem(const tovan::ShopItem& item) { _shopItem = item; }

// The pending item is cleared on failure too; it is spent only on success, so a failed use costs
// nothing and cannot be charged by a later call.
void BaseGameController::ClearUseShopItem(bool success) {
  std::optional<tovan::ShopItem> item = std::move(_shopItem);
  _shopItem.reset();
  if (!success || !item) return;
  // Must come before Spend, so that the hold on saving is already in force when the item is spent.
  if (item->ignoreSave) ReactivePlayerData::IgnoreSaveUntilTurnOn();
  item->Spend();
}

// ---- Records ----

void BaseGameController::LogUseBooster(const std::string& boosterName) {
  // This count is what the level-end record sends as use_booster_count, so a booster logged by
  // another route would be missing there.
  ++BoosterCount;
  Vorel::VorelLogUseBooster record;
  record.name = boosterName;
  record.level = PlayerData().DisplayCurrentLevel();
  record.mode = PlayModeName();
  record.Post(false);
}

void BaseGameController::CheckLogVirtualCurrency(const Trade& trade) {
  if (!trade.BoosterName().empty()) LogUseBooster(trade.BoosterName());
  // Generic because the earn and spend records are separate types with the same fields. The value
  // is passed in, as it comes from the product for an earning and from the price for a spending,
  // or is 0 when the trade lacks one.
  auto fill = [](auto& record, const TradeLog& log, double value) {
    record.virtual_currency_name = log.virtualCurrencyName;
    record.value = value;
    record.placement = LowerName(BuiltInEnumType::LogPlacement, log.placement);
    record.item_type = LowerName(BuiltInEnumType::LogItemType, log.itemType);
    record.item_id = log.itemId;
    record.Post(false);
  };
  if (const std::optional<TradeLog>& earn = trade.EarnLog(); earn && earn->active) {
    Vorel::VorelLogEarnVirtualCurrency record;
    fill(record, *earn, trade.Product() ? trade.Product()->amount : 0);
  }
  if (const std::optional<TradeLog>& spend = trade.SpendLog(); spend && spend->active) {
    Vorel::VorelLogSpendVirtualCurrency record;
    fill(record, *spend, trade.Price() ? trade.Price()->amount : 0);
  }
}

// Joins kind, index and amount: gold with index 0 and amount 50 gives "gold_0_50". GetQuantityName
// leaves the amount out, so trades of different sizes share a name.
std::string BaseGameController::GetLogName(const Product& product) {
  return engine::EnumLowerName(product.quantity) + "_" + std::to_string(product.index) + "_" +
         std::to_string(product.amount);
}

std::string BaseGameController::GetQuantityName(const Product& product) {
  return engine::EnumLowerName(product.quantity) + "_" + std::to_string(product.index);
}

std::string BaseGameController::GetQuantityName(int quantity) {
  switch (static_cast<Quantity>(quantity)) {
    case Quantity::Gold:
      return "gold";
    case Quantity::Diamond:
      return "diamond";
    case Quantity::Energy:
      return "energy";
    case Quantity::Spin:
      return "spine";
    default:
      return engine::EnumName(static_cast<Quantity>(quantity));
  }
}

void BaseGameController::HandlerShowNotEnough(int currency) {
  const Quantity kind = static_cast<Quantity>(currency);
  // Only these three lead to the shop offer; any other currency gets a plain broadcast message and
  // no dialog.
  if (kind != Quantity::Gold && kind != Quantity::Diamond && kind != Quantity::Energy) {
    SubjectController::MessageBroadcastingEvent().OnNext(
        BroadcastMessage(0, "Not enough " + GetQuantityName(currency)));
    return;
  }
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  if (!dialogs) return;
  dialogs->ShowMessage(
      "You don't have enough " + GetQuantityName(currency) + ". Do you want to buy more?",
      [] {
        // Looked up afresh because this runs when the player answers, by which time the screen
        // found above may be gone.
        tovan::ScreenRoot* root = ScreenRoot();
        if (!root) return;
        if (DialogController* host = root->dialogController.Get()) host->CloseAll();
        if (PopupManager* popups = root->popupManager.Get()) {
          popups->ShowPopup<PopupShop>(0, WhenPopupClose::Close, std::nullopt);
        }
      },
      [] {});
}

std::optional<InGameNotification> BaseGameController::GetQuestNotification(int key) {
  tovan::GameSetting* settings = gameSetting();
  if (!settings) return std::nullopt;
  const DailyQuestItem* quest = nullptr;
  for (const DailyQuestItem& item : settings->dailyQuestItems) {
    // The search does not stop at a match, so with duplicate keys the last item wins.
    if (item.key == key) quest = &item;
  }
  if (!quest) return std::nullopt;
  // The quest's description is itself the format text, filled with its Condition().
  return InGameNotification{BaseGameControllerExtension::GetName(BuiltInEnumType::QuestEnum, key),
                            engine::Format("<color=green>Complete:</color> " + quest->description, quest->Condition())};
}

// ---- Pack offer after a game starts ----

void BaseGameController::AfterInitGame() { CheckShowPackAfterInitGame(PlayerData().CurrentLevel()); }

void BaseGameController::CheckShowPackAfterInitGame(int level) {
  tovan::GameSetting* settings = gameSetting();
  if (!settings) return;
  for (const PackShowSetting& pack : settings->packShowAfterInitGame) {
    if (!IsShopItemValidToShow(pack.key) || !pack.levelConditionCheck.CheckCondition(level)) continue;
    // Copied because the timer callback runs after this loop has ended and must not hold a
    // reference into the settings list.
    const int key = pack.key;
    TovanExtensions::Timer(
        pack.delayCheck,
        [key] {
          tovan::ScreenRoot* screens = ScreenRoot();
          // Checked when the delay ends, not when it starts: a popup or dialog open at that moment
          // cancels the offer for this game start.
          if (!screens || screens->AnyPopupOrDialogShow()) return;
          PopupManager* popups = screens->popupManager.Get();
          if (PopupPack* packPopup = popups ? popups->Resolve<PopupPack>() : nullptr) packPopup->ShowPack(key);
        },
        *this);
    // The first pack that passes ends the search, so list order is priority, and a cancelled offer
    // does not pass to the next pack.
    return;
  }
}

bool BaseGameController::IsShopItemValidToShow(int key) {
  if (SessionData().packShowed[key] > 0) return false;
  // Key 0 is the one pack that also depends on ads: it is held back once NoAds() is true, while
  // other keys ignore that.
  return key != 0 || !AdsManager::NoAds();
}

// ---- Tutorial steps ----

bool BaseGameController::InitTut() {
  engine::Debug::Log("PlayerData.tutorialStep" + std::to_string(PlayerData().tutorialStep));
  return false;
}

// The actions are handled before the step moves, so their handlers still see the old tutorialStep.
// IsTutNexted is set before InitTut, which can then tell an advance from the jump made by
// ForceInitTut.
bool BaseGameController::NextTut(int add, const std::vector<ParameterTutorialMiniAction>* actions) {
  if (actions) {
    for (const ParameterTutorialMiniAction& action : *actions) Handler(action);
  }
  PlayerData().tutorialStep += add;
  IsTutNexted = true;
  return InitTut();
}

bool BaseGameController::ForceInitTut(int step) {
  PlayerData().tutorialStep = step;
  IsTutNexted = false;
  return InitTut();
}

void BaseGameController::StopTut(int indexWhenStop) {
  // Written before the components stop, so they already see the final step. Passing -1 gives the
  // value that lets the idle hint run again.
  PlayerData().tutorialStep = indexWhenStop;
  if (tovan::IActiveTutorialComponents* components = IActiveTutorialComponents()) components->StopTut();
  if (RootView* root = RootView::rootView()) root->onTutorial.SetValue(0);
  // Input and ray casts come back on even when there are no tutorial components or root view to
  // stop.
  _disableInput = false;
  if (tovan::ScreenRoot* screens = ScreenRoot()) screens->TurnRayCast(true);
  CheckShowBannerAds();
}

// Moves the step only, without InitTut: from step 3 an amount of 2 gives 5, and nothing is set up
// for it here.
void BaseGameController::SkipTutorial(int /*index*/, int amount) { PlayerData().tutorialStep += amount; }

}  // namespace tovan
