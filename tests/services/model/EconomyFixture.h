// EconomyFixture: an engine with a kernel that registers the test's shop catalogue, game settings and graphic assets,
// and game hooks that record what the economy asks of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/Trade.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/core/Format.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace testkit {

// Runs each test on an engine with a working kernel whose three databases belong to the fixture.
// SetUp creates the databases and then BuildKernel hands them to the kernel and installs hooks
// that turn trade and shop records into lines in calls. RelaunchWithKernel starts the engine again
// and repeats only the second step, so catalogue edits and recorded calls carry over while the
// kernel is new.
class EconomyFixture : public EngineFixture {
 public:
  // Looked up afresh at each call, so a test reaches the current data after a relaunch; a
  // reference kept from before might not.
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static tovan::ReactivePlayerDailyData& Daily() { return tovan::BaseFrameworkView::DailyData(); }
  static tovan::ReactivePlayerWeeklyData& Weekly() { return tovan::BaseFrameworkView::WeeklyData(); }

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    shop = std::make_unique<tovan::ShopDatabase>();
    settings = std::make_unique<tovan::GameSetting>();
    graphics = std::make_unique<tovan::GraphicAssetDatabase>();
    BuildKernel();
  }

  /// The kernel and the recording hooks; again after a relaunch.
  void BuildKernel() {
    scene = KernelScene::Build([this](KernelScene& s) {
      s.remote->defaultConfigs2 = {{"combo_time", 2.5f}};
      // The kernel gets plain pointers and the fixture stays the owner, so the databases must
      // exist before this runs and outlive the scene.
      s.kernel->databases = {shop.get(), settings.get(), graphics.get()};
    });
    tovan::GameHooks& hooks = tovan::GameHooks::Current();
    hooks.checkLogVirtualCurrency = [this](const tovan::Trade& trade) {
      std::string line = "log";
      if (!trade.BoosterName().empty()) line += " booster " + trade.BoosterName();
      // A log is named only when the trade has one and it is active.
      if (trade.EarnLog() && trade.EarnLog()->active) line += " earn " + trade.EarnLog()->virtualCurrencyName;
      if (trade.SpendLog() && trade.SpendLog()->active) line += " spend " + trade.SpendLog()->virtualCurrencyName;
      calls.push_back(line);
    };
    hooks.logShopItem = [this](int key, std::span<const tovan::Product> prices) {
      // Only the first price reaches the line, and an empty list is written as 0.
      calls.push_back(engine::Format("shop item {0} for {1}", key, prices.empty() ? 0 : prices[0].amount));
    };
  }

  void RelaunchWithKernel() {
    Relaunch();
    BuildKernel();
  }

  std::unique_ptr<tovan::ShopDatabase> shop;
  std::unique_ptr<tovan::GameSetting> settings;
  std::unique_ptr<tovan::GraphicAssetDatabase> graphics;
  // Declared after the databases, so it is destroyed before them.
  KernelScene scene;
  /// What the hooks heard, in order.
  std::vector<std::string> calls;
};

}  // namespace testkit
