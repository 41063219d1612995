// RemoteConfigKey: the remote-configuration keys; a member's name is its key string, data stores its number.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

// Ties each key's name to a fixed number, and both are contracts. The name is the text looked up
// remotely and the tail of the preference: difficulty is remembered under
// "remote_value_difficulty", so renaming a member changes the remote key and loses sight of the
// remembered value. The number is what data stores, so renumbering makes stored entries point at
// another key. A new member needs a number not yet taken, and the gaps, such as 19 or 25 to 29,
// show that the numbers need not be consecutive. Member 0 is also the initial key of
// RemoteConfigDefaultByKey.
TOVAN_ENUM(RemoteConfigKey, int, start_level_show_interstitial = 0, interstitial_time_gap = 1,
           display_list_view_ads = 2, level_show_cross_app = 3, app_sku_ignore_list = 4, cross_app_data = 5,
           replace_level = 6, show_banner_enable = 7, seconds_to_dispose_ads = 8, use_open_ads_as_interstitial = 9,
           mediation_platform = 10, load_native_ads = 11, force_disable_test_ads = 12, start_level_show_banner = 13,
           start_level_have_event = 14, difficulty = 15, level_show_no_ads_pack = 16, level_da_difficulty_separate = 17,
           enable_da_difficulty_separate = 18, admob_inter_ad_id = 20, admob_banner_ad_id = 21,
           admob_native_banner_ad_id = 22, admob_rewarded_ad_id = 23, admob_open_ad_id = 24, max_inter_ad_id = 30,
           max_banner_ad_id = 31, max_native_banner_ad_id = 32, max_rewarded_ad_id = 33, max_open_ad_id = 34,
           policy_url = 100, more_game_url = 101, fan_page_url = 102, notifications = 103, notify_day_title = 104,
           notify_day_content = 105, notify_week_title = 106, notify_week_content = 107, game_play_level_log = 108,
           game_play_level_pass_to_rate = 109, undo_default = 110, remote_enable = 111, internet_connection = 112,
           internet_connection_level = 113, gdpr_reset = 114, gdpr_ignore = 115, enabled_pam = 149,
           by_level_condition_interstitial_time_gap = 150, by_level_condition_admob_banner_id = 151,
           by_level_condition_admob_interstitial_id = 152, by_level_condition_admob_rewarded_id = 153,
           by_level_condition_admob_open_id = 154, by_level_condition_admob_native_id = 155,
           by_level_condition_max_banner_id = 160, by_level_condition_max_interstitial_id = 161,
           by_level_condition_max_rewarded_id = 162, by_level_condition_max_open_id = 163,
           by_level_condition_max_native_id = 164, pam_admob_banner_id = 171, pam_admob_interstitial_id = 172,
           pam_admob_rewarded_id = 173, pam_admob_open_id = 174, pam_admob_native_id = 175, pam_max_banner_id = 180,
           pam_max_interstitial_id = 181, pam_max_rewarded_id = 182, pam_max_open_id = 183, pam_max_native_id = 184)

}  // namespace tovan
