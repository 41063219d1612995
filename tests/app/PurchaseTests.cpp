// The shop's store item bought headless on the simulated store, and a purchase killed between its grant and the
// store hearing the confirmation: the relaunch finishes it with the store and grants it no second time.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sdk/Store.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/RunningProgram.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ProgramRun;
using testing::RunningProgram;

/// A preference's stored value as text, or none.
std::optional<std::string> Preference(const fs::path& data, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  // Opened read-only and without the create flag, so looking never makes a database. A file that
  // is not there yet, a missing table or a missing key all end as none, which lets a caller poll
  // while the program is still starting.
  if (sqlite3_open_v2((data / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // The text belongs to the statement, so it is copied before the finalize below. A row
        // holding NULL becomes an empty string, distinct from no row at all.
        value = text ? reinterpret_cast<const char*>(text) : "";
      }
    }
    sqlite3_finalize(statement);
  }
  // Closed even when the open failed, since sqlite may hand out a handle that still needs
  // releasing.
  sqlite3_close(db);
  return value;
}

/// How many transactions the simulated store still holds unfinished.
int Unfinished(const fs::path& data) {
  std::ifstream file(data / sdk::Store::kFileName);
  std::ostringstream text;
  text << file.rdbuf();
  int count = 0;
  // Counts occurrences of the quoted key, stepping one character past each match. A missing file
  // reads as empty text and gives 0.
  for (std::size_t at = text.str().find("\"transactionId\""); at != std::string::npos;
       at = text.str().find("\"transactionId\"", at + 1))
    ++count;
  return count;
}

// A missing value becomes -1, which fails both the "above 0" and the "near 2.99" checks. Text that
// is no number, the empty string included, makes stod throw.
double Number(const std::optional<std::string>& text) { return text ? std::stod(*text) : -1.0; }

TEST(Purchase, TheNoAdsItemBoughtHeadlessIsGrantedSavedAndFinishedWithTheStore) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  const ProgramRun run = ProgramRun::Of({"--headless", "--buy", "0", "--frames", "600", "--data", data});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.standardOutput.find("purchased: shop key 0"), std::string::npos) << run.output;
  EXPECT_EQ(Preference(data, "NoAds"), "1");
  EXPECT_EQ(Preference(data, "PurchasedUser"), "1");
  EXPECT_NEAR(Number(Preference(data, "vr_ltv_iap")), 2.99, 1e-4);
  EXPECT_EQ(Unfinished(data), 0);
}

TEST(Purchase, AKillAfterTheGrantAndBeforeTheStoreHeardTheConfirmationEndsGrantedExactlyOnce) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  {
    // The 600 seconds far outlast the 60 second polling limit below, so the kill comes before the
    // confirmation.
    RunningProgram run({"--headless", "--buy", "0", "--store-confirm-seconds", "600", "--data", data},
                       folder / "first");
    // The kill lands once the grant is stored, however late in its frame the program stores it.
    const auto granted = [&] {
      return run.Output().find("purchased: shop key 0") != std::string::npos &&
             Preference(data, "iap_granted_SIM-1") == "1" && Number(Preference(data, "vr_ltv_iap")) > 0.0;
    };
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!granted() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(2ms);
    // SIGKILL cannot be caught, so no shutdown code gets to save anything more. The wait makes
    // sure the process is gone before its files are judged.
    run.Signal(SIGKILL);
    ASSERT_TRUE(run.Wait(10s));
    ASSERT_NE(run.Output().find("purchased: shop key 0"), std::string::npos) << run.Output();
  }
  ASSERT_EQ(Unfinished(data), 1) << "killed before the store heard the confirmation";
  ASSERT_EQ(Preference(data, "iap_granted_SIM-1"), "1");
  ASSERT_NEAR(Number(Preference(data, "vr_ltv_iap")), 2.99, 1e-4);

  // Same data folder but no --buy, so the purchase it finishes is the one left behind by the
  // killed run.
  const ProgramRun relaunch = ProgramRun::Of({"--headless", "--frames", "600", "--log", "info", "--data", data});
  ASSERT_EQ(relaunch.status, 0) << relaunch.output;
  EXPECT_NE(relaunch.output.find("purchase SIM-1 was granted before; it is finished"), std::string::npos)
      << relaunch.output;
  EXPECT_EQ(relaunch.output.find("purchased: shop key"), std::string::npos);
  EXPECT_EQ(Unfinished(data), 0);
  // Unchanged from before the relaunch; adding the price a second time would give 5.98.
  EXPECT_NEAR(Number(Preference(data, "vr_ltv_iap")), 2.99, 1e-4) << "granted once";
  EXPECT_EQ(Preference(data, "NoAds"), "1");
}

}  // namespace
}  // namespace tovan::host
