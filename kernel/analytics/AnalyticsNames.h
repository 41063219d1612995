// AnalyticsNames: the vocabulary of analytics: a member's name, exactly as written, is the text sent.
#pragma once

#include <string_view>

#include "platform/core/EnumTable.h"

namespace tovan {

/// Calls `use` with the member's name as a view of its static text, so that sending an event by its enum takes
/// nothing from the heap; a value that is no member gives its number, as EnumName does.
template <class E, class F>
decltype(auto) WithEventName(E value, F&& use) {
  if (std::string_view name = engine::EnumNameView(value); !name.empty()) return use(name);
  return use(std::string_view(engine::EnumName(value)));
}

TOVAN_ENUM(EventNameEnum, int, app_loading = 0, game_scene_level = 1, buy_iap = 2, show_video = 3, video_rewarded = 4,
           show_interstitial = 5, level_start = 6, remove_ads_success = 7, ctr_impression = 8, paid_ad_click = 9,
           level_end = 10, level_up = 11, use_booster = 12, post_score = 13, app_spent_time = 14, tutorial_begin = 15,
           tutorial_complete = 16, screen_view = 17, earn_virtual_currency = 18, spend_virtual_currency = 19,
           show_rate = 20, click_icon_shortcut = 21, af_purchase = 22, click_shop = 23, paid_ad_impression = 24,
           cross_pro = 25)

TOVAN_ENUM(EventNameEnumForAf, int, af_ad_view = 0, video_rewarded = 1, show_interstitial = 2, show_video = 3)

TOVAN_ENUM(ParameterEnum, int, placement = 0, af_adrev_ad_type = 1, log_level = 2, value = 3, name = 4, level = 5,
           product_click_buy = 6, in_app_key = 7, store_product_id = 8, price = 9, ad_format = 10, ad_value = 11,
           placement_name = 12, fb_instance_id = 13, mode = 14, use_booster_count = 15, play_time = 16, move_count = 17,
           score = 18, highest_score = 19, success = 20, lose_cause = 21, is_first_play = 22, character = 23,
           time_msec = 24, screen_name = 25, screen_class = 26, item_type = 27, item_id = 28, open_by = 29, action = 30,
           shortcut = 31, virtual_currency_name = 32, ad_placement = 33, ad_source = 34, ad_platform = 35,
           vr_ltv_iaa = 36, vr_ltv_iap = 37, ad_id = 38, step = 39)

TOVAN_ENUM(ParameterEnumForAf, int, af_adrev_ad_type = 0, af_revenue = 1, af_quantity = 2, af_content_type = 3,
           af_content_id = 4, af_order_id = 5, af_receipt_id = 6, af_currency = 7)

/// Placement names of ad shows.
TOVAN_ENUM(ParameterValue, int, IntersAds = 0, RewardedAds = 1, ad_break = 2)

TOVAN_ENUM(UserPropertyName, int, last_screen = 0, level = 1, mode = 2)

TOVAN_ENUM(network_connect_type, int, none = 0, wifi = 1, mobile = 2, other = 3)

/// Once-per-install events, each guarded by an int preference named after it.
TOVAN_ENUM(FireBaseDefaultEvent, int, my_first_open = 0, my_first_game_play = 1, my_first_action = 2,
           my_first_game_win = 3)

TOVAN_ENUM(AdTypeLog, int, undefined = 0, banner = 1, interstitial = 2, native = 3, video = 4, rewarded_video = 5,
           rewarded = 6, mraid = 7, mrec = 8, offer_wall = 9, playable = 10, more_apps = 11, video_interstitial = 12,
           medium = 13, custom = 14, banner_interstitial = 15, app_open = 16, other = 17, native_banner = 18)

/// The event name of an ad request.
TOVAN_ENUM(AdTypeLogStep, int, admob_ad_request = 0)

TOVAN_ENUM(AdsPlatform, int, applovinmax = 0, googleadmob = 1, ironsource = 2)

}  // namespace tovan

namespace Vorel {

/// What the player did in the rate popup; the enum lists name its members, so it sits below them.
TOVAN_ENUM(ShowRateAction, int, open = 0, star_0 = 1, rate_now = 2, other_star = 3, star_5 = 4, star_4 = 5, close = 6)

}  // namespace Vorel
