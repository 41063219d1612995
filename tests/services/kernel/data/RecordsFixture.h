// RecordsFixture: an engine with a kernel that registers a shop catalogue and game settings owned by the test, the
// bus subjects the records publish collected as text, and the game hooks recorded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/data/JournalSlots.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace testkit {

// Builds an engine whose kernel reads two databases held by the test, and turns what the bus and
// the hooks emit into lines of one shared list, so that a test can check both content and order.
// SetUp creates the databases first, because BuildKernel registers plain pointers to them. A
// restart in mid-test goes through RelaunchWithKernel, which drops the subscriptions, relaunches
// and builds again on the same two databases. Static helpers reach the records and the journal's
// files on disk.
class RecordsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    shop = std::make_unique<tovan::ShopDatabase>();
    settings = std::make_unique<tovan::GameSetting>();
    BuildKernel();
  }
  void TearDown() override {
    // The callbacks write into this object, so they go before the engine does.
    bus.Clear();
    EngineFixture::TearDown();
  }

  /// The kernel with the test's catalogue and settings, the bus log and the hooks; again after a relaunch.
  void BuildKernel() {
    scene = KernelScene::Build([this](KernelScene& s) {
      s.remote->defaultConfigs = {{tovan::RemoteConfigKey::start_level_have_event, 5}};
      // The fixture keeps ownership. A rebuild registers the same objects, so what a test changed
      // in them carries over a relaunch.
      s.kernel->databases.push_back(shop.get());
      s.kernel->databases.push_back(settings.get());
    });
    // Clearing the list and the bus after the build gives each run a fresh log, and a second call
    // does not leave the earlier subscriptions beside the new ones.
    events.clear();
    bus.Clear();
    using tovan::SubjectController;
    Watch(SubjectController::SubscriptionActivated(), "SubscriptionActivated");
    Watch(SubjectController::OfferActivated(), "OfferActivated");
    Watch(SubjectController::ShopPriceStockChangedEvent(), "ShopPriceStockChanged");
    Watch(SubjectController::OnDailyDataReset(), "OnDailyDataReset");
    Watch(SubjectController::OnAdsItemKeyDataUpdated(), "OnAdsItemKeyDataUpdated");
    Watch(SubjectController::NotifyCustomGameCondition(), "NotifyCustomGameCondition");
    Watch(SubjectController::CheckDailyQuestCompleteEvent(), "CheckDailyQuestComplete");
    bus.Add(SubjectController::NotifyEvent().Subscribe(
        [this](const tovan::NotifyEnum& topic) { events.push_back("Notify " + engine::EnumName(topic)); }));
    bus.Add(SubjectController::GameActionEvent().Subscribe([this](const tovan::GameActionEvent& command) {
      events.push_back("GameAction " + engine::EnumName(command));
    }));
    const auto action = [this](const char* name) {
      // The name is copied into the returned callback, since the outer parameter is gone by the
      // time the bus calls it. Index 2 and amount 5 with zero parameters read "SystemAction
      // 2,5,0,0".
      return [this, name](const tovan::ProductAction& a) {
        events.push_back(engine::Format("{0} {1},{2},{3},{4}", name, a.index, a.amount, a.parameter, a.parameter2));
      };
    };
    bus.Add(SubjectController::ProductSystemActionEvent().Subscribe(action("SystemAction")));
    bus.Add(SubjectController::ProductGameActionEvent().Subscribe(action("GameAction")));
    tovan::GameHooks::Current().skipTutorial = [this](int index, int amount) {
      events.push_back(engine::Format("SkipTutorial {0},{1}", index, amount));
    };
  }

  void RelaunchWithKernel() {
    bus.Clear();
    Relaunch();
    BuildKernel();
  }

  // Serves the subjects whose value engine::ToString can print; the others subscribe by hand in
  // BuildKernel.
  template <class T>
  void Watch(rx::Subject<T>& subject, std::string name) {
    bus.Add(
        subject.Subscribe([this, name](const T& value) { events.push_back(name + " " + engine::ToString(value)); }));
  }

 public:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static tovan::ReactivePlayerDailyData& Daily() { return tovan::BaseFrameworkView::DailyData(); }
  static tovan::ReactivePlayerWeeklyData& Weekly() { return tovan::BaseFrameworkView::WeeklyData(); }
  static std::string FileText(const std::string& path) { return engine::Files::ReadAllText(path).value_or("<none>"); }
  /// The journal's slots, in order.
  static std::vector<std::string> JournalSlotPaths() {
    return {tovan::RecordFile::PathOf(tovan::JournalSlots::kFileNames[0]),
            tovan::RecordFile::PathOf(tovan::JournalSlots::kFileNames[1])};
  }
  /// A folder where each slot of the journal must go: every step fails, for any user, until UnblockJournal.
  static void BlockJournal() {
    for (const std::string& slot : JournalSlotPaths()) {
      // A folder cannot be created where a file stands, so the file goes first. A second call
      // without UnblockJournal throws here, because remove refuses a folder that has content.
      std::filesystem::remove(slot);
      std::filesystem::create_directories(slot + "/blocker");
    }
  }
  static void UnblockJournal() {
    // Call it only after BlockJournal: on an unblocked journal it deletes the slot files
    // themselves.
    for (const std::string& slot : JournalSlotPaths()) std::filesystem::remove_all(slot);
  }

 protected:
  // Declared before the scene and so destroyed after it, which keeps the kernel's pointers valid
  // to the end.
  std::unique_ptr<tovan::ShopDatabase> shop;
  std::unique_ptr<tovan::GameSetting> settings;
  KernelScene scene;
  /// What the bus and the hooks heard, in order.
  std::vector<std::string> events;
  rx::CompositeDisposable bus;
};

}  // namespace testkit
