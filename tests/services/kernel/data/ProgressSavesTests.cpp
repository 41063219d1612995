// ProgressSaves: a grant, spend or stock change on a live record reaches the journal by the end of the frame, once
// per frame, never from a copy, and under the ignore-save switch only when the switch is lifted, and its file at the
// next completion; the records and marks of one frame are one journaled step, whole or absent after a stop between
// any two writes; a step that fails is kept, retried and reported once.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/JournalSlots.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopPrice.h"
#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/services/kernel/data/RecordsFixture.h"
#include "tests/support/WriteHookScope.h"
#include "tests/support/kernel/PlayerFile.h"

namespace tovan {
namespace {

class ProgressSavesTest : public testkit::RecordsFixture {
 protected:
  /// Runs `change` inside the next frame, as the game does.
  void InFrame(std::function<void()> change) {
    world().timers().Schedule(engine::TimerClock::Unscaled, 0.0f, std::move(change));
    Step();
  }
  static int SavedGold() {
    const auto saved = RecordFile::Read<ReactivePlayerData>(ReactivePlayerData::FilePath());
    return saved ? saved->gold.Value() : -1;
  }
  /// Neither slot holds a step, whole or torn, as a start reads them.
  static bool JournalHoldsNoStep() {
    JournalSlots slots;
    std::vector<std::string> steps;
    std::vector<std::string> dropped;
    slots.Open(steps, dropped);
    return steps.empty() && dropped.empty() && !slots.HoldsAny();
  }
};

TEST_F(ProgressSavesTest, AGrantBetweenFramesIsWrittenAtOnce) {
  Player().Claim(Product(Quantity::Gold, 25));
  EXPECT_EQ(SavedGold(), 25);
  Player().Claim(Product(Quantity::Gold, -5));
  EXPECT_EQ(SavedGold(), 20) << "a spend is written too";
}

TEST_F(ProgressSavesTest, TheChangesOfOneFrameAreWrittenOnceAtItsEnd) {
  Player();
  const int before = log().Count("SaveReactivePlayerData");
  InFrame([] {
    Player().Claim(Product(Quantity::Gold, 10));
    Player().Claim(Product(Quantity::Diamond, 2));
    Player().Claim(Product(Quantity::Gold, 5));
    // Still inside the frame: the file waits for its end.
    EXPECT_EQ(SavedGold(), -1);
  });
  EXPECT_EQ(log().Count("SaveReactivePlayerData") - before, 1);
  EXPECT_EQ(SavedGold(), 15);
  RunFrames(3);
  EXPECT_EQ(log().Count("SaveReactivePlayerData") - before, 1) << "frames without a change write nothing";
}

TEST_F(ProgressSavesTest, AClaimOnACopyOfTheRecordWritesNothing) {
  Player().Claim(Product(Quantity::Gold, 7));
  ReactivePlayerData copy;
  copy.Claim(Product(Quantity::Gold, 1000));
  EXPECT_EQ(SavedGold(), 7);
}

TEST_F(ProgressSavesTest, UnderTheIgnoreSaveSwitchTheFileWaitsForTheSwitchToBeLifted) {
  Player().Claim(Product(Quantity::Gold, 3));
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  Player().Claim(Product(Quantity::Gold, 40));
  EXPECT_EQ(SavedGold(), 3);
  Player().CheckAndTurnOnSave();
  EXPECT_EQ(SavedGold(), 43);
  EXPECT_FALSE(ReactivePlayerData::IsIgnoringSave());
}

// A spend's quest progress (the day's quest and the achievement) is part of the spend's step, not left for the next
// save of the day record.
TEST_F(ProgressSavesTest, ASpendsQuestProgressIsWrittenWithTheSpend) {
  Player().Claim(Product(Quantity::Gold, 50));
  Daily();
  ASSERT_TRUE(ProgressSaves::Flush());
  InFrame([] { Player().Claim(Product(Quantity::Gold, -20)); });
  const int spendGold = static_cast<int>(BaseQuestEnum::SpendGold);
  const auto daily = RecordFile::Read<ReactivePlayerDailyData>(ReactivePlayerDailyData::FilePath());
  const auto player = RecordFile::Read<ReactivePlayerData>(ReactivePlayerData::FilePath());
  ASSERT_TRUE(daily && player);
  EXPECT_EQ(daily->dailyQuestData[spendGold], 20) << "the day's quest";
  EXPECT_EQ(player->achievementData[spendGold], 20) << "the achievement";
  EXPECT_EQ(player->gold.Value(), 30);
}

TEST_F(ProgressSavesTest, AStockCounterIsWrittenToTheRecordThatKeepsIt) {
  struct Case {
    StockType stock;
    std::string file;
  };
  for (const Case& c : {Case{StockType::Daily, ReactivePlayerDailyData::FilePath()},
                        Case{StockType::Weekly, ReactivePlayerWeeklyData::FilePath()},
                        Case{StockType::LifeTime, ReactivePlayerData::FilePath()}}) {
    ShopPrice price;
    price.priceKey.stockType = c.stock;
    price.priceKey.key = 9;
    InFrame([&] { Player().FillShopPriceStock(price, 4); });
    ASSERT_TRUE(ProgressSaves::Flush());
    EXPECT_NE(FileText(c.file).find(R"("keys":[9],"items":[4])"), std::string::npos)
        << engine::EnumName(c.stock) << ": " << FileText(c.file);
  }
}

// The journal's entries keep their buffers from step to step and from completion to completion: whatever file an
// entry held before, each file gets exactly its own text.
TEST_F(ProgressSavesTest, EachStepWritesEveryFileWithItsOwnTextWhateverTheStepsBeforeItWrote) {
  const std::string given = RecordFile::PathOf("GivenFile.json");
  std::string givenText;
  const auto expectFilesAsTheyAre = [&] {
    ASSERT_TRUE(ProgressSaves::Flush());
    EXPECT_TRUE(JournalHoldsNoStep());
    EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), engine::ToJsonText(Player()));
    EXPECT_EQ(FileText(ReactivePlayerDailyData::FilePath()), engine::ToJsonText(Daily()));
    EXPECT_EQ(FileText(ReactivePlayerWeeklyData::FilePath()), engine::ToJsonText(Weekly()));
    if (!givenText.empty()) {
      EXPECT_EQ(FileText(given), givenText);
    }
  };
  InFrame([] {
    Player().Claim(Product(Quantity::Gold, 30));
    Daily().dailyGiftChecked = true;
    Daily().Save();
  });
  expectFilesAsTheyAre();
  const std::vector<std::function<void()>> steps{
      [&] {
        givenText = R"({"given":1})";
        ProgressSaves::SetFile("GivenFile.json", givenText);
      },
      [] { ProgressSaves::Changed(Weekly()); },
      [] { Player().Claim(Product(Quantity::Gold, 1000)); },
      [&] {
        givenText = R"({"given":22,"longer":true})";
        ProgressSaves::SetFile("GivenFile.json", givenText);
        Player().Claim(Product(Quantity::Gold, -5), false);
      },
      [] {
        Daily().dailyGiftChecked = false;
        Daily().Save();
      },
  };
  for (std::size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step + 1));
    InFrame(steps[step]);
    ASSERT_TRUE(ProgressSaves::IsSaved());
    expectFilesAsTheyAre();
  }
  EXPECT_EQ(SavedGold(), 1025);
}

// The save as the game goes to the background: a light step of the player record, whose changes (the play counters)
// are made without a mark. It writes the journal only when the record differs from what the journal or, when the
// journal holds none of it, the file holds, however the game came to change the file or the folder; the next
// completion writes the file.
TEST_F(ProgressSavesTest, TheSaveAtTheLossOfFocusWritesOnlyWhatDiffersFromItsRecord) {
  struct Case {
    const char* name;
    std::function<void()> before;
    bool journals;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, false},
      {"a counter changed without a mark", [] { Player().logEachGame.Set(0, Player().logEachGame[0] + 7); }, true},
      {"a field changed without a mark", [] { ++Player().playTimes; }, true},
      {"nothing changed a second time", [] {}, false},
      {"the file was removed behind the record", [] { ReactivePlayerData::DeleteFile(); }, true},
      {"the file was written from a copy",
       [] {
         ReactivePlayerData copy;
         ASSERT_TRUE(engine::FromJsonText(copy, engine::ToJsonText(Player())));
         copy.gold.SetValue(copy.gold.Value() + 1);
         ASSERT_TRUE(RecordFile::Write(ReactivePlayerData::FilePath(), copy));
       },
       true},
      {"nothing changed after the copy's write", [] {}, false},
      {"the file was moved aside",
       [] { ASSERT_TRUE(engine::Files::SetAside(ReactivePlayerData::FilePath(), "a test")); }, true},
      {"the data folder changed to an empty one",
       [this] {
         const std::string other = engine::Files::Combine(dataPath(), "other");
         ASSERT_TRUE(engine::Files::CreateDirectories(other));
         engine::Application::SetPersistentDataPath(other);
       },
       true},
  };
  Player().Claim(Product(Quantity::Gold, 12));
  ASSERT_TRUE(ProgressSaves::IsSaved());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    const std::vector<std::string> slots = JournalSlotPaths();
    std::vector<std::string> written;
    {
      const testkit::WriteHookScope hook([&](const std::string& path) { written.push_back(path); });
      InFrame([] { ProgressSaves::Changed(Player(), ProgressSaves::Weight::Light); });
    }
    EXPECT_TRUE(ProgressSaves::IsSaved());
    const bool journaled =
        !written.empty() && std::all_of(written.begin(), written.end(), [&](const std::string& path) {
          return std::find(slots.begin(), slots.end(), path) != slots.end();
        });
    EXPECT_EQ(journaled, c.journals) << testing::PrintToString(written);
    EXPECT_EQ(written.size(), c.journals ? 1u : 0u) << "one write, the journal's: " << testing::PrintToString(written);
    ASSERT_TRUE(ProgressSaves::Flush());
    EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), engine::ToJsonText(Player()));
  }
}

namespace fs = std::filesystem;

constexpr const char* kMark = "test_mark";

/// What a stop left: a journal with the player's gold at 42, the day's gift taken and kMark at 9, whose day record a
/// start cannot write, as a folder stands where the file goes. The day record's path.
std::string LeaveAJournalWithABlockedDayRecord() {
  ReactivePlayerDailyData gift;
  gift.dailyGiftChecked = true;
  ReactivePlayerData rich;
  rich.gold.SetValue(42);
  engine::Json journal;
  journal["files"] =
      engine::Json::array({{{"name", ReactivePlayerData::kFileName}, {"text", engine::ToJsonText(rich)}},
                           {{"name", ReactivePlayerDailyData::kFileName}, {"text", engine::ToJsonText(gift)}}});
  journal["marks"] = engine::Json::array({{{"key", kMark}, {"value", 9}}});
  EXPECT_EQ(testkit::LeaveJournalStep(journal.dump()), 0);
  const std::string daily = ReactivePlayerDailyData::FilePath();
  fs::remove(daily);
  fs::create_directories(daily + "/blocker");
  return daily;
}

/// The data folder as it stood after each single write of `action` (and before it), and a fresh start on any of them.
class Stops : public ProgressSavesTest {
 protected:
  std::vector<fs::path> Take(const std::function<void()>& action) {
    const fs::path data(dataPath());
    const auto take = [this, data](const std::string&) {
      const fs::path copy = data.parent_path() / (data.filename().string() + "-stops") / std::to_string(_taken.size());
      fs::create_directories(copy);
      for (const auto& entry : fs::directory_iterator(data))
        fs::copy_file(entry.path(), copy / entry.path().filename());
      _taken.push_back(copy);
    };
    take("before");
    const testkit::WriteHookScope hook(take);
    action();
    return _taken;
  }
  void StartOn(const fs::path& stop) {
    // The game in memory writes nothing more, and the preferences' database does not outlive its files.
    BaseLoadReactiveData::SetIgnoreSave(true);
    engine::PlayerPrefs::Close();
    fs::remove_all(dataPath());
    fs::copy(stop, dataPath());
    RelaunchWithKernel();
  }
  void TearDown() override {
    const fs::path data(dataPath());
    fs::remove_all(data.parent_path() / (data.filename().string() + "-stops"));
    ProgressSavesTest::TearDown();
  }

 private:
  std::vector<fs::path> _taken;
};

TEST_F(Stops, AStopAfterAnyWriteOfAStepLeavesItWholeOrAbsent) {
  Player().gold.SetValue(5);
  Player().Save();
  Daily();
  ASSERT_TRUE(ProgressSaves::Flush());
  const std::vector<fs::path> stops = Take([this] {
    InFrame([] {
      Player().Claim(Product(Quantity::Gold, 100));
      Daily().dailyGiftChecked = true;
      Daily().Save();
      ProgressSaves::SetMark(kMark, 7);
    });
    ASSERT_TRUE(ProgressSaves::Flush());
  });
  ASSERT_GE(stops.size(), 6u) << "before, the journal, two record files, the preferences and the done mark";
  for (const fs::path& stop : stops) {
    StartOn(stop);
    const std::vector<int> found{Player().gold.Value(), Daily().dailyGiftChecked ? 1 : 0,
                                 engine::PlayerPrefs::GetInt(kMark, 0)};
    EXPECT_TRUE(found == (std::vector<int>{5, 0, 0}) || found == (std::vector<int>{105, 1, 7}))
        << "stopped at " << stop.filename() << ": " << testing::PrintToString(found);
  }
}

// The new day of a start: its mark, the player's new day (one day more, the taken gift's track moved on) and the
// fresh day record. A start on the folder as any write of it left it ends on the same new day.
TEST_F(Stops, ANewDayAtStartIsOneStep) {
  Daily();  // the first start's own new day is behind us
  Player().dailyGiftChecked = true;
  Daily().dailyGiftChecked = true;
  Player().Save();
  Daily().Save();
  ASSERT_TRUE(ProgressSaves::Flush());
  engine::Clock::SetNow(engine::DateTime(2026, 3, 12, 8, 0, 0));
  const auto newDay = [] {
    Daily();  // loaded first: a new day at its load changes the player too
    return std::vector<int>{Player().days, Player().dailyGiftProgress, Player().dailyGiftChecked ? 1 : 0,
                            Daily().dailyGiftChecked ? 1 : 0,
                            engine::PlayerPrefs::GetInt(ReactivePlayerDailyData::kLastEpochDateKey, 0)};
  };
  const std::vector<fs::path> stops = Take([this] {
    RelaunchWithKernel();
    Daily();
  });
  const std::vector<int> done = newDay();
  ASSERT_EQ(done[0], 2);
  ASSERT_EQ(done[1], 1);
  ASSERT_GE(stops.size(), 3u);
  for (const fs::path& stop : stops) {
    StartOn(stop);
    EXPECT_EQ(newDay(), done) << "stopped at " << stop.filename();
  }
}

// The steps of a run whose start could not complete a journal carry that journal's files until they are written: a
// stop after any write of the step and of its completion loses none of them, and leaves the step's own change whole
// or absent.
TEST_F(Stops, AStopInTheStepThatCarriesAnInterruptedOneLosesNothingOfIt) {
  Player().gold.SetValue(5);
  ASSERT_TRUE(Player().Save());
  Daily();
  ASSERT_TRUE(ProgressSaves::Flush());
  const std::string daily = LeaveAJournalWithABlockedDayRecord();
  RelaunchWithKernel();
  ASSERT_EQ(Player().gold.Value(), 42);
  fs::remove_all(daily);
  const std::vector<fs::path> stops = Take([this] {
    InFrame([] { Player().Claim(Product(Quantity::Gold, 10)); });
    ASSERT_TRUE(ProgressSaves::Flush());
  });
  ASSERT_GE(stops.size(), 4u) << "before, the journal, two record files and the done mark";
  for (const fs::path& stop : stops) {
    StartOn(stop);
    EXPECT_TRUE(Player().gold.Value() == 42 || Player().gold.Value() == 52)
        << "stopped at " << stop.filename() << ": " << Player().gold.Value();
    EXPECT_TRUE(Daily().dailyGiftChecked) << "stopped at " << stop.filename();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kMark, 0), 9) << "stopped at " << stop.filename();
  }
}

// A journal left by a stop is completed once it is whole; a torn one, or one naming a file that is no record, is not
// replayed.
TEST_F(ProgressSavesTest, AtStartAWholeJournalIsCompletedAndAnyOtherIsDropped) {
  Player().gold.SetValue(5);
  ASSERT_TRUE(Player().Save());
  const std::string whole =
      R"({"files":[{"name":"ReactivePlayerData.json","text":"{\"gold\":{\"value\":42}}"}],"marks":[{"key":"test_mark","value":9}]})";
  struct Case {
    std::string journal;
    int gold;
    int mark;
  };
  for (const Case& c : {Case{whole, 42, 9}, Case{whole.substr(0, whole.size() - 3), 5, 0},
                        Case{R"({"files":[{"name":"../escape.json","text":"{}"}],"marks":[]})", 5, 0}}) {
    SCOPED_TRACE(c.journal);
    engine::PlayerPrefs::DeleteKey(kMark);
    Player().gold.SetValue(5);
    ASSERT_TRUE(Player().Save());
    ASSERT_EQ(testkit::LeaveJournalStep(c.journal), 0);
    RelaunchWithKernel();
    EXPECT_EQ(Player().gold.Value(), c.gold);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kMark, 0), c.mark);
    EXPECT_FALSE(engine::Files::Exists(fs::path(dataPath()).parent_path().string() + "/escape.json"));
    EXPECT_TRUE(JournalHoldsNoStep()) << "done with at start";
  }
}

// The marks of a journal that the preferences cannot take at start stay in the journal: the next start that can
// write them completes it.
TEST_F(ProgressSavesTest, AJournalWhoseMarksCannotBeWrittenAtStartIsKeptForTheNextStart) {
  const std::string prefs = dataPath() + "/prefs.db";
  ASSERT_EQ(
      testkit::LeaveJournalStep(
          R"({"files":[{"name":"ReactivePlayerData.json","text":"{\"gold\":{\"value\":42}}"}],"marks":[{"key":"test_mark","value":9}]})"),
      0);
  engine::PlayerPrefs::Close();
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(prefs + suffix);
  // A folder where the database must be: the preferences cannot be opened, for any user.
  fs::create_directories(prefs + "/blocker");
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 42);
  EXPECT_FALSE(JournalHoldsNoStep()) << "kept while its marks are not stored";
  EXPECT_TRUE(log().Contains("STORAGE: could not complete the interrupted save of the preferences"));

  engine::PlayerPrefs::Close();
  fs::remove_all(prefs);
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 42);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kMark, 0), 9);
  EXPECT_TRUE(JournalHoldsNoStep());
}

// A journal whose file a start cannot write is not lost to the run's later steps: the records read what it holds,
// every step writes it again with its own change, a completion that cannot write it either keeps it, and the first
// start that can writes it.
TEST_F(ProgressSavesTest, AJournalFileAStartCannotWriteIsKeptUntilItCanBeWritten) {
  Player().gold.SetValue(5);
  ASSERT_TRUE(Player().Save());
  Daily();  // today's record: read back from its file at the next start
  ASSERT_TRUE(ProgressSaves::Flush());
  const std::string daily = LeaveAJournalWithABlockedDayRecord();
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 42);
  EXPECT_TRUE(log().Contains("STORAGE: could not complete the interrupted save of " +
                             std::string(ReactivePlayerDailyData::kFileName)));
  InFrame([] { Player().Claim(Product(Quantity::Gold, 10)); });
  ASSERT_TRUE(ProgressSaves::IsSaved());
  log().Clear();
  EXPECT_TRUE(ProgressSaves::Flush()) << "the step is in the journal";
  EXPECT_TRUE(log().Contains("STORAGE: could not write " + std::string(ReactivePlayerDailyData::kFileName)))
      << "the day record's file still cannot be written";
  EXPECT_FALSE(ProgressSaves::IsFailing());
  RelaunchWithKernel();  // a stop while the disk still refuses
  EXPECT_EQ(Player().gold.Value(), 52);
  EXPECT_TRUE(Daily().dailyGiftChecked) << "read from the journal";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kMark, 0), 9);

  fs::remove_all(daily);
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 52);
  EXPECT_TRUE(Daily().dailyGiftChecked);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kMark, 0), 9);
  EXPECT_TRUE(JournalHoldsNoStep());
  EXPECT_NE(FileText(daily).find(R"("dailyGiftChecked":true)"), std::string::npos) << FileText(daily);
}

// A record file or held mark that only the journal holds yet is written before it is deleted: no start brings the
// deleted one back.
TEST_F(ProgressSavesTest, WhatTheJournalHoldsIsWrittenBeforeItIsDeletedSoNoStartBringsItBack) {
  InFrame([] {
    Player().Claim(Product(Quantity::Gold, 70));
    ProgressSaves::SetMark(kMark, 3);
  });
  ASSERT_TRUE(ProgressSaves::WaitingText(ReactivePlayerData::FilePath()).has_value());
  ReactivePlayerData::DeleteFile();
  engine::PlayerPrefs::DeleteKey(kMark);
  EXPECT_FALSE(engine::Files::Exists(ReactivePlayerData::FilePath()));
  EXPECT_TRUE(JournalHoldsNoStep());
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kMark));
}

TEST_F(ProgressSavesTest, AFailedStepStaysPendingIsRetriedAndTheFailureIsToldOnce) {
  Player().gold.SetValue(1);
  ASSERT_TRUE(Player().Save());
  ASSERT_TRUE(ProgressSaves::Flush());
  const auto goldOnDisk = [] {
    const auto stored = engine::TryParse<ReactivePlayerData>(FileText(ReactivePlayerData::FilePath()));
    return stored ? stored->gold.Value() : -1;
  };
  std::vector<std::string> told;
  rx::Disposable watch = SubjectController::MessageBroadcastingEvent().Subscribe(
      [&](const BroadcastMessage& message) { told.push_back(message.message); });
  BlockJournal();
  log().Clear();
  for (int gold : {10, 20, 30}) {
    InFrame([gold] {
      Player().gold.SetValue(gold);
      Player().Save();
    });
    RunFor(2.0f);
  }
  EXPECT_TRUE(ProgressSaves::IsFailing());
  EXPECT_FALSE(ProgressSaves::IsSaved());
  EXPECT_EQ(goldOnDisk(), 1);
  EXPECT_EQ(log().Problems().size(), 1u) << testing::PrintToString(log().Problems());
  EXPECT_EQ(told.size(), 1u);

  UnblockJournal();
  RunFor(31.0f);
  EXPECT_FALSE(ProgressSaves::IsFailing());
  EXPECT_TRUE(ProgressSaves::IsSaved());
  EXPECT_EQ(SavedGold(), 30) << "the last state, written by a retry";
  EXPECT_TRUE(log().Contains("STORAGE: progress is saved again."));
  watch.Dispose();
}

}  // namespace
}  // namespace tovan
