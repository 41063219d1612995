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

#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupShop.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/WriteHookScope.h"
#include "ui/popups/PopupManager.h"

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
  /// The day of March 2026 each fresh game is launched on.
  int relaunchDay = 10;
};

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DurableStepSweep : public scenetest::LaunchedScene, public ::testing::WithParamInterface<SweepRow> {
 public:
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

  /// A run on the data folder with the wall clock at noon of `day` March 2026.
  void StartOn(int day) {
    Launch(3, GameScene::Build);
    engine::Clock::SetNow(engine::DateTime(2026, 3, day, 12, 0, 0));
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
  bool CloseCurrent() {
    tovan::BasePopup* popup = Screens().popupManager->GetCurrentPopup();
    return popup && popup->close->Click() && RunUntil([] { return !Screens().popupManager->GetCurrentPopup(); }, 3.0f);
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
