// The stop sweep: each economic action of the running game is stopped at every frame boundary and after every single
// file write; a fresh game on the data folder as it stood then finds the action done exactly once or not at all
// (balances, products and flags agreeing), and where it is not done the player can take it again.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/quests/CurrentEventDayPlayerData.h"
#include "economy/quests/CustomDailyGiftClaimScript.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/RewardView.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Store.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/purchases/BasePurchaser.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/WriteHookScope.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

namespace fs = std::filesystem;

/// The stored values one action changes, as a fresh game reads them.
using Outcome = std::vector<int>;

class DurableStepSweep;

struct SweepRow {
  const char* name;
  /// Brings the game on the home screen to where the action starts; false when it could not.
  std::function<bool(DurableStepSweep&)> prepare;
  /// Starts the action (a press, a launch on the next day).
  std::function<bool(DurableStepSweep&)> act;
  /// The action has run its course in the live game.
  std::function<bool(DurableStepSweep&)> settled;
  std::function<Outcome()> outcome;
  /// The action is offered again (read where it did not happen).
  std::function<bool(DurableStepSweep&)> retakeable;
  /// The day of the month each fresh game is launched on.
  int relaunchDay = 10;
  /// The month of 2026 every game of the row runs in.
  int month = 3;
  /// What a fresh game does on the home screen before the outcome is read (a store's redelivery); none when empty.
  std::function<bool(DurableStepSweep&)> relaunched = nullptr;
};

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DurableStepSweep : public scenetest::LaunchedScene, public ::testing::WithParamInterface<SweepRow> {
 public:
  using LaunchedScene::CloseCurrent;
  using LaunchedScene::GoHome;
  static constexpr int kDay = 10;
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static tovan::ReactivePlayerDailyData& Daily() { return tovan::BaseFrameworkView::DailyData(); }
  template <class P>
  static P* Popup() {
    return Screens().popupManager->Resolve<P>();
  }
  template <class P>
  static bool Showing() {
    return Screens().popupManager->GetCurrentPopup() == Popup<P>();
  }
  static engine::ui::Button* ButtonOf(const std::string& item, const std::string& button) {
    engine::GameObject* view = engine::GameObject::Find(item);
    engine::Transform* child = view ? view->transform()->Find(button) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
  /// The reward popup has come and gone, and the saves it held are written.
  bool RewardCameAndWent() {
    const bool showing = Popup<tovan::PopupShowReward>()->IsShowing();
    _rewardShown = _rewardShown || showing;
    return _rewardShown && !showing && !tovan::ReactivePlayerData::IsIgnoringSave();
  }

  /// A run on the data folder with the wall clock at noon of `day` of the row's month.
  void StartOn(int day) {
    Launch(3, GameScene::Build);
    engine::Clock::SetNow(engine::DateTime(2026, GetParam().month, day, 12, 0, 0));
  }
  /// As StartOn, then frames until the home screen shows.
  bool LaunchOn(int day) {
    StartOn(day);
    return RunUntil([] { return OnHome(); }, 10.0f);
  }
  static bool Home() { return OnHome(); }
  bool Await(const std::function<bool()>& done) { return RunUntil(done, 3.0f); }
  /// The check-in the first home of a day offers, taken or dismissed.
  bool PastCheckIn(bool take) {
    if (!RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) return false;
    if (!take) return CloseCurrent();
    return Popup<tovan::PopupDailyReward>()->takeButton->Click() &&
           RunUntil([] { return Popup<tovan::PopupShowReward>()->IsShowing(); }, 3.0f) &&
           RunUntil([] { return !Popup<tovan::PopupShowReward>()->IsShowing(); }, 8.0f) && CloseCurrent();
  }
  bool OpenShop() {
    auto* shopButton = engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>();
    return shopButton->Click() && RunUntil([] { return Showing<tovan::PopupShop>(); }, 2.0f);
  }
  /// Balances set and on disk, then the shop open.
  bool ShopWith(int gold, int gems) {
    Player().gold.SetValue(gold);
    Player().gem.SetValue(gems);
    Player().Save();
    return tovan::ProgressSaves::Flush() && OpenShop();
  }
  /// Plays level `level` and wins it, up to the win popup.
  bool Won(int level) { return WinLevel(level); }
  /// A button of the home screen.
  static engine::ui::Button* HomeButton(const std::string& name) {
    engine::Transform* button = Screens().startScreen->transform()->Find(name);
    return button ? button->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
  /// The list `List` open from the home button `button`, with the item of quest `key`; null when it is not shown.
  template <class List>
  tovan::GenericQuestItemView* OpenQuest(const std::string& button, int key) {
    if (!Showing<List>()) {
      engine::ui::Button* open = HomeButton(button);
      if (!open || !open->Click() || !RunUntil([] { return Showing<List>(); }, 2.0f)) return nullptr;
    }
    for (const auto& item : Popup<List>()->items)
      if (item && item->Data() && item->Data()->Key() == key) return item.Get();
    return nullptr;
  }
  /// The level `level` playing, its board's score at `score`.
  bool Playing(int level, int score) {
    GameController& game = Controller();
    game.StartLevel(level);
    if (!RunUntil([&] { return game.GameState() == GameState::Playing; }, 5.0f)) return false;
    // Past the popup manager's guard against showing one popup twice within a second.
    RunUntil([] { return false; }, 1.1f);
    if (!game.CurrentGameSave) return false;
    game.CurrentGameSave->Set(static_cast<int>(GameSaveKey::Star), score);
    return true;
  }
  /// The level `level` playing with its clock at its last second, up to the offer of more time.
  bool OutOfTime(int level) {
    if (!Playing(level, 0)) return false;
    Controller().CurrentGameSave->Set(static_cast<int>(GameSaveKey::TimeRemain), 1);
    return RunUntil([] { return Showing<tovan::PopupContinue2>(); }, 3.0f);
  }
  static bool PlayingOn() { return Controller().GameState() == GameState::Playing; }
  /// The day event's popup open from its home button.
  bool OpenEvent() {
    if (Showing<tovan::PopupEvent>()) return true;
    engine::ui::Button* button = HomeButton("EventButton");
    return button && button->gameObject()->activeInHierarchy() && button->Click() &&
           RunUntil([] { return Showing<tovan::PopupEvent>(); }, 3.0f);
  }
  bool PressBuy(const std::string& item) {
    engine::ui::Button* buy = ButtonOf(item, "BuyButton");
    return buy && RunUntil([&] { return buy->interactable(); }, 3.0f) && buy->Click();
  }

 protected:
  fs::path Data() const { return fs::path(_folder / "data"); }

  /// The files a stop keeps: the analytics event log is no game state.
  std::vector<fs::path> Kept() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(Data())) {
      if (entry.is_regular_file() && entry.path().filename() != sdk::Analytics::kLogFileName) {
        kept.push_back(entry.path());
      }
    }
    return kept;
  }
  /// Keeps the data folder as it stands, unless it stands as at the last stop.
  void Stop() {
    std::string content;
    for (const fs::path& file : Kept()) content += file.filename().string() + "\n" + Text(file) + "\n";
    if (!_stops.empty() && content == _lastStop) return;
    _lastStop = std::move(content);
    const fs::path copy = fs::path(_folder / "stops") / std::to_string(_stops.size());
    fs::create_directories(copy);
    for (const fs::path& file : Kept()) fs::copy_file(file, copy / file.filename());
    _stops.push_back(copy);
  }

  /// A fresh game on the folder of stop `stop`: the outcome it reads and whether the action is offered again.
  Outcome Relaunch(const fs::path& stop, bool& retakeable) {
    _launch.reset();
    fs::remove_all(Data());
    fs::copy(stop, Data());
    EXPECT_TRUE(LaunchOn(GetParam().relaunchDay)) << stop << "\n" << _messages.str();
    if (GetParam().relaunched) {
      EXPECT_TRUE(GetParam().relaunched(*this)) << stop << "\n" << _messages.str();
    }
    Outcome outcome = GetParam().outcome();
    retakeable = GetParam().retakeable(*this);
    return outcome;
  }

  std::vector<fs::path> _stops;
  std::string _lastStop;
  bool _rewardShown = false;
};

TEST_P(DurableStepSweep, EveryStopLeavesTheActionDoneOnceOrNotAtAll) {
  const SweepRow& row = GetParam();
  ASSERT_TRUE(LaunchOn(kDay)) << _messages.str();
  ASSERT_TRUE(row.prepare(*this)) << _messages.str();
  ASSERT_TRUE(tovan::ProgressSaves::Flush());
  const Outcome liveBefore = row.outcome();
  Stop();
  {
    const testkit::WriteHookScope hook([this](const std::string&) { Stop(); });
    ASSERT_TRUE(row.act(*this)) << _messages.str();
    for (float t = 0; t < 12.0f && !row.settled(*this); t += kFrame) {
      _launch->Step(kFrame);
      Stop();
    }
    RunUntil(
        [this] {
          Stop();
          return false;
        },
        0.5f);
  }
  ASSERT_TRUE(row.settled(*this)) << _messages.str();
  const Outcome liveDone = row.outcome();
  ASSERT_NE(liveBefore, liveDone) << "the action changed nothing";
  const std::vector<fs::path> stops = _stops;

  bool retakeable = false;
  const Outcome before = Relaunch(stops.front(), retakeable);
  const Outcome done = Relaunch(stops.back(), retakeable);
  ASSERT_EQ(done, liveDone) << "a fresh game after the action reads it as the game that did it";
  for (const fs::path& stop : stops) {
    const Outcome found = Relaunch(stop, retakeable);
    EXPECT_TRUE(found == before || found == done)
        << row.name << ": stopped at " << stop.filename() << " of " << stops.size() << ", a fresh game reads "
        << testing::PrintToString(found) << ", neither " << testing::PrintToString(before) << " (not done) nor "
        << testing::PrintToString(done) << " (done once)";
    if (found == before && before != done) {
      EXPECT_TRUE(retakeable) << row.name << ": stopped at " << stop.filename();
    }
  }
}

int Flag(bool value) { return value ? 1 : 0; }

constexpr int kFinishLevelQuest = 5;
constexpr int kWonLevel = 2;

Outcome QuestOutcome() {
  return {DurableStepSweep::Player().gold.Value(),
          Flag(DurableStepSweep::Daily().dailyQuestChecker[kFinishLevelQuest])};
}

Outcome HomeGiftOutcome() {
  return {DurableStepSweep::Player().gold.Value(),
          DurableStepSweep::Daily()
              .GetCustomProperty(static_cast<int>(tovan::CustomDailyDataProperty::DailyHomeGift))
              .Value()};
}

Outcome WonLevelOutcome() {
  auto& player = DurableStepSweep::Player();
  return {player.gold.Value(), player.levelProgress[kWonLevel], player.CurrentLevel(),
          DurableStepSweep::Daily().dailyQuestData[kFinishLevelQuest]};
}

Outcome StoreOutcome() {
  return {DurableStepSweep::Player().gem.Value(), static_cast<int>(engine::PlayerPrefs::GetInt("iap_granted_SIM-1")),
          static_cast<int>(sdk::Store::Unfinished().size())};
}

/// The store has started and handed over what it still had to deliver.
bool StoreDelivered(DurableStepSweep& sweep) {
  return sweep.Await([] { return tovan::BasePurchaser::IsInitialized() && sdk::Store::Unfinished().empty(); });
}

// 100 gems from the simulated store: the purchaser's grant with its mark, then the store's confirmation.
SweepRow StoreRow() {
  SweepRow row{"a store purchase",
               [](DurableStepSweep& sweep) {
                 return sweep.PastCheckIn(false) && sweep.ShopWith(300, 100) &&
                        sweep.Await([] { return tovan::BasePurchaser::IsInitialized(); });
               },
               [](DurableStepSweep& sweep) { return sweep.PressBuy("ShopItem_PackageGem1"); },
               [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent() && sdk::Store::Unfinished().empty(); },
               StoreOutcome,
               [](DurableStepSweep&) { return DurableStepSweep::Player().gem.Value() == 100; }};
  row.relaunched = StoreDelivered;
  return row;
}

Outcome AchievementOutcome() {
  return {DurableStepSweep::Player().gold.Value(), DurableStepSweep::Player().achievementChecker[kFinishLevelQuest]};
}

/// A claim of the quest "finish level" from the list `List` behind the home button `button`, after a won level.
template <class List>
SweepRow QuestRow(const char* name, const char* button, int wonLevel, std::function<Outcome()> outcome,
                  std::function<bool()> unclaimed) {
  return {name,
          [button, wonLevel](DurableStepSweep& sweep) {
            if (!sweep.PastCheckIn(false) || !sweep.Won(wonLevel) || !sweep.GoHome()) return false;
            tovan::GenericQuestItemView* item = sweep.OpenQuest<List>(button, kFinishLevelQuest);
            return item && item->State() == tovan::QuestState::Complete;
          },
          [button](DurableStepSweep& sweep) {
            tovan::GenericQuestItemView* item = sweep.OpenQuest<List>(button, kFinishLevelQuest);
            return item && item->btnGet->Click();
          },
          [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); },
          std::move(outcome),
          [button, unclaimed](DurableStepSweep& sweep) {
            tovan::GenericQuestItemView* item = sweep.OpenQuest<List>(button, kFinishLevelQuest);
            return item && item->State() == tovan::QuestState::Complete && unclaimed();
          }};
}

Outcome DayEventOutcome() {
  const std::optional<tovan::CurrentEventDayPlayerData>& event = tovan::EventDayManager::Data();
  return {DurableStepSweep::Player().gold.Value(), event ? event->progress : -1,
          Flag(event && !event->claimed.empty() && event->claimed[0])};
}

tovan::RewardViewExtended* FirstEventPrize() {
  auto* popup = DurableStepSweep::Popup<tovan::PopupEvent>();
  auto* track = popup ? popup->gameObject()->GetComponentInChildren<tovan::GenericPopupEventDependency>(true) : nullptr;
  return track && !track->RewardViews().empty() ? track->RewardViews()[0] : nullptr;
}

// January's event, its first prize (100 coins at 3 won levels) reached.
SweepRow DayEventRow() {
  SweepRow row{"the day event's reward",
               [](DurableStepSweep& sweep) {
                 return sweep.PastCheckIn(false) && sweep.Won(10) && sweep.GoHome() &&
                        tovan::EventDayManager::AddEventProgress(2) && sweep.OpenEvent() && FirstEventPrize();
               },
               [](DurableStepSweep&) { return FirstEventPrize()->Button()->Click(); },
               [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); },
               DayEventOutcome,
               [](DurableStepSweep& sweep) {
                 const std::optional<tovan::CurrentEventDayPlayerData>& event = tovan::EventDayManager::Data();
                 return event && event->progress >= 3 && (event->claimed.empty() || !event->claimed[0]) &&
                        sweep.OpenEvent();
               }};
  row.month = 1;
  return row;
}

Outcome AdRewardOutcome() {
  constexpr int kKey = static_cast<int>(AdsItemKey::ShopGoldAds);
  return {DurableStepSweep::Player().gold.Value(), DurableStepSweep::Daily().adsRewardCounter[kKey],
          DurableStepSweep::Daily().adsRewardTaken[kKey]};
}

// The shop's video row opens the ad item popup over the shop, whose video pays 100 coins.
SweepRow AdRewardRow() {
  return {"an ad reward item",
          [](DurableStepSweep& sweep) {
            if (!sweep.PastCheckIn(false) || !sweep.ShopWith(10, 100) || sweep.Await([] { return false; }))
              return false;
            engine::GameObject* row = engine::GameObject::Find("VideoCoins");
            return row && row->GetComponent<engine::ui::Button>()->Click() &&
                   sweep.Await([] { return DurableStepSweep::Showing<tovan::PopupAdsItem>(); }) && sweep.Await([] {
                     return DurableStepSweep::Popup<tovan::PopupAdsItem>()->adsButton->WatchAdsButton()->interactable();
                   });
          },
          [](DurableStepSweep&) {
            return DurableStepSweep::Popup<tovan::PopupAdsItem>()->adsButton->WatchAdsButton()->Click();
          },
          [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); },
          AdRewardOutcome,
          [](DurableStepSweep&) { return DurableStepSweep::Player().gold.Value() == 10; }};
}

constexpr int kWatchAdsQuest = static_cast<int>(QuestEnum::WatchAds);
/// A level with a clock: a run out of time offers the continue.
constexpr int kTimedLevel = 10;

/// The continues of the level's stored game save, as the next start finds them (0 without one).
int StoredContinues() {
  const engine::Json save = engine::Json::parse(engine::PlayerPrefs::GetString("game_save"), nullptr, false);
  return save.is_object() && save.contains("continued") ? save["continued"].get<int>() : 0;
}

Outcome ContinueOutcome() {
  return {DurableStepSweep::Daily().dailyQuestData[kWatchAdsQuest],
          DurableStepSweep::Player().achievementData[kWatchAdsQuest], StoredContinues()};
}

tovan::StandaloneAdsButtonView* ContinueVideo() {
  auto* popup = DurableStepSweep::Popup<tovan::PopupContinue2>();
  return popup ? popup->gameObject()->GetComponentInChildren<tovan::StandaloneAdsButtonView>(true) : nullptr;
}

// The video of the continue after a run out of time: the level goes on and, a second later, the video counts for
// the quests. The level's clock is set to its last second so that it runs out at once. The continue itself lives in
// the running level only (a level started again starts afresh), so a stop before the count finds nothing done.
SweepRow RewardedContinueRow() {
  return {"the rewarded continue",
          [](DurableStepSweep& sweep) {
            return sweep.PastCheckIn(false) && sweep.OutOfTime(kTimedLevel) &&
                   sweep.Await([] { return ContinueVideo() && ContinueVideo()->WatchAdsButton()->interactable(); });
          },
          [](DurableStepSweep&) { return ContinueVideo()->WatchAdsButton()->Click(); },
          [](DurableStepSweep&) {
            return DurableStepSweep::PlayingOn() && DurableStepSweep::Daily().dailyQuestData[kWatchAdsQuest] > 0 &&
                   tovan::ProgressSaves::IsSaved();
          },
          ContinueOutcome,
          // The level, played again, runs out of time again and offers the video again.
          [](DurableStepSweep& sweep) {
            return sweep.OutOfTime(kTimedLevel) &&
                   sweep.Await([] { return ContinueVideo() && ContinueVideo()->WatchAdsButton()->interactable(); });
          }};
}

SweepRow HomeGiftRow() {
  return {"the home gift",
          [](DurableStepSweep& sweep) {
            engine::ui::Button* gift = DurableStepSweep::HomeButton("HomeGiftButton");
            return sweep.PastCheckIn(false) && gift && gift->gameObject()->activeSelf() &&
                   !sweep.Await([] { return false; });
          },
          [](DurableStepSweep&) { return DurableStepSweep::HomeButton("HomeGiftButton")->Click(); },
          [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); },
          HomeGiftOutcome,
          [](DurableStepSweep&) {
            engine::ui::Button* gift = DurableStepSweep::HomeButton("HomeGiftButton");
            return gift && gift->gameObject()->activeSelf();
          }};
}

// The forced win of a level whose board scored 30: the level's stars, the quests it moves and its coins.
SweepRow WonLevelRow() {
  return {"a won level's coins",
          [](DurableStepSweep& sweep) { return sweep.PastCheckIn(false) && sweep.Playing(kWonLevel, 30); },
          [](DurableStepSweep&) {
            tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
            return true;
          },
          [](DurableStepSweep&) {
            return DurableStepSweep::Showing<tovan::PopupWin>() && tovan::ProgressSaves::IsSaved() &&
                   !tovan::ReactivePlayerData::IsIgnoringSave();
          },
          WonLevelOutcome,
          // Not won yet: playing it again wins it.
          [](DurableStepSweep&) { return DurableStepSweep::Player().levelProgress[kWonLevel] == 0; }};
}

Outcome CheckInOutcome() {
  auto& player = DurableStepSweep::Player();
  return {player.gold.Value(), player.dailyGiftProgress, Flag(player.dailyGiftChecked),
          Flag(DurableStepSweep::Daily().dailyGiftChecked)};
}

Outcome NewDayOutcome() {
  auto& player = DurableStepSweep::Player();
  return {player.days, player.dailyGiftProgress, Flag(player.dailyGiftChecked),
          Flag(DurableStepSweep::Daily().dailyGiftChecked),
          engine::PlayerPrefs::GetInt(tovan::ReactivePlayerDailyData::kLastEpochDateKey)};
}

Outcome ShopOutcome() {
  auto& player = DurableStepSweep::Player();
  return {player.gold.Value(), player.gem.Value(), player.GetCustomProperty(0).Value(),
          player.GetCustomProperty(1).Value(), player.GetCustomProperty(2).Value()};
}

SweepRow ShopRow(const char* name, const char* item) {
  return {name, [](DurableStepSweep& sweep) { return sweep.PastCheckIn(false) && sweep.ShopWith(300, 100); },
          [item](DurableStepSweep& sweep) { return sweep.PressBuy(item); },
          [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); }, ShopOutcome,
          // The balances before the action still pay for it.
          [](DurableStepSweep&) {
            return DurableStepSweep::Player().gold.Value() == 300 && DurableStepSweep::Player().gem.Value() == 100;
          }};
}

const SweepRow kRows[] = {
    {"check-in",
     [](DurableStepSweep& sweep) { return sweep.Await(DurableStepSweep::Showing<tovan::PopupDailyReward>); },
     [](DurableStepSweep&) { return DurableStepSweep::Popup<tovan::PopupDailyReward>()->takeButton->Click(); },
     [](DurableStepSweep& sweep) { return sweep.RewardCameAndWent(); }, CheckInOutcome,
     [](DurableStepSweep& sweep) {
       return sweep.Await(DurableStepSweep::Showing<tovan::PopupDailyReward>) &&
              !DurableStepSweep::Player().dailyGiftChecked;
     }},
    // The next day's first launch: the day's mark, the player's new day and the fresh day record.
    {"new day", [](DurableStepSweep& sweep) { return sweep.PastCheckIn(true); },
     [](DurableStepSweep& sweep) {
       sweep.StartOn(DurableStepSweep::kDay + 1);
       return true;
     },
     [](DurableStepSweep&) { return DurableStepSweep::Home(); }, NewDayOutcome, [](DurableStepSweep&) { return false; },
     DurableStepSweep::kDay + 1},
    ShopRow("a booster for coins", "ShopItem_BuyBooster0"),
    ShopRow("gems for coins", "ShopItem_PackageGem2"),
    ShopRow("a magnet for coins", "ShopItem_BuyBooster1"),
    QuestRow<tovan::PopupDailyQuest>("a quest claim", "QuestsButton", kWonLevel, QuestOutcome,
                                     [] { return !DurableStepSweep::Daily().dailyQuestChecker[kFinishLevelQuest]; }),
    QuestRow<tovan::PopupAchievement>(
        "an achievement claim", "AchievementsButton", 4, AchievementOutcome,
        [] { return DurableStepSweep::Player().achievementChecker[kFinishLevelQuest] == 0; }),
    HomeGiftRow(),
    WonLevelRow(),
    StoreRow(),
    DayEventRow(),
    AdRewardRow(),
    RewardedContinueRow(),
};

INSTANTIATE_TEST_SUITE_P(Actions, DurableStepSweep, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<SweepRow>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace Mobrix
