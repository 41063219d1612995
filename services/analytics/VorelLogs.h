// VorelLogs: the typed analytics records, one per event: the caller fills the fields, the record turns them into
// its event's parameters in a fixed order when it is sent.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "services/analytics/BaseVorelAnalyticLog.h"

namespace Vorel {

/// An int field holding this is unset: its parameter is left out.
inline constexpr int Unset = std::numeric_limits<int>::min();

namespace detail {
/// Adds to a record's parameter list, with the "if set" and "if non-empty" rules.
class Parameters {
 public:
  explicit Parameters(BaseVorelAnalyticLog::Parameters& list) : _list(list) {}
  Parameters& Text(tovan::ParameterEnum key, const std::string& value);
  Parameters& TextIfAny(tovan::ParameterEnum key, const std::string& value);
  Parameters& Int(tovan::ParameterEnum key, int value);
  Parameters& IntIfSet(tovan::ParameterEnum key, int value);
  Parameters& Float(tovan::ParameterEnum key, float value);
  /// "true" or "false".
  Parameters& Flag(tovan::ParameterEnum key, bool value);

 private:
  BaseVorelAnalyticLog::Parameters& _list;
};

void VirtualCurrencyParameters(BaseVorelAnalyticLog::Parameters& list, const std::string& currency, double value,
                               const std::string& placement, const std::string& itemType, const std::string& itemId);
void TutorialParameters(BaseVorelAnalyticLog::Parameters& list, const std::string& placement, int step);
}  // namespace detail

/// level_start; in mode "classic" the eight logged levels also report the lifetime values, once per install.
class VorelLogLevelStart : public VorelAnalyticLog<VorelLogLevelStart> {
 public:
  /// The level number shown to the player.
  std::string level;
  std::string mode = "classic";
  /// Also set the level and mode user properties and store them.
  bool setUserProperty = true;

  static const std::array<int, 8>& LevelLog();
  /// The stored level ("user_property_level"; 0 when absent).
  static int UserPropertyLevel();
  /// The stored mode ("user_property_mode"; "classic" when absent).
  static std::string UserPropertyMode();

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::level_start); }
};

class VorelLogLevelEnd : public VorelAnalyticLog<VorelLogLevelEnd> {
 public:
  std::string level;
  std::string mode;
  int use_booster_count = 0;
  int play_time = 0;
  int move_count = 0;
  bool is_first_play = false;
  bool success = false;
  /// Sent only when not a success.
  std::string lose_cause;
  int score = Unset;
  int highest_score = Unset;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::level_end); }
};

class VorelLogLevelUp : public VorelAnalyticLog<VorelLogLevelUp> {
 public:
  std::string level;
  std::string character;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::level_up); }
};

class VorelLogUseBooster : public VorelAnalyticLog<VorelLogUseBooster> {
 public:
  std::string name;
  std::string level;
  std::string mode;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::use_booster); }
};

class VorelLogPostScore : public VorelAnalyticLog<VorelLogPostScore> {
 public:
  int score = 0;
  std::string level;
  std::string mode;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::post_score); }
};

class VorelLogSpentTime : public VorelAnalyticLog<VorelLogSpentTime> {
 public:
  std::string placement;
  std::int64_t time_msec = 0;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::app_spent_time); }
};

/// tutorial_begin and tutorial_complete: a placement and a step.
template <class Self, tovan::EventNameEnum Event>
class VorelLogTutorial : public VorelAnalyticLog<Self> {
 public:
  VorelLogTutorial(std::string placementName, int stepIndex) : placement(std::move(placementName)), step(stepIndex) {}
  std::string placement;
  int step = 0;

  void GetParameters(BaseVorelAnalyticLog::Parameters& parameters) override {
    detail::TutorialParameters(parameters, placement, step);
  }
  std::string_view EventName() const override { return engine::EnumNameView(Event); }
};

class VorelLogTutorialBegin : public VorelLogTutorial<VorelLogTutorialBegin, tovan::EventNameEnum::tutorial_begin> {
 public:
  using VorelLogTutorial::VorelLogTutorial;
};

class VorelLogTutorialComplete
    : public VorelLogTutorial<VorelLogTutorialComplete, tovan::EventNameEnum::tutorial_complete> {
 public:
  using VorelLogTutorial::VorelLogTutorial;
};

/// screen_view; also remembers the screen as the last one shown.
class VorelLogScreenView : public VorelAnalyticLog<VorelLogScreenView> {
 public:
  std::string screen_name;
  std::string screen_class;
  bool saveLastScreen = true;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::screen_view); }
};

/// screen_view of the screen remembered last.
class VorelLogLastScreenView : public VorelAnalyticLog<VorelLogLastScreenView> {
 public:
  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::screen_view); }
};

/// earn_virtual_currency and spend_virtual_currency.
template <class Self, tovan::EventNameEnum Event>
class VorelLogVirtualCurrency : public VorelAnalyticLog<Self> {
 public:
  std::string virtual_currency_name;
  /// Sent in single precision.
  double value = 0.0;
  std::string placement;
  std::string item_type;
  std::string item_id;

  void GetParameters(BaseVorelAnalyticLog::Parameters& parameters) override {
    detail::VirtualCurrencyParameters(parameters, virtual_currency_name, value, placement, item_type, item_id);
  }
  std::string_view EventName() const override { return engine::EnumNameView(Event); }
};

class VorelLogEarnVirtualCurrency
    : public VorelLogVirtualCurrency<VorelLogEarnVirtualCurrency, tovan::EventNameEnum::earn_virtual_currency> {};

class VorelLogSpendVirtualCurrency
    : public VorelLogVirtualCurrency<VorelLogSpendVirtualCurrency, tovan::EventNameEnum::spend_virtual_currency> {};

class VorelLogCrossPromotion : public VorelAnalyticLog<VorelLogCrossPromotion> {
 public:
  void GetParameters(Parameters&) override {}
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::cross_pro); }
};

class VorelLogShowInterstitial : public VorelAnalyticLog<VorelLogShowInterstitial> {
 public:
  std::string placement;
  int level = Unset;
  std::string mode;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::show_interstitial); }
};

class VorelLogVideoRewarded : public VorelAnalyticLog<VorelLogVideoRewarded> {
 public:
  std::string placement;
  int level = 0;
  std::string mode;
  std::string item_type;
  std::string item_id;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::video_rewarded); }
};

class VorelPaidAdClick : public VorelAnalyticLog<VorelPaidAdClick> {
 public:
  tovan::AdTypeLog ad_format = tovan::AdTypeLog::undefined;
  std::string ad_placement;
  std::string fb_instance_id;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::paid_ad_click); }
};

class VorelLogClickShop : public VorelAnalyticLog<VorelLogClickShop> {
 public:
  std::string action;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::click_shop); }
};

/// Who opened the rate popup; sent as "user" or "auto".
enum class ShowRateOpenBy { user = 0, automatic = 1 };

/// The text sent for an opener; out-of-range error outside the enum.
std::string ShowRateOpenByText(ShowRateOpenBy openBy);
/// The text sent for an action ("0_star", "5_star", ...); out-of-range error outside the enum.
std::string ShowRateActionText(ShowRateAction action);

class VorelLogShowRate : public VorelAnalyticLog<VorelLogShowRate> {
 public:
  ShowRateOpenBy open_by = ShowRateOpenBy::user;
  ShowRateAction action = ShowRateAction::open;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override { return engine::EnumNameView(tovan::EventNameEnum::show_rate); }
};

class VorelLogClickIconShortcut : public VorelAnalyticLog<VorelLogClickIconShortcut> {
 public:
  std::string shortcut;

  void GetParameters(Parameters& parameters) override;
  std::string_view EventName() const override {
    return engine::EnumNameView(tovan::EventNameEnum::click_icon_shortcut);
  }
};

}  // namespace Vorel
