// The analytics tracker: records queued until remote configuration first succeeds and flushed in posting order
// (also across threads), the queue's bound, ad revenue with the lifetime value, and the network-name table.
#include <atomic>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogs.h"
#include "services/analytics/VorelTrackingHelper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace analyticstest {

using tovan::VorelAnalyticTracker;
using tovan::VorelTrackingHelper;

// Posts numbered records and reads their ids back from the events sent, so that order, loss and
// duplicates can be seen. Until the readiness flag is set, Post puts a record in a shared queue;
// afterwards it sends at once. Setting the flag does not empty the queue: TryToPostQueues does,
// and only once the flag is on. Ad revenue takes another path that never enters this queue, and
// the network-name and cross promotion tests need no scene at all.
Vorel::CustomVorelLog Numbered(int id) {
  return Vorel::CustomVorelLog("numbered", {Vorel::LogParameter(std::string("id"), id)});
}

/// The ids of the "numbered" events sent, in order.
std::vector<std::int64_t> SentIds() {
  std::vector<std::int64_t> ids;
  for (const auto& event : sdk::Analytics::EventsNamed("numbered")) {
    // The id is the first parameter, ahead of the connection type. std::get throws if it was sent
    // as anything but an integer, so a change of type fails the test too.
    ids.push_back(std::get<std::int64_t>(event.parameters.at(0).value));
  }
  return ids;
}

using VorelQueue = testkit::EngineFixture;

// Three records are posted before readiness and a fourth after it. The fourth overtakes the queue,
// so the ids arrive as 3, 1, 2, with level_start between 3 and 1.
TEST_F(VorelQueue, RecordsWaitUntilReadyAndAreFlushedInPostingOrderWithTheirAttributionCopies) {
  Vorel::VorelLogLevelStart start;
  start.level = "5";
  start.Post(false);
  Numbered(1).Post(true);
  Numbered(2).Post(false);
  EXPECT_EQ(log().Count("Firebase not ready : VorelAnalyticTracker.FirebaseReady, pust to queued"), 3);
  EXPECT_EQ(VorelTrackingHelper::QueuedCount(), 3u);
  // level_start sets this property while it builds its parameters, so its absence shows that
  // building waits for the flush.
  EXPECT_FALSE(sdk::Analytics::UserProperty("level").has_value()) << "a queued record has not built its parameters";

  VorelTrackingHelper::TryToPostQueues();
  EXPECT_EQ(VorelTrackingHelper::QueuedCount(), 3u) << "a flush before readiness leaves the queue";
  EXPECT_TRUE(sdk::Analytics::Events().empty());

  VorelAnalyticTracker::SetFirebaseReady(true);
  Numbered(3).Post(false);
  VorelTrackingHelper::TryToPostQueues();
  EXPECT_EQ(sdk::Analytics::EventNames(), (std::vector<std::string>{"numbered", "level_start", "numbered", "numbered"}))
      << "once ready a record goes out at once; the queue follows at the flush";
  EXPECT_EQ(SentIds(), (std::vector<std::int64_t>{3, 1, 2}));
  EXPECT_EQ(sdk::Analytics::UserProperty("level"), "5");
  // Only record 1 was posted with true, and that choice stays with it in the queue. The copy holds
  // texts, so the id is "1" here and an integer in the analytics event.
  auto attribution = sdk::Attribution::Events();
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0].name, "numbered");
  EXPECT_EQ(attribution[0].values, (sdk::TextMap{{"id", "1"}, {"network_connect_type", "wifi"}}));
  EXPECT_EQ(VorelTrackingHelper::QueuedCount(), 0u);
  // The first flush took the records out of the queue, so a second one sends nothing and the count
  // stays 3.
  VorelTrackingHelper::TryToPostQueues();
  EXPECT_EQ(SentIds().size(), 3u);
}

// Ids 0 to 1001 make 1002 posts for 1000 places. The oldest record leaves each time, so 0 and 1
// are dropped with one message each and 2 to 1001 remain.
TEST_F(VorelQueue, TheQueueKeepsTheLatestThousandRecords) {
  for (int id = 0; id < 1002; ++id) Numbered(id).Post(false);
  EXPECT_EQ(VorelTrackingHelper::QueuedCount(), VorelTrackingHelper::MaxQueued);
  EXPECT_EQ(log().Count("the analytics queue holds 1000 records; the oldest, numbered, is dropped"), 2);
  VorelAnalyticTracker::SetFirebaseReady(true);
  VorelTrackingHelper::TryToPostQueues();
  std::vector<std::int64_t> ids = SentIds();
  ASSERT_EQ(ids.size(), 1000u);
  EXPECT_EQ(ids.front(), 2);
  EXPECT_EQ(ids.back(), 1001);
}

// Races a posting thread against the flush, 20 times over because the overlap differs from run to
// run. Each round has 200 + 400 = 600 records, below the bound of 1000, so a missing id cannot
// come from a full queue. Order is not checked.
TEST_F(VorelQueue, ARecordPostedFromAnotherThreadDuringTheFlushIsSentExactlyOnce) {
  constexpr int kRounds = 20;
  constexpr int kQueued = 200;
  constexpr int kFromThread = 400;
  for (int round = 0; round < kRounds; ++round) {
    Relaunch();
    for (int id = 0; id < kQueued; ++id) Numbered(id).Post(false);
    std::atomic<bool> go{false};
    std::thread poster([&] {
      // Spins instead of sleeping, so that posting begins as close as possible to the flush.
      while (!go.load()) {
      }
      for (int id = kQueued; id < kQueued + kFromThread; ++id) Numbered(id).Post(false);
    });
    go = true;
    VorelAnalyticTracker::SetFirebaseReady(true);
    VorelTrackingHelper::TryToPostQueues();
    // Joined before the next flush, so no post is still under way, and before the assertions,
    // since leaving the scope with a joinable thread would end the program.
    poster.join();
    // A record may enter the queue just after the first flush emptied it; this one collects it.
    VorelTrackingHelper::TryToPostQueues();  // the next new game's flush

    std::vector<std::int64_t> ids = SentIds();
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(kQueued + kFromThread)) << "round " << round;
    // The size check above finds lost records. The set finds an id sent twice, which could
    // otherwise make up for a lost one in the count.
    std::set<std::int64_t> unique(ids.begin(), ids.end());
    ASSERT_EQ(unique.size(), ids.size()) << "round " << round;
    ASSERT_EQ(VorelTrackingHelper::QueuedCount(), 0u);
  }
}

// The check ends at 1.1 s, so the flush is due at 6.1 s. At 3.0 s the service is ready but the
// record still waits; after 3.0 + 3.2 = 6.2 s it has gone out.
TEST_F(VorelQueue, TheAnalyticsServiceFlushesFiveSecondsAfterItsCheck) {
  Numbered(1).Post(false);
  testkit::KernelScene::Build();
  RunFor(3.0f);
  ASSERT_TRUE(VorelAnalyticTracker::FirebaseReady());
  EXPECT_TRUE(SentIds().empty());
  RunFor(3.2f);  // the check ended at 1.1 s
  EXPECT_EQ(SentIds(), (std::vector<std::int64_t>{1}));
}

// At 1.2 s the tracker's readiness flag is still off, so a test that expects an impression has to
// set it first, and the test of the dropped impression relies on it.
class AdRevenue : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    testkit::KernelScene::Build();
    RunFor(1.2f);  // the analytics service sets the lifetime value's user property
  }
};

// The adapter's last piece names AppLovin, so the source is applovinmax although the mediating
// platform is googleadmob. The micros are computed in double, 0.0125 * 1,000,000 = 12500, while
// the value passes through float. The lifetime value rises from 0 to 0.0125, in storage and as a
// user property.
TEST_F(AdRevenue, ARevenueEventGoesToBothServicesAndRaisesTheLifetimeValue) {
  VorelAnalyticTracker::SetFirebaseReady(true);
  VorelAnalyticTracker::LogRevenue(tovan::AdsPlatform::googleadmob,
                                   "com.google.ads.mediation.applovin.AppLovinMediationAdapter", 0.0125, "precise",
                                   tovan::AdTypeLog::rewarded, "fid-1", "double_coins", "USD");
  auto impressions = sdk::Analytics::EventsNamed("paid_ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].parameters,
            (std::vector<sdk::Parameter>{
                sdk::Parameter::Double("valuemicros", 0.0125 * 1'000'000.0),
                sdk::Parameter::Double("value", static_cast<double>(0.0125f)), sdk::Parameter::Text("currency", "USD"),
                sdk::Parameter::Text("precision", "precise"), sdk::Parameter::Text("ad_format", "rewarded"),
                sdk::Parameter::Text("fb_instance_id", "fid-1"), sdk::Parameter::Text("ad_placement", "double_coins"),
                sdk::Parameter::Text("ad_source", "applovinmax"), sdk::Parameter::Text("ad_platform", "googleadmob")}));
  auto reports = sdk::Attribution::AdRevenueReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].network, "applovinmax");
  EXPECT_EQ(reports[0].mediation, sdk::MediationNetwork::GoogleAdMob);
  // The ad format fills both ad_type and ad_unit, and the placement fills both placement and
  // segment.
  EXPECT_EQ(reports[0].values, (sdk::TextMap{{"af_quantity", "1"},
                                             {"ad_type", "rewarded"},
                                             {"ad_unit", "rewarded"},
                                             {"placement", "double_coins"},
                                             {"segment", "double_coins"}}));
  EXPECT_FLOAT_EQ(VorelAnalyticTracker::vr_ltv_iaa(), 0.0125f);
  EXPECT_EQ(sdk::Analytics::UserProperty("vr_ltv_iaa"), "0.0125");
}

// Readiness holds back only the analytics impression; the attribution report and the lifetime
// value go ahead. With an empty adapter name the network is the platform's own, ironsource.
TEST_F(AdRevenue, BeforeReadinessTheImpressionIsDroppedButTheRestGoesOut) {
  VorelAnalyticTracker::LogRevenue(tovan::AdsPlatform::ironsource, "", 0.5, "estimated", tovan::AdTypeLog::banner, "",
                                   "banner", "EUR");
  EXPECT_TRUE(sdk::Analytics::EventsNamed("paid_ad_impression").empty());
  ASSERT_EQ(sdk::Attribution::AdRevenueReports().size(), 1u);
  EXPECT_EQ(sdk::Attribution::AdRevenueReports()[0].network, "ironsource");
  EXPECT_FLOAT_EQ(VorelAnalyticTracker::vr_ltv_iaa(), 0.5f);
  VorelTrackingHelper::TryToPostQueues();
  EXPECT_TRUE(sdk::Analytics::EventsNamed("paid_ad_impression").empty()) << "never queued";
}

// A change of 0.00005 is neither stored nor sent, while 0.5 does both. The 0.0125 of the revenue
// test also counts, so the limit lies between 0.00005 and 0.0125.
TEST_F(AdRevenue, TinyChangesOfTheLifetimeValueAreIgnored) {
  VorelAnalyticTracker::Setvr_ltv_iaa(0.00005f);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("vr_ltv_iaa"));
  EXPECT_FALSE(sdk::Analytics::UserProperty("vr_ltv_iaa").has_value());
  VorelAnalyticTracker::Setvr_ltv_iaa(0.5f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("vr_ltv_iaa"), 0.5f);
  EXPECT_EQ(sdk::Analytics::UserProperty("vr_ltv_iaa"), "0.5");
}

// Only the text after the last dot is searched: "com.vungle.MaxAdapter" gives applovinmax, not a
// name from "vungle". When several fragments fit, the first in the table wins, so
// "GoogleAdManagerAdmobAdapter" gives googleadmanager. With no match, as for "Adapter" or an empty
// name, the platform decides: admob for googleadmob, ironsource for ironsource.
TEST(NetworkNames, TheFirstFragmentTheAdaptersLastPieceContainsNamesItsNetwork) {
  using tovan::AdsPlatform;
  struct Case {
    const char* adapter;
    AdsPlatform platform;
    const char* network;
  };
  const Case cases[] = {
      {"com.google.ads.mediation.applovin.AppLovinMediationAdapter", AdsPlatform::googleadmob, "applovinmax"},
      {"com.ads.GoogleAdManagerAdmobAdapter", AdsPlatform::googleadmob, "googleadmanager"},
      {"com.google.android.gms.ads.mediation.Adapter", AdsPlatform::googleadmob, "admob"},
      {"com.google.android.gms.ads.mediation.Adapter", AdsPlatform::ironsource, "ironsource"},
      {"", AdsPlatform::applovinmax, "applovinmax"},
      {"Adapters.MetaAudienceNetwork", AdsPlatform::googleadmob, "facebook"},
      {"com.x.MTGAdapter", AdsPlatform::googleadmob, "mintegral"},
      {"com.x.GoogleMobileAds", AdsPlatform::ironsource, "admob"},
      {"com.vungle.MaxAdapter", AdsPlatform::googleadmob, "applovinmax"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VorelTrackingHelper::GetNetworkName(c.adapter, c.platform), c.network) << c.adapter;
  // Fixes the table's size, so adding or removing an entry means changing this number as well.
  EXPECT_EQ(VorelTrackingHelper::mediationDict().size(), 29u);
  // The value 9 has no entry, and both lookups throw instead of returning a default name.
  EXPECT_THROW(VorelTrackingHelper::GetDefault(static_cast<AdsPlatform>(9)), std::out_of_range);
  EXPECT_THROW(VorelAnalyticTracker::GetNetworkType(static_cast<AdsPlatform>(9)), std::out_of_range);
}

}  // namespace analyticstest

namespace analyticstest {

// The click and the impression are recorded in call order, and the click's values arrive as they
// were passed in.
TEST(CrossPromotion, ClicksAndImpressionsGoToTheAttributionSdk) {
  sdk::TextMap values{{"pid", "tovan"}};
  VorelTrackingHelper::CrossAppPromotionClick("com.other.game", "home_banner", values, nullptr);
  VorelTrackingHelper::CrossAppPromotionImpression("com.other.game", "home_banner", values);
  auto promotions = sdk::Attribution::CrossPromotions();
  ASSERT_EQ(promotions.size(), 2u);
  EXPECT_EQ(promotions[0].kind, "click");
  EXPECT_EQ(promotions[0].appId, "com.other.game");
  EXPECT_EQ(promotions[0].values, values);
  EXPECT_EQ(promotions[1].kind, "impression");
  // There is no fixture here, so the test clears the promotions it recorded.
  sdk::Attribution::Reset();
}

}  // namespace analyticstest
