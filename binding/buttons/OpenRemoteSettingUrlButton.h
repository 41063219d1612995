// OpenRemoteSettingUrlButton: opens an outside link: the fan page, policy or more-games link of remote configuration,
// or the store listing to rate the game. Only https links and the store's listing links are opened; anything else a
// remote value holds is refused and logged.
#pragma once

#include <string>
#include <string_view>

#include "binding/buttons/BaseButton.h"
#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(UrlEnum, int, FanPage = 0, Policy = 1, RateUs = 2, MoreGame = 3)

class OpenRemoteSettingUrlButton : public BaseButton {
 public:
  TOVAN_TYPE(OpenRemoteSettingUrlButton, BaseButton)

  UrlEnum url = UrlEnum::FanPage;

  /// The preamble, then the link of `url`.
  void OnClick() override;
  /// The player chose to rate ("rate_clicked" is 1).
  static bool RateClicked();
  /// An https link with a host, or the store listing of an application id; nothing else.
  static bool IsAllowedLink(std::string_view link);
  std::string GetName() const override { return "btn_open_url_" + engine::EnumName(url); }

 private:
  static void Open(const std::string& link);
};

}  // namespace tovan
