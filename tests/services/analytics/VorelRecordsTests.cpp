// The typed analytics records: each record's event name and exact parameter order and typing, the connection type
// and extras after them, and the lifetime values reported once per install.
#include <gtest/gtest.h>

#include "model/GameHooks.h"
#include "model/TradeLog.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/analytics/VorelLogs.h"
#include "tests/support/EngineFixture.h"

namespace analyticstest {

using sdk::Parameter;
using Params = std::vector<Parameter>;

// Posts typed records one at a time and compares the full parameter list of the event each one
// sends. The fixture switches readiness on, so a record goes straight to the simulated SDK instead
// of the queue, and Sent hands back the event. A list runs in a fixed order: the record's own
// fields, the connection type, then the extras. Some records leave state for later ones: the last
// screen, the current level and mode, and the marks of lifetime values already reported. The
// helpers here spell out the type of an expected value, because an integer and a double with the
// same number are different parameters.
Parameter T(const char* name, const char* value) { return Parameter::Text(name, value); }
Parameter I(const char* name, std::int64_t value) { return Parameter::Integer(name, value); }
// Goes through float on purpose: F("value", 0.1f) holds 0.10000000149011612, as does a field that
// is narrowed to single precision before it is sent.
Parameter F(const char* name, float value) { return Parameter::Double(name, static_cast<double>(value)); }
// Closes the own fields of nearly all expected lists. It holds only while the engine reports a
// local area network, so a test that changes reachability must spell out its own value.
const Parameter kWifi = T("network_connect_type", "wifi");

class VorelRecords : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Without readiness Post would put the record in the queue, and Sent would find no new event
    // to return.
    tovan::VorelAnalyticTracker::SetFirebaseReady(true);
  }
  /// Posts the record and returns the one event it sent.
  static sdk::LoggedEvent Sent(Vorel::BaseVorelAnalyticLog&& record) {
    // Taken before posting, so that exactly one additional event proves the record was neither
    // queued nor sent twice.
    std::size_t before = sdk::Analytics::Events().size();
    // False leaves out the copy for the attribution SDK. The record arrives as a reference to its
    // base, so the derived record is not sliced and its own parameters are built.
    record.Post(false);
    auto events = sdk::Analytics::Events();
    // An ASSERT cannot be used here, since it returns without a value and this function returns an
    // event.
    EXPECT_EQ(events.size(), before + 1);
    return events.back();
  }
};

// The booster, time and move counts are sent even when nobody set them, as 0 in the lost game.
// Score and mode appear only when set, and the lose cause only when the level was lost. Success
// and first play travel as the lower-case texts "true" and "false", not as numbers.
TEST_F(VorelRecords, LevelEndListsItsCountsThenTheOutcome) {
  Vorel::VorelLogLevelEnd won;
  won.level = "12";
  won.mode = "classic";
  won.use_booster_count = 1;
  won.play_time = 95;
  won.move_count = 14;
  won.success = true;
  // Set although the level was won, to show that the outcome decides whether the cause is listed,
  // not whether the field has a text.
  won.lose_cause = "ignored on a win";
  sdk::LoggedEvent event = Sent(std::move(won));
  EXPECT_EQ(event.name, "level_end");
  EXPECT_EQ(event.parameters,
            (Params{T("level", "12"), T("mode", "classic"), I("use_booster_count", 1), I("play_time", 95),
                    I("move_count", 14), T("success", "true"), T("is_first_play", "false"), kWifi}));

  Vorel::VorelLogLevelEnd lost;
  lost.level = "3";
  lost.is_first_play = true;
  lost.score = 120;
  lost.lose_cause = "crash_old_lady";
  // Extras follow the connection type, so remain_item is expected after kWifi.
  lost.SetExtraParameter({Vorel::LogParameter(std::string("remain_item"), 4)});
  event = Sent(std::move(lost));
  EXPECT_EQ(event.parameters, (Params{T("level", "3"), I("use_booster_count", 0), I("play_time", 0), I("move_count", 0),
                                      I("score", 120), T("success", "false"), T("is_first_play", "true"),
                                      T("lose_cause", "crash_old_lady"), kWifi, I("remain_item", 4)}));
}

// The interstitial record tells an unset level from level 0: the first record lists no level, the
// second lists 0. The rewarded video always lists its level, here 0 without being set, but leaves
// out an empty mode.
TEST_F(VorelRecords, AdRecordsListPlacementThenWhatIsSet) {
  Vorel::VorelLogShowInterstitial interstitial;
  interstitial.placement = "next_level";
  EXPECT_EQ(Sent(std::move(interstitial)).parameters, (Params{T("placement", "next_level"), kWifi}));

  Vorel::VorelLogShowInterstitial withLevel;
  withLevel.placement = "retry";
  // Zero is a real value here; a test for "not zero" in the record would lose it.
  withLevel.level = 0;
  withLevel.mode = "classic";
  EXPECT_EQ(Sent(std::move(withLevel)).parameters,
            (Params{T("placement", "retry"), I("level", 0), T("mode", "classic"), kWifi}));

  Vorel::VorelLogVideoRewarded video;
  video.placement = "double_coins";
  video.item_id = "7";
  sdk::LoggedEvent event = Sent(std::move(video));
  EXPECT_EQ(event.name, "video_rewarded");
  EXPECT_EQ(event.parameters, (Params{T("placement", "double_coins"), I("level", 0), T("item_id", "7"), kWifi}));

  Vorel::VorelPaidAdClick click;
  click.ad_format = tovan::AdTypeLog::app_open;
  click.ad_placement = "resume";
  click.fb_instance_id = "fid";
  event = Sent(std::move(click));
  EXPECT_EQ(event.name, "paid_ad_click");
  EXPECT_EQ(event.parameters,
            (Params{T("ad_format", "app_open"), T("ad_placement", "resume"), T("fb_instance_id", "fid"), kWifi}));
}

// The two currency records list their empty texts as well, so earn shows item_type and item_id as
// "" and spend shows an empty placement. This differs from the ad records, which drop fields that
// are not set.
TEST_F(VorelRecords, GameRecordsListTheirFieldsInOrder) {
  Vorel::VorelLogUseBooster booster;
  booster.name = "magnet";
  booster.level = "8";
  sdk::LoggedEvent event = Sent(std::move(booster));
  EXPECT_EQ(event.name, "use_booster");
  EXPECT_EQ(event.parameters, (Params{T("name", "magnet"), T("level", "8"), kWifi}));

  Vorel::VorelLogEarnVirtualCurrency earn;
  earn.virtual_currency_name = "gold";
  earn.value = 0.1;
  earn.placement = "win";
  event = Sent(std::move(earn));
  EXPECT_EQ(event.name, "earn_virtual_currency");
  EXPECT_EQ(event.parameters, (Params{T("virtual_currency_name", "gold"), F("value", 0.1f), T("placement", "win"),
                                      T("item_type", ""), T("item_id", ""), kWifi}))
      << "the value is sent as the double nearest the single-precision 0.1";

  Vorel::VorelLogSpendVirtualCurrency spend;
  spend.virtual_currency_name = "gem";
  spend.value = 30;
  spend.item_type = "booster";
  spend.item_id = "hint";
  event = Sent(std::move(spend));
  EXPECT_EQ(event.name, "spend_virtual_currency");
  EXPECT_EQ(event.parameters, (Params{T("virtual_currency_name", "gem"), F("value", 30.0f), T("placement", ""),
                                      T("item_type", "booster"), T("item_id", "hint"), kWifi}));

  event = Sent(Vorel::VorelLogTutorialBegin("level_0_tut", 2));
  EXPECT_EQ(event.name, "tutorial_begin");
  EXPECT_EQ(event.parameters, (Params{T("placement", "level_0_tut"), I("step", 2), kWifi}));
  event = Sent(Vorel::VorelLogTutorialComplete("level_0_tut", 0));
  EXPECT_EQ(event.name, "tutorial_complete");

  Vorel::VorelLogSpentTime spent;
  spent.placement = "home";
  // This is 2^24 + 1, the first whole number that single precision cannot hold. It is rounded to
  // 16777216 on its way out, so long times lose their last digits.
  spent.time_msec = 16777217;
  EXPECT_EQ(Sent(std::move(spent)).parameters, (Params{T("placement", "home"), F("time_msec", 16777216.0f), kWifi}));

  Vorel::VorelLogShowRate rate;
  // The sent texts differ from the enumerators because C++ allows neither auto nor 5_star as a
  // name: automatic is sent as "auto" and star_5 as "5_star".
  rate.open_by = Vorel::ShowRateOpenBy::automatic;
  rate.action = Vorel::ShowRateAction::star_5;
  EXPECT_EQ(Sent(std::move(rate)).parameters, (Params{T("open_by", "auto"), T("action", "5_star"), kWifi}));
}

// Posting a screen view keeps both its name and its class, and the name also becomes a user
// property. The last-screen record takes no arguments and repeats the stored pair, so it has to
// come after an ordinary view.
TEST_F(VorelRecords, ScreenViewsRememberTheLastScreen) {
  Vorel::VorelLogScreenView view;
  view.screen_name = "Shop";
  view.screen_class = "ShopScreen";
  EXPECT_EQ(Sent(std::move(view)).parameters,
            (Params{T("screen_name", "Shop"), T("screen_class", "ShopScreen"), kWifi}));
  EXPECT_EQ(sdk::Analytics::UserProperty("last_screen"), "Shop");
  EXPECT_EQ(Sent(Vorel::VorelLogLastScreenView()).parameters,
            (Params{T("screen_name", "Shop"), T("screen_class", "ShopScreen"), kWifi}));
}

// The cross promotion record has no fields set, so the connection type is its entire list.
// Reachability is changed before each record is created and posted.
TEST_F(VorelRecords, TheConnectionTypeFollowsReachability) {
  using engine::NetworkReachability;
  const std::pair<NetworkReachability, const char*> cases[] = {
      {NetworkReachability::NotReachable, "none"},
      {NetworkReachability::ReachableViaCarrierDataNetwork, "mobile"},
      {NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"}};
  for (auto [reachability, text] : cases) {
    engine::Application::SetInternetReachability(reachability);
    EXPECT_EQ(Sent(Vorel::VorelLogCrossPromotion()).parameters, (Params{T("network_connect_type", text)}));
  }
}

// Size 5 means level, mode, both lifetime values and the connection type; size 3 means the values
// were left out. Level 10 reports them the first time only, 11 is not among the logged levels, and
// the mini mode gets none. Level 4 still reports them after the relaunch, so each logged level has
// a mark of its own.
TEST_F(VorelRecords, LevelStartReportsTheLifetimeValuesOncePerInstallOnTheLoggedClassicLevels) {
  engine::PlayerPrefs::SetFloat("vr_ltv_iaa", 0.25f);
  engine::PlayerPrefs::SetFloat("vr_ltv_iap", 1.99f);
  auto start = [](const char* level, const char* mode) {
    Vorel::VorelLogLevelStart record;
    record.level = level;
    record.mode = mode;
    return Sent(std::move(record));
  };
  sdk::LoggedEvent first = start("10", "classic");
  EXPECT_EQ(first.name, "level_start");
  EXPECT_EQ(first.parameters,
            (Params{T("level", "10"), T("mode", "classic"), F("vr_ltv_iaa", 0.25f), F("vr_ltv_iap", 1.99f), kWifi}));
  EXPECT_EQ(start("10", "classic").parameters, (Params{T("level", "10"), T("mode", "classic"), kWifi}));
  EXPECT_EQ(start("11", "classic").parameters.size(), 3u);
  EXPECT_EQ(start("15", "mini").parameters, (Params{T("level", "15"), T("mode", "mini"), kWifi}));
  // Levels are compared as text: "010" equals 10 as a number but is not a logged level.
  EXPECT_EQ(start("010", "classic").parameters.size(), 3u) << "the level's own text must match";

  Relaunch();
  // Set again for the new launch, so that Sent does not depend on the flag outliving Relaunch.
  tovan::VorelAnalyticTracker::SetFirebaseReady(true);
  EXPECT_EQ(start("10", "classic").parameters.size(), 3u) << "once per install, not per launch";
  EXPECT_EQ(start("4", "classic").parameters.size(), 5u);
}

// Two places hold the level: the SDK's user property, which takes any text, and the stored number,
// which needs a decimal integer. After "bonus" the property reads "bonus" while the number stays
// 7. The stored mode stays "classic" too, so level and mode are only stored together.
TEST_F(VorelRecords, LevelStartSetsAndStoresTheLevelAndModeUnlessTheLevelIsNoNumber) {
  Vorel::VorelLogLevelStart record;
  record.level = "7";
  Sent(std::move(record));
  EXPECT_EQ(sdk::Analytics::UserProperty("level"), "7");
  EXPECT_EQ(sdk::Analytics::UserProperty("mode"), "classic");
  EXPECT_EQ(Vorel::VorelLogLevelStart::UserPropertyLevel(), 7);

  Vorel::VorelLogLevelStart odd;
  odd.level = "bonus";
  odd.mode = "event";
  Sent(std::move(odd));
  EXPECT_EQ(sdk::Analytics::UserProperty("level"), "bonus");
  EXPECT_EQ(Vorel::VorelLogLevelStart::UserPropertyLevel(), 7);
  EXPECT_EQ(Vorel::VorelLogLevelStart::UserPropertyMode(), "classic");
  EXPECT_EQ(log().Count("level_start level \"bonus\" is not a decimal integer"), 1);

  Vorel::VorelLogLevelStart quiet;
  quiet.level = "9";
  // Turns the update off for this record, so the stored level remains 7 although "9" was posted.
  quiet.setUserProperty = false;
  Sent(std::move(quiet));
  EXPECT_EQ(Vorel::VorelLogLevelStart::UserPropertyLevel(), 7);
}

// The creator reads the level and mode from the stored preferences, so seeding 21 and "classic" is
// enough; no level_start has to be posted first.
TEST_F(VorelRecords, TheDefaultAdRecordsTakeTheCurrentLevelAndMode) {
  engine::PlayerPrefs::SetInt("user_property_level", 21);
  engine::PlayerPrefs::SetString("user_property_mode", "classic");
  auto interstitial = tovan::VorelLogCreator::CreateDefaultLogInterstitial(tovan::ParameterValue::ad_break);
  EXPECT_EQ(Sent(std::move(interstitial)).parameters,
            (Params{T("placement", "ad_break"), I("level", 21), T("mode", "classic"), kWifi}));

  std::vector<tovan::LogParameter> extra{tovan::LogParameter(tovan::ParameterEnum::price, 0.5f),
                                         tovan::LogParameter("gift", true)};
  // The empty item id is left out while the item type is listed. Both extras come after the
  // connection type, and the boolean extra becomes the text "True".
  auto rewarded = tovan::VorelLogCreator::CreateDefaultLogRewarded("shop", "coin", "", extra);
  EXPECT_EQ(Sent(std::move(rewarded)).parameters,
            (Params{T("placement", "shop"), I("level", 21), T("mode", "classic"), T("item_type", "coin"), kWifi,
                    F("price", 0.5f), T("gift", "True")}));
}

// Uses no fixture and never sets readiness, because this record goes to the attribution SDK
// directly. Its values are all texts there, so the quantity 1 is expected as "1".
TEST(VorelInAppPurchase, GoesToAttributionAtOnceWithItsKeysInOrder) {
  Vorel::VorelLogInAppPurchaseAppflyer purchase;
  purchase.af_revenue = "$1.99";
  purchase.af_quantity = 1;
  purchase.af_content_type = purchase.af_content_id = "com.game.noads";
  purchase.af_order_id = purchase.af_receipt_id = "GPA.1";
  purchase.af_currency = "USD";
  purchase.Post();
  auto events = sdk::Attribution::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "af_purchase");
  EXPECT_EQ(events[0].values, (sdk::TextMap{{"af_revenue", "$1.99"},
                                            {"af_quantity", "1"},
                                            {"af_content_type", "com.game.noads"},
                                            {"af_content_id", "com.game.noads"},
                                            {"af_order_id", "GPA.1"},
                                            {"af_receipt_id", "GPA.1"},
                                            {"af_currency", "USD"}}));
  // No fixture tidies up after a plain TEST, so it empties the attribution record itself and
  // leaves no purchase behind for other tests.
  sdk::Attribution::Reset();
}

// A parameter has two forms. Param keeps the type, so 0.1f becomes the double 0.10000000149011612,
// while TextValue gives the short text "0.1". A boolean has no type of its own and is sent as
// "True".
TEST(LogParameterForms, NamesAndValuesAsSent) {
  EXPECT_EQ(tovan::LogParameter(tovan::ParameterEnum::vr_ltv_iaa, 1).stringKey(), "vr_ltv_iaa");
  EXPECT_EQ(Parameter::Copy(tovan::LogParameter("flag", true).Param()), T("flag", "True"));
  EXPECT_EQ(Parameter::Copy(tovan::LogParameter("ratio", 0.1f).Param()),
            Parameter::Double("ratio", 0.10000000149011612));
  EXPECT_EQ(Parameter::Copy(tovan::LogParameter("count", 3).Param()), I("count", 3));
  EXPECT_EQ(tovan::LogParameter("ratio", 0.1f).TextValue(), "0.1");
  EXPECT_EQ(tovan::LogParameter("count", -3).TextValue(), "-3");
}

TEST_F(VorelRecords, TheRewardedVideoRecordOfAnAdTradeLog) {
  tovan::TradeLogAds ads;
  ads.adsLog = "shop_gold";
  ads.itemType = 1;
  ads.itemId = "gold_pack";
  Vorel::VorelLogVideoRewarded record = tovan::VorelLogCreator::CreateDefaultLogRewarded(ads);
  EXPECT_EQ(record.placement, "shop_gold");
  EXPECT_EQ(record.item_type, "1") << "without the game's names the number";
  EXPECT_EQ(record.item_id, "gold_pack");
  // Answers "?" for any other family or key, so a lookup with the wrong pair shows up in the
  // result instead of passing as the number.
  tovan::GameHooks::Current().getName = [](tovan::BuiltInEnumType family, int key) {
    return family == tovan::BuiltInEnumType::LogItemType && key == 1 ? std::string("rewarded_ads") : std::string("?");
  };
  EXPECT_EQ(tovan::VorelLogCreator::CreateDefaultLogRewarded(ads).item_type, "rewarded_ads");
  // Clone replaces the amount and keeps the other fields, as the item id shows. The result is held
  // as the base TradeLog.
  const tovan::TradeLog copy = ads.Clone(12.5);
  EXPECT_EQ(copy.amount, 12.5);
  EXPECT_EQ(copy.itemId, "gold_pack");
}

}  // namespace analyticstest
