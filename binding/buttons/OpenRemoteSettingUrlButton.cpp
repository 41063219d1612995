// OpenRemoteSettingUrlButton: the links and their check.
#include "binding/buttons/OpenRemoteSettingUrlButton.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {
namespace {

constexpr std::string_view kHttps = "https://";
/// The store listing links the game opens: the listing of an application id.
constexpr std::array<std::string_view, 1> kStoreLinks{"market://details?id="};

/// Printable, without blanks: nothing a link handler could read as a second argument or a control.
bool IsPlainLinkText(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7f; });
}

bool IsApplicationId(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
  });
}

}  // namespace

bool OpenRemoteSettingUrlButton::IsAllowedLink(std::string_view link) {
  if (!IsPlainLinkText(link)) return false;
  if (link.starts_with(kHttps)) {
    std::string_view host = link.substr(kHttps.size());
    host = host.substr(0, host.find_first_of("/?#"));
    return !host.empty();
  }
  return std::ranges::any_of(kStoreLinks, [link](std::string_view prefix) {
    return link.starts_with(prefix) && IsApplicationId(link.substr(prefix.size()));
  });
}

bool OpenRemoteSettingUrlButton::RateClicked() { return PlayerPrefInt("rate_clicked").Value() == 1; }

void OpenRemoteSettingUrlButton::Open(const std::string& link) {
  if (!IsAllowedLink(link)) {
    // The text itself stays out of the log: it comes from remote configuration.
    engine::Debug::LogError("tovan : refused to open a link that is neither https nor a store listing");
    return;
  }
  engine::Application::OpenURL(link);
}

void OpenRemoteSettingUrlButton::OnClick() {
  BaseButton::OnClick();
  AdsManager::SetAppLeaving(true);
  switch (url) {
    case UrlEnum::FanPage:
      return Open(RemoteConfigHelper::GetValueString(RemoteConfigKey::fan_page_url));
    case UrlEnum::Policy:
      return Open(RemoteConfigHelper::GetValueString(RemoteConfigKey::policy_url));
    case UrlEnum::MoreGame:
      return Open(RemoteConfigHelper::GetValueString(RemoteConfigKey::more_game_url));
    case UrlEnum::RateUs: {
      PlayerPrefInt("rate_clicked").SetValue(1);
      Vorel::VorelLogShowRate record;
      record.open_by = Vorel::ShowRateOpenBy::user;
      record.action = Vorel::ShowRateAction::rate_now;
      record.Post(false);
      return Open("market://details?id=" + engine::Application::identifier());
    }
  }
}

}  // namespace tovan
