// The whole free-to-play loop through the program: a self-playing run over a week wins every level, meets every part
// of the loop around them, and ends with a balance that the trade logs account for to the coin; a second run over the
// same folder goes on from there, and the books still balance; a purchase on the simulated store is counted.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

namespace fs = std::filesystem;

/// The catalogue's pack of magnets for gems.
constexpr int kMagnetsInGemPack = 2;
constexpr int kGemPackPrice = 20;

std::string Text(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

/// Each "<number> <what>" of a summary line "<name>: ..." as "<name> <what>" -> number ("coins earned", "ads
/// interstitials"), and a line that starts with its number also as "<name>" -> number.
std::map<std::string, int> SummaryCounts(const std::string& output) {
  std::map<std::string, int> counts;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos || line.rfind("level", 0) == 0 || line.rfind("tovan", 0) == 0) continue;
    const std::string name = line.substr(0, colon);
    std::istringstream items(line.substr(colon + 2));
    for (std::string item; std::getline(items, item, ',');) {
      std::istringstream words(item);
      int number = 0;
      std::string what;
      if (!(words >> number)) continue;
      std::getline(words >> std::ws, what);
      counts[name + " " + what] = number;
      if (!counts.contains(name)) counts[name] = number;
    }
  }
  return counts;
}

/// The value of `key="..."` or `key=...` in an analytics log line.
std::string Field(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  std::size_t from = at + key.size() + 2;
  const bool quoted = line[from] == '"';
  if (quoted) ++from;
  return line.substr(from, line.find(quoted ? '"' : ' ', from) - from);
}

/// What the analytics log's earn and spend records add up to for `currency` (its name as the records give it).
int LoggedBalance(const std::string& log, const std::string& currency) {
  double balance = 0.0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const bool earn = line.rfind("earn_virtual_currency ", 0) == 0;
    if ((!earn && line.rfind("spend_virtual_currency ", 0) != 0) || Field(line, "virtual_currency_name") != currency)
      continue;
    balance += (earn ? 1.0 : -1.0) * std::stod(Field(line, "value"));
  }
  return static_cast<int>(balance);
}

/// The saved player record of the data folder.
ReactivePlayerData SavedPlayer(const fs::path& data) {
  auto player = engine::TryParse<ReactivePlayerData>(Text(data / ReactivePlayerData::kFileName));
  return player ? std::move(*player) : ReactivePlayerData{};
}

/// The player's coins and gems are what the earn records gave minus what the spend records took: a reward granted
/// twice, or once without its record, breaks the books.
void ExpectBooksBalance(const fs::path& data) {
  const std::string log = Text(data / sdk::Analytics::kLogFileName);
  const ReactivePlayerData player = SavedPlayer(data);
  EXPECT_EQ(player.gold.Value(), LoggedBalance(log, "Gold"));
  EXPECT_EQ(player.gem.Value(), LoggedBalance(log, "Diamond"));
}

TEST(Loop, AWeekOfThirtyLevelsWinsThemAllMeetsTheWholeLoopAndTheTradeLogsAccountForTheBalance) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  testing::ProgramRun run = testing::ProgramRun::Of(
      {"--headless", "--levels", "1-30", "--days", "7", "--seed", "3", "--data", data.string()}, {}, 110);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.standardOutput.find("levels 1-30: 30 won, 0 lost\n"), std::string::npos) << run.standardOutput;

  const std::map<std::string, int> counts = SummaryCounts(run.standardOutput);
  for (const char* item :
       {"coins earned", "coins spent", "gems earned", "gems spent", "ads interstitials", "ads rewarded videos",
        "purchases shop items for coins", "purchases for gems", "daily gifts claimed", "quest rewards collected",
        "boosters used", "continues watched", "rate popups closed"}) {
    ASSERT_TRUE(counts.contains(item)) << item << " is not in the summary:\n" << run.standardOutput;
  }
  // Every count of the loop is met, but for what the player never asks for: the game shows no app-open ad, and
  // the store takes real money only when told to (below).
  for (const auto& [item, count] : counts) {
    if (item == "ads app-open ads" || item == "purchases on the store") continue;
    EXPECT_GT(count, 0) << item;
  }
  EXPECT_EQ(counts.at("purchases on the store"), 0);
  EXPECT_EQ(counts.at("daily gifts claimed"), 7) << "one a day";
  EXPECT_EQ(counts.at("rate popups closed"), 1) << "the rating is asked for once";
  EXPECT_LE(counts.at("boosters used"),
            counts.at("purchases shop items for coins") + kMagnetsInGemPack * counts.at("purchases for gems"))
      << "only magnets bought are used";
  EXPECT_EQ(counts.at("gems spent"), kGemPackPrice * counts.at("purchases for gems"));
  // The summary's own books: what it saw come and go is the balance the player ends with.
  const ReactivePlayerData player = SavedPlayer(data);
  EXPECT_EQ(player.gold.Value(), counts.at("coins earned") - counts.at("coins spent"));
  EXPECT_EQ(player.gem.Value(), counts.at("gems earned") - counts.at("gems spent"));
  ExpectBooksBalance(data);

  // The next run goes on from level 31 over the same folder, and the books still balance.
  testing::ProgramRun next = testing::ProgramRun::Of(
      {"--headless", "--levels", "31-36", "--days", "2", "--seed", "3", "--data", data.string()}, {}, 60);
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_NE(next.standardOutput.find("level 31: won"), std::string::npos) << next.standardOutput;
  EXPECT_EQ(SavedPlayer(data).CurrentLevel(), 35);
  const std::map<std::string, int> nextCounts = SummaryCounts(next.standardOutput);
  EXPECT_EQ(nextCounts.at("daily gifts claimed"), 2);
  EXPECT_EQ(nextCounts.at("rate popups closed"), 0) << "asked for once, in the first run";
  ExpectBooksBalance(data);
}

TEST(Loop, AStorePurchaseInALoopRunIsCountedOnceAndTheBooksBalance) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  testing::ProgramRun run = testing::ProgramRun::Of(
      {"--headless", "--levels", "1-3", "--buy", "0", "--seed", "3", "--data", data.string()}, {}, 60);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.standardOutput.find("purchased: shop key 0\n"), std::string::npos) << run.standardOutput;
  const std::map<std::string, int> counts = SummaryCounts(run.standardOutput);
  ASSERT_TRUE(counts.contains("purchases on the store")) << run.standardOutput;
  EXPECT_EQ(counts.at("purchases on the store"), 1);
  const ReactivePlayerData player = SavedPlayer(data);
  EXPECT_EQ(player.gold.Value(), counts.at("coins earned") - counts.at("coins spent"));
  ExpectBooksBalance(data);
}

}  // namespace
}  // namespace tovan::host
