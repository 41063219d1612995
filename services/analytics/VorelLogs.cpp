// VorelLogs: the parameter order of each typed record.
#include "services/analytics/VorelLogs.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelAnalyticTracker.h"

namespace Vorel {

using tovan::ParameterEnum;
using tovan::UserPropertyName;

namespace {

// Turns each typed record into an ordered parameter list through the chaining helper
// detail::Parameters, whose optional variants leave out empty text and unset numbers. Building a
// list is not always free of side effects: level start and the screen records can set user
// properties, and level start and screen view can write preferences. Build those lists once per
// event, then, and only to send them. The last-screen record reads back what an earlier screen
// view saved.
constexpr const char* kLastScreen = "last_screen";
constexpr const char* kLastScreenClass = "last_screen_class";
constexpr const char* kPurchaseLifetimeValue = "vr_ltv_iap";
constexpr const char* kClassic = "classic";

/// A decimal int with an optional sign and surrounding blanks, as a level number is written.
std::optional<int> ParseDecimal(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand: " +12
  // " is read as 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is not a digit, so the end must be compared as well:
  // "12a" would otherwise pass as 12. A number too large for int comes back as an error, not as a
  // wrapped value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Calls the SDK directly, without the readiness check that FireBaseController makes, so records
// that use it must be built only once the SDK is available.
void SetUserPropertyDirect(UserPropertyName property, const std::string& value) {
  sdk::Analytics::SetUserProperty(engine::EnumName(property), value);
}

}  // namespace

namespace detail {

// Appends in call order, so the order of a chain is the order of the parameters. Returning the
// object itself lets a temporary wrapper serve for the whole chain.
Parameters& Parameters::Text(ParameterEnum key, const std::string& value) {
  _list.emplace_back(key, value);
  return *this;
}

// Empty text adds nothing and the chain carries on; use Text where the key must be present even
// when empty.
Parameters& Parameters::TextIfAny(ParameterEnum key, const std::string& value) {
  return value.empty() ? *this : Text(key, value);
}

Parameters& Parameters::Int(ParameterEnum key, int value) {
  _list.emplace_back(key, value);
  return *this;
}

// Unset is a reserved value: a genuine number equal to it would be left out too.
Parameters& Parameters::IntIfSet(ParameterEnum key, int value) { return value == Unset ? *this : Int(key, value); }

Parameters& Parameters::Float(ParameterEnum key, float value) {
  _list.emplace_back(key, value);
  return *this;
}

// Sent as the words "true" and "false", not as a number.
Parameters& Parameters::Flag(ParameterEnum key, bool value) { return Text(key, value ? "true" : "false"); }

// All five parameters are added even when a text is empty, and the amount is narrowed from double
// to float.
void VirtualCurrencyParameters(BaseVorelAnalyticLog::Parameters& list, const std::string& currency, double value,
                               const std::string& placement, const std::string& itemType, const std::string& itemId) {
  Parameters(list)
      .Text(ParameterEnum::virtual_currency_name, currency)
      .Float(ParameterEnum::value, static_cast<float>(value))
      .Text(ParameterEnum::placement, placement)
      .Text(ParameterEnum::item_type, itemType)
      .Text(ParameterEnum::item_id, itemId);
}

void TutorialParameters(BaseVorelAnalyticLog::Parameters& list, const std::string& placement, int step) {
  Parameters(list).Text(ParameterEnum::placement, placement).Int(ParameterEnum::step, step);
}

}  // namespace detail

// ---- Level records -------------------------------------------------------------------------------------------------

const std::array<int, 8>& VorelLogLevelStart::LevelLog() {
  // The milestone levels whose first classic start also reports the two lifetime values. The
  // numbers must stay distinct, because the search in GetParameters stops at the first match.
  static const std::array<int, 8> levels = {4, 6, 10, 15, 20, 30, 40, 50};
  return levels;
}

int VorelLogLevelStart::UserPropertyLevel() { return tovan::FireBaseController::UserPropertyLevel(); }

std::string VorelLogLevelStart::UserPropertyMode() {
  return engine::PlayerPrefs::GetString("user_property_mode", kClassic);
}

void VorelLogLevelStart::GetParameters(Parameters& list) {
  // The user properties take the level as text, whatever it holds, but the stored copy needs a
  // number. Level "12" stores 12 and the mode; level "boss" still sets both properties, yet stores
  // neither level nor mode and logs an error.
  if (setUserProperty) {
    SetUserPropertyDirect(UserPropertyName::level, level);
    SetUserPropertyDirect(UserPropertyName::mode, mode);
    if (std::optional<int> number = ParseDecimal(level)) {
      tovan::FireBaseController::SetUserPropertyLevel(*number);
      tovan::FireBaseController::SetUserPropertyMode(mode);
    } else {
      engine::Debug::LogError("tovan : level_start level \"" + level + "\" is not a decimal integer; not stored");
    }
  }
  detail::Parameters parameters(list);
  parameters.Text(ParameterEnum::level, level).TextIfAny(ParameterEnum::mode, mode);
  // The mode must be exactly "classic" here; an empty mode does not count as classic.
  if (mode == kClassic) {
    for (int logged : LevelLog()) {
      // Compared as text, so "10" matches the milestone 10 but "+10" does not, although
      // ParseDecimal reads both as 10.
      if (std::to_string(logged) != level) continue;
      std::string once = "log_iaa_iap_level_" + std::to_string(logged);
      // One flag per milestone, such as "log_iaa_iap_level_10", keeps the totals to the first
      // start of that level. Playing level 10 again finds the flag at 1 and adds only the level
      // and mode.
      if (engine::PlayerPrefs::GetInt(once, 0) == 0) {
        engine::PlayerPrefs::SetInt(once, 1);
        parameters.Float(ParameterEnum::vr_ltv_iaa, tovan::VorelAnalyticTracker::vr_ltv_iaa())
            .Float(ParameterEnum::vr_ltv_iap, engine::PlayerPrefs::GetFloat(kPurchaseLifetimeValue, 0.0f));
      }
      break;
    }
  }
}

void VorelLogLevelEnd::GetParameters(Parameters& list) {
  detail::Parameters parameters(list);
  // The counts and the play time are present even at zero, whereas the two scores appear only when
  // set.
  parameters.Text(ParameterEnum::level, level)
      .TextIfAny(ParameterEnum::mode, mode)
      .Int(ParameterEnum::use_booster_count, use_booster_count)
      .Int(ParameterEnum::play_time, play_time)
      .Int(ParameterEnum::move_count, move_count)
      .IntIfSet(ParameterEnum::score, score)
      .IntIfSet(ParameterEnum::highest_score, highest_score)
      .Flag(ParameterEnum::success, success)
      .Flag(ParameterEnum::is_first_play, is_first_play);
  // Only a lost level carries a cause, and it is then sent even if empty.
  if (!success) parameters.Text(ParameterEnum::lose_cause, lose_cause);
}

void VorelLogLevelUp::GetParameters(Parameters& list) {
  detail::Parameters(list).Text(ParameterEnum::level, level).TextIfAny(ParameterEnum::character, character);
}

void VorelLogUseBooster::GetParameters(Parameters& list) {
  detail::Parameters(list)
      .Text(ParameterEnum::name, name)
      .Text(ParameterEnum::level, level)
      .TextIfAny(ParameterEnum::mode, mode);
}

void VorelLogPostScore::GetParameters(Parameters& list) {
  detail::Parameters(list)
      .Int(ParameterEnum::score, score)
      .Text(ParameterEnum::level, level)
      .TextIfAny(ParameterEnum::mode, mode);
}

void VorelLogSpentTime::GetParameters(Parameters& list) {
  // A float holds whole milliseconds exactly up to 16,777,216, about 4.7 hours; longer times may
  // be rounded.
  detail::Parameters(list)
      .Text(ParameterEnum::placement, placement)
      .Float(ParameterEnum::time_msec, static_cast<float>(time_msec));
}

// ---- Screens -------------------------------------------------------------------------------------------------------

void VorelLogScreenView::GetParameters(Parameters& list) {
  // Name and class are saved together, even when the class is empty, so that the class of an
  // earlier screen is never paired with this name. With the flag off the view is still reported,
  // but the remembered screen stays as it was.
  if (saveLastScreen) {
    engine::PlayerPrefs::SetString(kLastScreen, screen_name);
    engine::PlayerPrefs::SetString(kLastScreenClass, screen_class);
    SetUserPropertyDirect(UserPropertyName::last_screen, screen_name);
  }
  detail::Parameters(list)
      .Text(ParameterEnum::screen_name, screen_name)
      .TextIfAny(ParameterEnum::screen_class, screen_class);
}

void VorelLogLastScreenView::GetParameters(Parameters& list) {
  // When no screen has been saved the name is empty: the user property is then set to empty text
  // and screen_name is still sent, while an empty class is left out.
  std::string lastScreen = engine::PlayerPrefs::GetString(kLastScreen, "");
  SetUserPropertyDirect(UserPropertyName::last_screen, lastScreen);
  detail::Parameters(list)
      .Text(ParameterEnum::screen_name, lastScreen)
      .TextIfAny(ParameterEnum::screen_class, engine::PlayerPrefs::GetString(kLastScreenClass, ""));
}

// ---- Ads and the rest ----------------------------------------------------------------------------------------------

void VorelLogShowInterstitial::GetParameters(Parameters& list) {
  detail::Parameters(list)
      .Text(ParameterEnum::placement, placement)
      .IntIfSet(ParameterEnum::level, level)
      .TextIfAny(ParameterEnum::mode, mode);
}

void VorelLogVideoRewarded::GetParameters(Parameters& list) {
  detail::Parameters(list)
      .Text(ParameterEnum::placement, placement)
      .IntIfSet(ParameterEnum::level, level)
      .TextIfAny(ParameterEnum::mode, mode)
      .TextIfAny(ParameterEnum::item_type, item_type)
      .TextIfAny(ParameterEnum::item_id, item_id);
}

void VorelPaidAdClick::GetParameters(Parameters& list) {
  detail::Parameters(list)
      .Text(ParameterEnum::ad_format, engine::EnumName(ad_format))
      .Text(ParameterEnum::ad_placement, ad_placement)
      .Text(ParameterEnum::fb_instance_id, fb_instance_id);
}

void VorelLogClickShop::GetParameters(Parameters& list) {
  detail::Parameters(list).Text(ParameterEnum::action, action);
}

// Spelled out by hand because the reported word differs from the enumerator: `auto` is a C++
// keyword, so the member is called automatic.
std::string ShowRateOpenByText(ShowRateOpenBy openBy) {
  switch (openBy) {
    case ShowRateOpenBy::user:
      return "user";
    case ShowRateOpenBy::automatic:
      return "auto";
  }
  throw std::out_of_range("VorelLogShowRate: no opener " + std::to_string(static_cast<int>(openBy)));
}

// An identifier cannot start with a digit, so star_0 has to be mapped to "0_star" here; the
// enumerator's own name would change the reported value.
std::string ShowRateActionText(ShowRateAction action) {
  switch (action) {
    case ShowRateAction::open:
      return "open";
    case ShowRateAction::star_0:
      return "0_star";
    case ShowRateAction::rate_now:
      return "rate_now";
    case ShowRateAction::other_star:
      return "other_star";
    case ShowRateAction::star_5:
      return "5_star";
    case ShowRateAction::star_4:
      return "4_star";
    case ShowRateAction::close:
      return "close";
  }
  throw std::out_of_range("VorelLogShowRate: no action " + engine::EnumName(action));
}

void VorelLogShowRate::GetParameters(Parameters& list) {
  // An unknown action throws after open_by has been appended, so the caller's list is left partly
  // filled.
  detail::Parameters(list)
      .Text(ParameterEnum::open_by, ShowRateOpenByText(open_by))
      .Text(ParameterEnum::action, ShowRateActionText(action));
}

void VorelLogClickIconShortcut::GetParameters(Parameters& list) {
  detail::Parameters(list).Text(ParameterEnum::shortcut, shortcut);
}

}  // namespace Vorel
