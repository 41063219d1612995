// ReactivePlayerData: the stored form byte for byte, older and damaged files, the claim table over every kind,
// affordability, stock counters, the new day, time ticks and the ignore-save switch.
#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/DateExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/shop/ShopPrice.h"
#include "platform/core/Clock.h"
#include "platform/storage/Files.h"
#include "tests/services/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

using engine::Files;
using PlayerRecordTest = testkit::RecordsFixture;

/// A player record with a value in every kind of field.
void FillKnownValues(ReactivePlayerData& player) {
  // These values and kKnownPlayerJson describe the same record, so a change to one needs the same
  // change in the other.
  player.GetCustomProperty(2).SetValue(7);
  player.currentLevel.SetValue(12);
  player.gold.SetValue(250);
  player.gem.SetValue(3);
  // The three switches start at 1. Turning only this one off shows in the stored text that each
  // switch is written from its own field.
  player.isSoundEnable.SetValue(0);
  player.dailyGiftProgress = 4;
  player.epochDate = 20522;
  player.dailyGiftChecked = true;
  // Has to be -1 for the round trip: an unfinished step such as 3 would come back as 0 and the
  // reread text would differ.
  player.tutorialStep = -1;
  player.playTimes = 9;
  player.items.Set(3, 2);
  player.levelProgress.Set(0, 3);
  player.levelProgress.Set(1, 2);
  player.adsTimeTick.Set(1, 639000000000000000);
  player.navigationChecker = {5, 8};
  player.customTimeTick[0] = 639100000000000000;
}

// The exact text, including field order and the lack of spaces. Reactive fields are objects with a
// value, and maps are parallel key and item lists. Only the two tick maps also store their
// defaultValue, so other maps lose theirs on the way through a file. Adding, renaming or moving a
// stored field means changing this text.
const char* const kKnownPlayerJson =
    R"({"customPropertyList":[{"value":0},{"value":0},{"value":7},{"value":0},{"value":0},{"value":0},)"
    R"({"value":0},{"value":0},{"value":0},{"value":0}],)"
    R"("currentLevel":{"value":12},"gold":{"value":250},"gem":{"value":3},"medal":{"value":0},"spin":{"value":0},)"
    R"("energy":{"value":0},"time":{"value":0},"bestScore":{"value":0},"isMusicEnable":{"value":1},)"
    R"("isSoundEnable":{"value":0},"isVibrationEnable":{"value":1},"dailyGiftProgress":4,"epochDate":20522,)"
    R"("dailyGiftChecked":true,"firstTime":false,"won":false,"tutorialStep":-1,"newValue":0,"playTimes":9,)"
    R"("openTimes":0,"days":0,"spawnTimes":0,"logEachGame":{"keys":[],"items":[]},)"
    R"("skinUnlockedList":{"keys":[0],"items":[0]},"items":{"keys":[3],"items":[2]},)"
    R"("adsRewardCounter":{"keys":[],"items":[]},"adsRewardTaken":{"keys":[],"items":[]},)"
    R"("shopPriceStockLifeTime":{"keys":[],"items":[]},"achievementData":{"keys":[],"items":[]},)"
    R"("achievementChecker":{"keys":[],"items":[]},"subscription":{"keys":[],"items":[]},)"
    R"("levelProgress":{"keys":[0,1],"items":[3,2]},"levelPlayTimes":{"keys":[],"items":[]},)"
    R"("adsTimeTick":{"keys":[1],"defaultValue":0,"items":[639000000000000000]},)"
    R"("offerTimeTick":{"keys":[],"defaultValue":0,"items":[]},"navigationChecker":[5,8],)"
    R"("customTimeTick":[639100000000000000,0,0,0,0,0,0,0,0,0]})";

// Checks both directions: the known values give the known text, and reading that text after a
// relaunch gives a record that writes it again unchanged.
TEST_F(PlayerRecordTest, TheFileIsTheStoredFormByteForByte) {
  ReactivePlayerData& player = Player();
  FillKnownValues(player);
  ASSERT_TRUE(player.Save());
  EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), kKnownPlayerJson);
  EXPECT_EQ(ReactivePlayerData::FilePath(), dataPath() + "/ReactivePlayerData.json");
  EXPECT_EQ(log().Count("SaveReactivePlayerData"), 1);

  RelaunchWithKernel();
  ReactivePlayerData& read = Player();
  EXPECT_EQ(engine::ToJsonText(read), kKnownPlayerJson);
  EXPECT_EQ(read.GetCustomProperty(2).Value(), 7);
  // The dates are not in the file. The load builds them from customTimeTick, so entry 0 must match
  // the first stored tick.
  EXPECT_EQ(read.CustomDateTime[0], engine::DateTime(639100000000000000));
  // Key 4 was never stored. A newly made skin map answers -1 for such a key, but that default is
  // not written to the file.
  EXPECT_EQ(read.skinUnlockedList[4], 0) << "a map read from a file has the default 0";
  EXPECT_TRUE(log().Problems().empty());
}

// Fields absent from the file take the value of a new record, not plain zero, and a list that is
// too short is filled up.
TEST_F(PlayerRecordTest, AnOlderFileGetsTheDefaults) {
  ASSERT_TRUE(Files::WriteAllText(ReactivePlayerData::FilePath(),
                                  R"({"gold":{"value":40},"tutorialStep":3,"customTimeTick":[5,6]})"));
  ReactivePlayerData& player = Player();
  EXPECT_EQ(player.gold.Value(), 40);
  // The missing switches read as on. Taking absent for 0 would silence players whose file predates
  // these fields.
  EXPECT_EQ(player.isMusicEnable.Value(), 1);
  EXPECT_EQ(player.isSoundEnable.Value(), 1);
  EXPECT_EQ(player.isVibrationEnable.Value(), 1);
  EXPECT_EQ(player.skinUnlockedList.keys, std::vector<int>{0});
  EXPECT_EQ(player.skinUnlockedList[0], 0);
  // The map is missing from the file, so it is made new: skin 0 is there and an unknown key
  // answers -1.
  EXPECT_EQ(player.skinUnlockedList[9], -1);
  // The file says 3. A step other than the finished mark -1 is not resumed in the middle.
  EXPECT_EQ(player.tutorialStep, 0) << "an unfinished tutorial starts again";
  EXPECT_EQ(player.customPropertyList.size(), 10u);
  // The two stored ticks keep their places and eight zeros follow, so indexes 0 to 9 are valid
  // after the load.
  EXPECT_EQ(player.customTimeTick, (std::vector<std::int64_t>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(player.CustomDateTime.size(), 10u);
  EXPECT_TRUE(log().Problems().empty());
}

// The counterpart of the restart from step 3 to 0: -1 must pass through the load untouched, or
// finished players would get the tutorial again.
TEST_F(PlayerRecordTest, AFinishedTutorialStaysFinished) {
  ASSERT_TRUE(Files::WriteAllText(ReactivePlayerData::FilePath(), R"({"tutorialStep":-1})"));
  EXPECT_EQ(Player().tutorialStep, -1);
}

TEST_F(PlayerRecordTest, AnUnreadableFileIsKeptAsideBeforeAFreshRecord) {
  const std::string path = ReactivePlayerData::FilePath();
  // Three kinds of damage: valid JSON with text where a number belongs, JSON cut off in the
  // middle, and an empty file.
  for (const char* damaged : {R"({"gold":{"value":"lots"}})", "{\"gold\":", ""}) {
    ASSERT_TRUE(Files::WriteAllText(path, damaged));
    // The record is read at the first Player() call after a relaunch, which is why the damaged
    // text is written just before it.
    ReactivePlayerData& player = Player();
    EXPECT_EQ(player.gold.Value(), 0) << damaged;
    // The damaged file has been moved, not copied, so the path stays free until the fresh record
    // is saved.
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(log().Count(path), 1) << "the set-aside is logged with the file";
    player.Save();
    EXPECT_TRUE(Files::Exists(path));
    // Each pass expects exactly one message naming the path, so the previous pass's message has to
    // go first.
    log().Clear();
    RelaunchWithKernel();
  }
  // Each set-aside takes the next free name: .corrupt, then .corrupt.1, then .corrupt.2. Reusing
  // one name would leave only the empty file and lose the two that still held text.
  EXPECT_EQ(FileText(path + ".corrupt"), R"({"gold":{"value":"lots"}})");
  EXPECT_EQ(FileText(path + ".corrupt.1"), "{\"gold\":");
  EXPECT_EQ(FileText(path + ".corrupt.2"), "");
}

// A file that exists but cannot be read (here a folder in its place, as a file without read permission would be)
// says nothing of its content: it stays where it is, untouched by the run's saves, and the run keeps the record in
// memory, saying so once. A relaunch reads the file again.
TEST_F(PlayerRecordTest, AFileThatCannotBeReadIsLeftInPlaceAndTheRunKeepsItsRecordInMemory) {
  const std::string path = ReactivePlayerData::FilePath();
  // Opening a folder as a file fails, which gives the unreadable case without changing
  // permissions.
  ASSERT_TRUE(Files::CreateDirectories(path));
  ReactivePlayerData& player = Player();
  player.gold.SetValue(30);
  // Save reports success although nothing reaches the disk, so callers carry on as usual. The
  // warning in the log is what tells the difference.
  EXPECT_TRUE(player.Save());
  player.currentLevel.SetValue(2);
  EXPECT_TRUE(player.Save());
  // Two saves and one load have passed, and still there is a single message.
  EXPECT_EQ(log().Count(path + " cannot be read ("), 1);
  EXPECT_EQ(log().Count("this run keeps its progress in memory only"), 1);
  EXPECT_EQ(log().Problems().size(), 1u);
  EXPECT_FALSE(Files::Exists(path + ".corrupt"));
  EXPECT_EQ(player.gold.Value(), 30);

  // Removing a path this way works on a folder only when it is empty, so this also shows that the
  // saves put nothing inside it.
  ASSERT_TRUE(std::filesystem::remove(path));
  log().Clear();
  RelaunchWithKernel();
  // The 30 existed only in memory and ended with that run.
  EXPECT_EQ(Player().gold.Value(), 0);
  Player().gold.SetValue(5);
  EXPECT_TRUE(Player().Save());
  EXPECT_NE(FileText(path).find(R"("gold":{"value":5})"), std::string::npos) << "saved again once readable";
  EXPECT_TRUE(log().Problems().empty());
}

// Hostile numbers: a number its field cannot hold (outside the int range, a fraction) leaves that field at its
// fallback and keeps the rest of the record; in range but meaningless for the field, the field reads as its
// fallback too. Only text that is no JSON at all sets the file aside. Either way one log line names the field.
TEST_F(PlayerRecordTest, HostileNumbersAreRefusedNamingTheField) {
  struct Case {
    // The file's text, a part of the expected log line, and whether the whole file is moved away.
    // The level and gold are what the record must hold afterwards, 0 unless a row says otherwise.
    const char* json;
    const char* logged;
    bool setAside;
    int level = 0;
    int gold = 0;
  };
  // A refused level falls back to the highest level with a play count, or 0 without one: keys 0, 6
  // and 3 give 6, not the last listed 3. -2147483649 misses the int range by one and fails on
  // size, while -2147483648 fits and fails on range. 1e300 is still a number to the parser, but
  // 1e999 is too large even for a double, so that whole text counts as malformed.
  const Case cases[] = {
      {R"({"currentLevel":{"value":1e300},"gold":{"value":9}})",
       "currentLevel.value: 1e+300 does not fit in a 32-bit integer; it reads as 0", false, 0, 9},
      {R"({"currentLevel":{"value":1000000000000000000000000000000},"levelPlayTimes":{"keys":[0,4],"items":[1,1]}})",
       "currentLevel.value: 1e+30 does not fit in a 32-bit integer; it reads as 4", false, 4},
      {R"({"currentLevel":{"value":-2147483649}})", "currentLevel.value: -2147483649 does not fit", false},
      {R"({"currentLevel":{"value":2.5},"gold":{"value":9}})",
       "currentLevel.value: expected an integer, found 2.5; it reads as 0", false, 0, 9},
      {R"({"currentLevel":{"value":3},"gold":{"value":1e300}})",
       "gold.value: 1e+300 does not fit in a 32-bit integer; it reads as its default", false, 3},
      {R"({"gem":{"value":1e20},"gold":{"value":9}})", "gem.value: 1e+20 does not fit", false, 0, 9},
      {R"({"gold":{"value":1e10}})", "gold.value: 10000000000.0 does not fit", false},
      {R"({"gem":{"value":2.9},"gold":{"value":9}})", "gem.value: expected an integer, found 2.9; it reads as", false,
       0, 9},
      {R"({"gold":{"value":9},"customTimeTick":[1,1e300]})", "customTimeTick[1]: 1e+300 does not fit in a 64-bit",
       false, 0, 9},
      {R"({"gold":{"value":1e999}})", "malformed JSON", true},
      {R"({"gold":6e308})", "malformed JSON", true},
      {R"({"currentLevel":{"value":-2147483648},"gold":{"value":9}})",
       "currentLevel -2147483648 is outside 0..1000000000; it reads as 0", false, 0, 9},
      {R"({"currentLevel":{"value":-5}})", "currentLevel -5 is outside 0..1000000000; it reads as 0", false},
      {R"({"currentLevel":{"value":2147483647},"levelPlayTimes":{"keys":[0,6,3],"items":[1,2,1]}})",
       "currentLevel 2147483647 is outside 0..1000000000; it reads as 6", false, 6},
      {R"({"gold":{"value":-40},"gem":{"value":7}})", "gold -40 is outside 0 and above; it reads as 0", false, 0, 0},
  };
  const std::string path = ReactivePlayerData::FilePath();
  for (const Case& c : cases) {
    ASSERT_TRUE(Files::WriteAllText(path, c.json));
    log().Clear();
    ReactivePlayerData& player = Player();
    // Exactly one problem per file, so a refused field must not set off a second complaint further
    // on in the load.
    EXPECT_EQ(log().Problems().size(), 1u) << c.json;
    EXPECT_EQ(log().Count(c.logged), 1) << c.json;
    // The two outcomes are logged differently: a set-aside names the full path, a refused field
    // begins with the file name and a colon.
    EXPECT_EQ(log().Count(c.setAside ? path : "ReactivePlayerData.json: "), 1) << c.json;
    EXPECT_EQ(Files::Exists(path + ".corrupt"), c.setAside) << c.json;
    EXPECT_EQ(player.CurrentLevel(), c.level) << c.json;
    EXPECT_EQ(player.gold.Value(), c.gold) << c.json;
    // Without this, the file set aside by one row would make the next row's check for it wrong,
    // and later ones would take numbered names.
    Files::Delete(path + ".corrupt");
    RelaunchWithKernel();
  }
}

// The level index and the play-count keys it falls back to are held to 0..kMaxLevelIndex at both ends: a level one
// past the bound, or the last one played taken from a key past it, would let the next level-up overflow.
TEST_F(PlayerRecordTest, TheLevelIndexAndThePlayCountKeysStayWithinTheirBound) {
  constexpr int kMax = ReactivePlayerData::kMaxLevelIndex;
  struct Case {
    int current;
    std::vector<int> playedKeys;
    int level;
  };
  // kMax itself is accepted and kMax + 1 is not. The play-count keys pass the same test before the
  // highest is taken: from 5 and kMax + 1 the answer is 5. When no key is left within the bound,
  // the level is 0.
  const Case cases[] = {
      {kMax, {}, kMax},
      {kMax + 1, {0, 3}, 3},
      {INT_MAX, {2}, 2},
      {-1, {kMax}, kMax},
      {-1, {5, kMax + 1}, 5},
      {-1, {5, INT_MAX}, 5},
      {INT_MAX, {INT_MAX, kMax + 1}, 0},
  };
  const std::string path = ReactivePlayerData::FilePath();
  for (const Case& c : cases) {
    // Builds the two parallel lists of the stored map. Played keys 0 and 3 become keys [0,3] and
    // items [1,1], one play each.
    std::string keys;
    std::string items;
    for (int key : c.playedKeys) {
      keys += (keys.empty() ? "" : ",") + std::to_string(key);
      items += (items.empty() ? "1" : ",1");
    }
    const std::string json = R"({"currentLevel":{"value":)" + std::to_string(c.current) +
                             R"(},"levelPlayTimes":{"keys":[)" + keys + R"(],"items":[)" + items + "]}}";
    SCOPED_TRACE(json);
    ASSERT_TRUE(Files::WriteAllText(path, json));
    log().Clear();
    ReactivePlayerData& player = Player();
    EXPECT_EQ(player.CurrentLevel(), c.level);
    // A level that comes back changed was refused. This holds for all rows because a fallback lies
    // within the bound and so cannot equal the refused number.
    const bool refused = c.current != c.level;
    EXPECT_EQ(
        log().Count(engine::Format("currentLevel {0} is outside 0..{1}; it reads as {2}", c.current, kMax, c.level)),
        refused ? 1 : 0);
    EXPECT_EQ(log().Problems().size(), refused ? 1u : 0u);
    RelaunchWithKernel();
  }
}

/// One row of the claim table: what claiming `product` changes (observed through `observe`), in a live claim and in
/// a pre-save claim, whether a product is handed back, and what the bus and the game heard in the live claim.
struct ClaimCase {
  const char* name;
  Product product;
  // A function and not a stored value or reference: it is called before and after the claim, and
  // the relaunch before each case replaces the records it reads.
  std::function<int()> observe;
  int liveChange;
  // Kept apart from liveChange because a kind may act only in a live claim. The Quest row does: 1
  // live, 0 pre-save.
  int preSaveChange;
  bool handsBack;
  /// Added to the spend quests (SpendGold and SpendGem, day and achievement counters) by the live claim.
  int spendQuests = 0;
  // Pre-save claims have no column for this, as they are expected to post nothing at all.
  std::vector<std::string> liveEvents = {};
  // Null means the claim must log no problem. Otherwise it is the one error expected, in the live
  // and in the pre-save claim alike.
  const char* error = nullptr;
};

// Adds four counters, two kept by the player and two by the day. Spending 50 gold raises one of
// each by 50, so the table's row says 100; spending 5 diamonds gives 10.
int SpendQuests() {
  auto& player = testkit::RecordsFixture::Player();
  auto& daily = testkit::RecordsFixture::Daily();
  return player.achievementData[1] + player.achievementData[2] + daily.dailyQuestData[1] + daily.dailyQuestData[2];
}

// Claims each kind of product twice, live and pre-save, each time from a fresh player. A new kind
// of product needs a row here, since nothing else makes the table complete.
TEST_F(PlayerRecordTest, TheClaimTable) {
  SubscriptionItem vip;
  // The Subscription row claims key 1 and expects a change of 30, which are the active days set
  // here and not the claimed amount of 1.
  vip.key = 1;
  vip.activeDays = 30;
  shop->subscriptionItems = {vip};
  // A reference to the accessor function, not to a record, so p() finds the current player after
  // every relaunch.
  auto& p = Player;
  // Handed back does not mean changed: None, CustomProduct, Random and the undefined kind come
  // back without moving a balance, while Subscription changes one and is not handed back. Negative
  // amounts are spending, and only these feed the spend quests. In the action rows the event names
  // the product's key before its amount, so amount 3 with key 2 reads "2,3,4,5".
  const std::vector<ClaimCase> cases = {
      {"None", Product(Quantity::None, 5), [] { return 0; }, 0, 0, true},
      {"Gold +", Product(Quantity::Gold, 50), [&] { return p().gold.Value(); }, 50, 50, true},
      {"Gold -",
       Product(Quantity::Gold, -50),
       [&] { return p().gold.Value(); },
       -50,
       -50,
       true,
       100,
       {"Notify Achievement", "Notify DailyQuest"}},
      {"Diamond -",
       Product(Quantity::Diamond, -5),
       [&] { return p().gem.Value(); },
       -5,
       -5,
       true,
       10,
       {"Notify Achievement", "Notify DailyQuest"}},
      {"Energy", Product(Quantity::Energy, 3), [&] { return p().energy.Value(); }, 3, 3, true},
      {"Spin", Product(Quantity::Spin, 4), [&] { return p().spin.Value(); }, 4, 4, true},
      {"Medal", Product(Quantity::Medal, -5), [&] { return p().medal.Value(); }, -5, -5, true},
      {"Item", Product(Quantity::Item, 3, 3, 0, 0), [&] { return p().items[3]; }, 3, 3, true},
      {"CustomProperty", Product(Quantity::CustomProperty, 4, 2, 0, 0),
       [&] { return p().GetCustomProperty(2).Value(); }, 4, 4, true},
      {"CustomProduct", Product(Quantity::CustomProduct, 4), [] { return 0; }, 0, 0, true},
      {"CustomDailyProperty", Product(Quantity::CustomDailyProperty, 2, 1, 0, 0),
       [] { return Daily().GetCustomProperty(1).Value(); }, 2, 2, true},
      {"WatchAds", Product(Quantity::WatchAds, 1), [] { return 0; }, 0, 0, false},
      {"IapBuying", Product(Quantity::IapBuying, 1), [] { return 0; }, 0, 0, false},
      {"Free", Product(Quantity::Free, 1), [] { return 0; }, 0, 0, false},
      {"Subscription",
       Product(Quantity::Subscription, 1, 1, 0, 0),
       [&] { return p().subscription[1]; },
       30,
       30,
       false,
       0,
       {"SubscriptionActivated 1"}},
      {"Achievement", Product(Quantity::Achievement, 2, 4, 0, 0), [&] { return p().achievementChecker[4]; }, 2, 2,
       true},
      {"Quest", Product(Quantity::Quest, 1, 6, 0, 0), [] { return int{Daily().dailyQuestChecker[6]}; }, 1, 0, true},
      {"SystemAction",
       Product(Quantity::SystemAction, 3, 2, 4, 5),
       [] { return 0; },
       0,
       0,
       false,
       0,
       {"SystemAction 2,3,4,5"}},
      {"GameAction",
       Product(Quantity::GameAction, 3, 2, 4, 5),
       [] { return 0; },
       0,
       0,
       false,
       0,
       {"GameAction 2,3,4,5"}},
      {"SystemGameAction",
       Product(Quantity::SystemGameAction, 1, 13, 0, 0),
       [] { return 0; },
       0,
       0,
       true,
       0,
       {"GameAction SavePlayerData"}},
      {"TutorialSkip 0", Product(Quantity::TutorialSkip, 2, 0, 0, 0), [&] { return p().tutorialStep; }, 2, 2, true},
      {"TutorialSkip 1",
       Product(Quantity::TutorialSkip, 2, 1, 0, 0),
       [&] { return p().tutorialStep; },
       0,
       0,
       true,
       0,
       {"SkipTutorial 1,2"}},
      {"Random",
       Product(Quantity::Random, 5),
       [&] { return p().gold.Value(); },
       0,
       0,
       true,
       0,
       {},
       "Not define claim for this rewardRandom"},
      {"undefined 2",
       Product(static_cast<Quantity>(2), 5),
       [&] { return p().gold.Value(); },
       0,
       0,
       true,
       0,
       {},
       "Not define claim for this reward2"},
  };
  for (const ClaimCase& c : cases) {
    // The pre-save pass does not build on the live one. Both start from a new player, so their
    // changes can be compared directly.
    for (const bool preSave : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (preSave ? " (pre-save)" : " (live)"));
      // From a fresh player: a live claim reaches the file at once, and the next case must not find it there.
      ReactivePlayerData::DeleteFile();
      RelaunchWithKernel();
      Daily();  // the day record's own load is not part of the claim
      // Differences are measured, not totals, so a row does not depend on what a fresh record
      // starts with.
      const int before = c.observe();
      const int questsBefore = SpendQuests();
      // Loading the records may post and log on its own, so both lists are emptied right before
      // the claim.
      events.clear();
      log().Clear();
      const std::optional<ClaimedProduct> claimed = Player().Claim(c.product, true, preSave);
      EXPECT_EQ(c.observe() - before, preSave ? c.preSaveChange : c.liveChange);
      // A pre-save spend still lowers the balance but leaves all four spend counters alone.
      EXPECT_EQ(SpendQuests() - questsBefore, preSave ? 0 : c.spendQuests);
      EXPECT_EQ(events, preSave ? std::vector<std::string>{} : c.liveEvents);
      // An assertion that stops the test, because the result is dereferenced just below.
      ASSERT_EQ(claimed.has_value(), c.handsBack);
      if (claimed) {
        // Compares only the Product part, which must equal the claimed one in all its fields.
        EXPECT_EQ(static_cast<const Product&>(*claimed), c.product);
      }
      if (c.error) {
        EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{c.error});
      } else {
        EXPECT_TRUE(log().Problems().empty());
      }
    }
  }
}

// Four rewards go in and two come out. Free and WatchAds hand nothing back and leave no empty
// slot, so the gold and the item end up next to each other in their old order.
TEST_F(PlayerRecordTest, ClaimingAListKeepsWhatIsHandedBack) {
  const std::vector<Product> rewards{Product(Quantity::Gold, 10), Product(Quantity::Free, 0),
                                     Product(Quantity::Item, 2, 7, 0, 0), Product(Quantity::WatchAds, 1)};
  const std::vector<ClaimedProduct> claimed = Player().Claim(rewards);
  ASSERT_EQ(claimed.size(), 2u);
  EXPECT_EQ(claimed[0].quantity, Quantity::Gold);
  EXPECT_EQ(claimed[1].quantity, Quantity::Item);
  EXPECT_EQ(Player().gold.Value(), 10);
  // A list of nothing but such kinds gives an empty result, not an error.
  EXPECT_TRUE(Player().Claim(std::vector<Product>{Product::Free(), Product(Quantity::IapBuying, 1)}).empty());
}

// The saves write through one kept text buffer: each file must hold its own record's document, whatever was
// written before it, a longer text included.
TEST_F(PlayerRecordTest, EachSavedFileIsItsRecordsDocumentWhateverWasSavedBefore) {
  ReactivePlayerData& player = Player();
  ReactivePlayerDailyData& daily = Daily();
  ReactivePlayerWeeklyData& weekly = Weekly();
  FillKnownValues(player);
  daily.onlineGiftStep = 2;
  daily.dailyQuestChecker.Set(4, true);
  // A double cannot hold this tick exactly, as neighbouring doubles of this size lie 128 apart.
  // The final 1 would be lost by a writer that went through one.
  daily.adsTimeTick.Set(2, 639000000000000001);
  daily.checks = {1, 3};
  weekly.shopPriceStock.Set(7, 5);
  // The second round saves the player right after the week's text of the first, and with changed
  // content, so both stale and leftover text would show.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(player.Save());
    daily.Save();
    weekly.Save();
    EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), engine::ToJson(player).dump()) << round;
    EXPECT_EQ(FileText(ReactivePlayerDailyData::FilePath()), engine::ToJson(daily).dump()) << round;
    EXPECT_EQ(FileText(ReactivePlayerWeeklyData::FilePath()), engine::ToJson(weekly).dump()) << round;
    // Changed only after the comparison, so the next round has to write something new.
    player.navigationChecker.push_back(round);
    daily.offerBought.Set(round, round == 0);
  }
  // The last file holds the 0 added after round 0 but not the 1 added after round 1, because no
  // save followed that.
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("navigationChecker":[5,8,0],)"), std::string::npos);
}

// Claims with an index or key that does not exist return nothing and log one error. Both ends of
// the 0..9 range are tried, with 10 and -1.
TEST_F(PlayerRecordTest, RejectedClaimsChangeNothing) {
  struct Case {
    Product product;
    const char* error;
  };
  const Case cases[] = {
      {Product(Quantity::CustomProperty, 1, 10, 0, 0), "tovan : Claim: custom property 10 is outside 0..9"},
      {Product(Quantity::CustomProperty, 1, -1, 0, 0), "tovan : Claim: custom property -1 is outside 0..9"},
      {Product(Quantity::CustomDailyProperty, 1, 12, 0, 0), "tovan : Claim: custom property 12 is outside 0..9"},
      {Product(Quantity::CustomTimeTick, 60, 10, 0, 0), "tovan : Claim: time tick 10 is outside 0..9"},
      {Product(Quantity::Subscription, 1, 5, 0, 0), "tovan : no subscription item 5 in the shop catalogue"},
  };
  // The first load of the day also counts a day in the player's record. It has to happen before
  // the snapshots, or that change would look like the work of a claim.
  Daily();
  const std::string before = engine::ToJsonText(Player());
  const std::string dailyBefore = engine::ToJsonText(Daily());
  for (const Case& c : cases) {
    log().Clear();
    EXPECT_FALSE(Player().Claim(c.product, true, false).has_value());
    EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{c.error});
  }
  // One comparison after all rows is enough, since a change made by any of them would still be
  // there. It covers the whole stored form and not only the field a claim aimed at.
  EXPECT_EQ(engine::ToJsonText(Player()), before);
  EXPECT_EQ(engine::ToJsonText(Daily()), dailyBefore);
  EXPECT_TRUE(events.empty());
}

// Unlike an unknown key, which stores nothing, a known item with zero active days is logged as an
// error and still leaves an entry of 0 under its key.
TEST_F(PlayerRecordTest, ASubscriptionWithoutActiveDaysIsLoggedAndStored) {
  SubscriptionItem broken;
  // activeDays is left at its default, which the claim treats as zero.
  broken.key = 2;
  shop->subscriptionItems = {broken};
  EXPECT_FALSE(Player().Claim(Product(Quantity::Subscription, 1, 2, 0, 0), true, false).has_value());
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"active days cannot be zero"});
  EXPECT_TRUE(Player().subscription.Exist(2));
  EXPECT_EQ(Player().subscription[2], 0);
}

// Signed overflow is undefined in C++, so a sum has to be limited before it is stored. INT_MAX - 1
// plus 5 stops at INT_MAX, and INT_MIN + 1 minus 5 stops at INT_MIN.
TEST_F(PlayerRecordTest, BalancesClampInsteadOfOverflowing) {
  Player().gold.SetValue(INT_MAX - 1);
  Player().Claim(Product(Quantity::Gold, 5), true, false);
  EXPECT_EQ(Player().gold.Value(), INT_MAX);
  Player().gem.SetValue(INT_MIN + 1);
  Player().Claim(Product(Quantity::Diamond, -5), false, false);
  EXPECT_EQ(Player().gem.Value(), INT_MIN);
  // Items are held in a map and not in a reactive field, so their limit is checked separately.
  Player().items.Set(1, INT_MAX);
  Player().Claim(Product(Quantity::Item, 1, 1, 0, 0), true, false);
  EXPECT_EQ(Player().items[1], INT_MAX);
}

// Claimed seconds are added to the later of now and the stored tick, so an expired time does not
// eat into the new one and a running time is extended.
TEST_F(PlayerRecordTest, TimeTicksMoveFromNowOrFromThemselves) {
  const engine::DateTime now = engine::Clock::Now();
  ReactivePlayerData& player = Player();
  // Expired an hour ago. Adding 3600 seconds to the tick itself would end just now; counted from
  // now it ends in an hour.
  player.customTimeTick[3] = now.AddHours(-1).Ticks();
  player.Claim(Product(Quantity::CustomTimeTick, 3600, 3, 0, 0), true, false);
  EXPECT_EQ(player.customTimeTick[3], now.AddHours(1).Ticks());
  // The date mirrors the tick and must move with it, or the two would disagree until the next
  // load.
  EXPECT_EQ(player.CustomDateTime[3], now.AddHours(1));
  EXPECT_TRUE(player.IsInRange(3));

  // Still two hours to run, so the claimed hour comes on top and makes three.
  player.customTimeTick[4] = now.AddHours(2).Ticks();
  player.Claim(Product(Quantity::CustomTimeTick, 3600, 4, 0, 0), true, false);
  EXPECT_EQ(player.customTimeTick[4], now.AddHours(3).Ticks());

  // Goes past Claim and writes the file itself, which the search for the new tick in the text
  // confirms.
  player.AddCustomTimeTickFromNow(5, 60);
  EXPECT_EQ(player.CustomDateTime[5], now.AddSeconds(60));
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(engine::ToString(now.AddSeconds(60).Ticks())),
            std::string::npos)
      << "AddCustomTimeTickFromNow saves";
  // One second beyond the 60 that were added, so the time is over.
  engine::Clock::Advance(61);
  EXPECT_FALSE(player.IsInRange(5));
  // Index 11 lies outside the ten ticks. The answer is a plain no and not an access past the end.
  EXPECT_FALSE(player.IsInRange(11));
}

TEST_F(PlayerRecordTest, Affordability) {
  ReactivePlayerData& player = Player();
  // Each balance gets its own amount. Gem and energy are left at 0, for the prices of 1 diamond
  // and 0 energy below.
  player.gold.SetValue(100);
  player.spin.SetValue(2);
  player.medal.SetValue(7);
  player.items.Set(2, 3);
  player.GetCustomProperty(1).SetValue(5);
  Daily().GetCustomProperty(4).SetValue(2);
  struct Case {
    Product price;
    bool affordable;
  };
  // Most balances are tried at the exact amount and one above it, so a strict comparison would
  // fail: 100 gold can pay 100 but not 101. Kinds that cost no balance are affordable whatever
  // their amount, hence the 99. Subscription and None are refused even at 0.
  const Case cases[] = {
      {Product(Quantity::Gold, 100), true},
      {Product(Quantity::Gold, 101), false},
      {Product(Quantity::Diamond, 1), false},
      {Product(Quantity::Energy, 0), true},
      {Product(Quantity::Spin, 2), true},
      {Product(Quantity::Spin, 3), false},
      {Product(Quantity::Medal, 7), true},
      {Product(Quantity::Medal, 8), false},
      {Product(Quantity::Item, 3, 2, 0, 0), true},
      {Product(Quantity::Item, 4, 2, 0, 0), false},
      {Product(Quantity::CustomProperty, 5, 1, 0, 0), true},
      {Product(Quantity::CustomProperty, 6, 1, 0, 0), false},
      {Product(Quantity::CustomDailyProperty, 2, 4, 0, 0), true},
      {Product(Quantity::CustomDailyProperty, 3, 4, 0, 0), false},
      {Product(Quantity::Free, 99), true},
      {Product(Quantity::WatchAds, 99), true},
      {Product(Quantity::IapBuying, 99), true},
      {Product(Quantity::CustomProduct, 99), true},
      {Product(Quantity::Achievement, 99), true},
      {Product(Quantity::Quest, 99), true},
      {Product(Quantity::SystemAction, 99), true},
      {Product(Quantity::GameAction, 99), true},
      {Product(Quantity::SystemGameAction, 99), true},
      {Product(Quantity::TutorialSkip, 99), true},
      {Product(Quantity::Subscription, 0), false},
      {Product(Quantity::None, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(player.IsAffordable(c.price), c.affordable)
        << engine::EnumName(c.price.quantity) << " " << c.price.amount;
  }
  // Being refused is an ordinary answer for the rows above, Subscription and None included, and
  // logs nothing.
  EXPECT_TRUE(log().Problems().empty());

  // Kinds without a rule are never affordable, and never an exception inside a purchase.
  EXPECT_FALSE(player.IsAffordable(Product(Quantity::CustomTimeTick, 0)));
  EXPECT_FALSE(player.IsAffordable(Product(Quantity::Random, 0)));
  // The amount of 0 would be payable from any property, so it is the index 10 that decides.
  EXPECT_FALSE(player.IsAffordable(Product(Quantity::CustomProperty, 0, 10, 0, 0)));
  EXPECT_EQ(
      log().Messages(engine::LogType::Error),
      (std::vector<std::string>{"tovan : IsAffordable: a CustomTimeTick price (10) has no rule; it is not affordable",
                                "tovan : IsAffordable: a Random price (101) has no rule; it is not affordable",
                                "tovan : IsAffordable: custom property 10 is outside 0..9"}));
}

// The stock type picks the record that counts: the day's, the week's or the player's lifetime map.
// The same key 7 is used for all three, so a count in the wrong record would show.
TEST_F(PlayerRecordTest, StockCountersByStockType) {
  ReactivePlayerData& player = Player();
  struct Case {
    StockType type;
    std::function<int()> counter;
    bool fills;
  };
  // None and Custom have no counter. Their rows read a constant 0 and expect neither a change nor
  // an event.
  const Case cases[] = {
      {StockType::Daily, [] { return Daily().shopPriceStock[7]; }, true},
      {StockType::LifeTime, [] { return Player().shopPriceStockLifeTime[7]; }, true},
      {StockType::Weekly, [] { return Weekly().shopPriceStock[7]; }, true},
      {StockType::None, [] { return 0; }, false},
      {StockType::Custom, [] { return 0; }, false},
  };
  for (const Case& c : cases) {
    events.clear();
    const ShopPrice price(Product(Quantity::Gold, 10), ShopStock{7, c.type, 3});
    // Adds 2 to a counter that starts at 0, and a type that counts announces it once.
    player.FillShopPriceStock(price, 2);
    EXPECT_EQ(c.counter(), c.fills ? 2 : 0) << engine::EnumName(c.type);
    EXPECT_EQ(events, c.fills ? std::vector<std::string>{"ShopPriceStockChanged True"} : std::vector<std::string>{});
  }
  events.clear();
  // A type without any handling throws and does not pass quietly like None and Custom. No event is
  // posted before the exception.
  EXPECT_THROW(
      player.FillShopPriceStock(ShopPrice(Product(Quantity::Gold, 10), ShopStock{7, StockType::Subscription, 3})),
      std::out_of_range);
  EXPECT_TRUE(events.empty());
}

// Calls the player's part of a new day directly, without the day record or a change of the clock.
TEST_F(PlayerRecordTest, TheNewDayOfThePlayer) {
  ReactivePlayerData& player = Player();
  player.subscription.Set(1, 1);
  player.subscription.Set(2, 0);
  player.days = 3;
  player.dailyGiftProgress = 2;
  // Declared before the subscription that writes to it, so it is destroyed after that
  // subscription.
  std::vector<int> changed;
  rx::Disposable watch = player.subscription.DataUpdated().Subscribe([&](const int& key) { changed.push_back(key); });
  player.OnNewDay();
  EXPECT_EQ(player.days, 4);
  EXPECT_EQ(player.epochDate, TovanExtensions::GetEpochDate());
  // Progress moves only when the gift was taken: it stays 2 on the first new day and becomes 3 on
  // the second, where dailyGiftChecked was set.
  EXPECT_EQ(player.dailyGiftProgress, 2) << "the gift was not taken";
  EXPECT_EQ(player.subscription[1], 0);
  // The countdown does not stop at 0. An entry of 1 becomes 0 and one of 0 becomes -1, so the days
  // of an ended subscription can be negative.
  EXPECT_EQ(player.subscription[2], -1);
  EXPECT_TRUE(changed.empty()) << "subscriptions count down without notification";

  player.dailyGiftChecked = true;
  player.OnNewDay();
  // Cleared in the same step, otherwise a single gift would raise the progress again on each
  // following day.
  EXPECT_FALSE(player.dailyGiftChecked);
  EXPECT_EQ(player.dailyGiftProgress, 3);
}

// Two separate switches are tried: the player's own, which CheckAndTurnOnSave releases, and the
// one shared through BaseLoadReactiveData. Either alone makes Save return false and leaves the
// file as it was.
TEST_F(PlayerRecordTest, TheIgnoreSaveSwitchesHoldTheFile) {
  ReactivePlayerData& player = Player();
  player.gold.SetValue(1);
  ASSERT_TRUE(player.Save());
  // Memory now says 5 and the file 1, so a needless write by the next call would be visible.
  player.gold.SetValue(5);
  player.CheckAndTurnOnSave();
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("gold":{"value":1})"), std::string::npos)
      << "without the switch it saves nothing";
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  // Logged as an ordinary message, so it must not appear among the errors.
  EXPECT_EQ(log().Messages(engine::LogType::Log).back(), "IgnoreSaveUntilTurnOn");
  EXPECT_TRUE(log().Messages(engine::LogType::Error).empty()) << "a normal event";
  player.gold.SetValue(2);
  EXPECT_FALSE(player.Save());
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("gold":{"value":1})"), std::string::npos);
  // With the switch on, the same call releases it and writes at once. The 2 whose own save was
  // refused reaches the file here.
  player.CheckAndTurnOnSave();
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("gold":{"value":2})"), std::string::npos);

  // The second switch, set while the player's own is already released.
  BaseLoadReactiveData::SetIgnoreSave(true);
  player.gold.SetValue(3);
  EXPECT_FALSE(player.Save());
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("gold":{"value":2})"), std::string::npos);
  // Both switches live in memory only. If one survived a relaunch, the next run would silently
  // save nothing.
  RelaunchWithKernel();
  EXPECT_FALSE(BaseLoadReactiveData::IgnoreSave()) << "the switches are not stored";
  EXPECT_FALSE(ReactivePlayerData::IsIgnoringSave());
  ReactivePlayerData::DeleteFile();
  EXPECT_FALSE(engine::Files::Exists(ReactivePlayerData::FilePath()));
}

// Names are matched exactly, with case, and only among reactive fields of the asked kind: an int
// property is not found by the float lookup, nor a player's field through the day's record. A miss
// is a null pointer, which callers have to check.
TEST_F(PlayerRecordTest, FieldsFoundByTheirDeclaredNames) {
  ReactivePlayerData& player = Player();
  EXPECT_EQ(player.GetPropertyByName("gold"), &player.gold);
  EXPECT_EQ(player.GetPropertyByName("isVibrationEnable"), &player.isVibrationEnable);
  EXPECT_EQ(player.GetPropertyByName("dailyGiftProgress"), nullptr) << "an int field is not a reactive one";
  EXPECT_EQ(player.GetPropertyByName("Gold"), nullptr);
  EXPECT_EQ(player.GetFloatPropertyByName("gold"), nullptr);
  EXPECT_EQ(Daily().GetPropertyByName("gold"), nullptr);
  // The stored level counts from 0 and the displayed one from 1, so a fresh player at index 0 sees
  // "1".
  EXPECT_EQ(player.DisplayCurrentLevel(), "1");
}

}  // namespace
}  // namespace tovan
