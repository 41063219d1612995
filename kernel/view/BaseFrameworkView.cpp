// BaseFrameworkView: the records of the run, loaded on first access, and the quest feed.
#include "kernel/view/BaseFrameworkView.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "economy/model/GameSetting.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Statics.h"

namespace tovan {
namespace {

struct Records {
  std::unique_ptr<ReactivePlayerData> player;
  std::unique_ptr<ReactivePlayerDailyData> daily;
  std::unique_ptr<ReactivePlayerWeeklyData> weekly;
  std::unique_ptr<ReactiveSessionData> session;
  std::unique_ptr<ReactiveWaveData> wave;
  /// The settings kept at the day record's first load.
  engine::Ref<GameSetting> dailySetting;
  rx::Disposable dailyQuestWatch;
};

Records& TheRecords() {
  static Records records;
  static engine::StaticReset reset([] {
    records.dailyQuestWatch.Dispose();
    records = Records{};
  });
  return records;
}

/// The record, made by `make` on first access; a record asked for while it is being made is a std::logic_error
/// (its loading would otherwise start again inside itself).
template <class T, class Make>
T& Lazy(std::unique_ptr<T>& slot, bool& loading, const char* name, Make make) {
  if (slot) return *slot;
  if (loading) throw std::logic_error(std::string("the ") + name + " was asked for while it loads");
  loading = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loading};
  slot = make();
  return *slot;
}

void WatchDailyQuests(ReactivePlayerDailyData& daily) {
  Records& records = TheRecords();
  records.dailySetting = Kernel::GetDatabase<GameSetting>();
  records.dailyQuestWatch = daily.dailyQuestData.DataUpdated().Subscribe([](const int& key) {
    BaseFrameworkView::DailyData().CheckQuestFinish(key);
    Records& current = TheRecords();
    // An override replaced since the first load reads null: take the one in use now.
    if (!current.dailySetting) current.dailySetting = Kernel::GetDatabase<GameSetting>();
    if (current.dailySetting && current.dailySetting->AnyDailyQuestFinish()) {
      SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
    }
  });
}

}  // namespace

ReactivePlayerData& BaseFrameworkView::PlayerData() {
  static bool loading = false;
  return Lazy(TheRecords().player, loading, "player record",
              [] { return std::make_unique<ReactivePlayerData>(ReactivePlayerData::Load()); });
}

ReactivePlayerDailyData& BaseFrameworkView::DailyData() {
  static bool loading = false;
  return Lazy(TheRecords().daily, loading, "day record", [] {
    auto daily = std::make_unique<ReactivePlayerDailyData>(ReactivePlayerDailyData::Load());
    WatchDailyQuests(*daily);
    return daily;
  });
}

ReactivePlayerWeeklyData& BaseFrameworkView::WeeklyData() {
  static bool loading = false;
  return Lazy(TheRecords().weekly, loading, "week record",
              [] { return std::make_unique<ReactivePlayerWeeklyData>(ReactivePlayerWeeklyData::Load()); });
}

ReactiveSessionData& BaseFrameworkView::SessionData() {
  static bool loading = false;
  return Lazy(TheRecords().session, loading, "session record", [] {
    auto session = std::make_unique<ReactiveSessionData>();
    session->Clear();
    return session;
  });
}

ReactiveWaveData& BaseFrameworkView::WaveData() {
  static bool loading = false;
  return Lazy(TheRecords().wave, loading, "run record", [] {
    auto wave = std::make_unique<ReactiveWaveData>();
    // Its custom properties exist from the start, before the first clear of a game.
    wave->InitCustomPropertyList();
    return wave;
  });
}

void BaseFrameworkView::FillQuest(int key, int value) {
  DailyData().dailyQuestData.Add(key, value);
  PlayerData().achievementData.Add(key, value);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::Achievement);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyQuest);
}

void BaseFrameworkView::UpdateQuest(int key, int value) {
  DailyData().dailyQuestData.Set(key, value);
  PlayerData().achievementData.Set(key, value);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::Achievement);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyQuest);
}

}  // namespace tovan
