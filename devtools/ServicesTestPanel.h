// ServicesTestPanel: the developer page that exercises the services without playing: a test coin counter fed by
// rewarded videos and store purchases, banner and interstitial buttons, a remote-configuration key picker and
// "delete all preferences". Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <vector>

#include "kernel/core/KernelLoadedView.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

class ServicesTestPanel : public KernelLoadedView {
 public:
  TOVAN_TYPE(ServicesTestPanel, KernelLoadedView)

  engine::Ref<engine::ui::Text> textCoin;
  /// The pages, one per tab of showButtons.
  std::vector<engine::Ref<engine::GameObject>> showObjects;
  engine::Ref<engine::ui::Button> watchAdsButton;
  engine::Ref<engine::ui::Button> btnBannerShow;
  engine::Ref<engine::ui::Button> btnBannerHide;
  engine::Ref<engine::ui::Button> btnBannerSwitchNative;
  engine::Ref<engine::ui::Button> btnBannerSwitchAdaptive;
  engine::Ref<engine::ui::Button> btnShowInterstitial;
  engine::Ref<engine::ui::Button> btnDeleteAllPref;
  std::vector<engine::Ref<engine::ui::Button>> showButtons;
  engine::Ref<engine::ui::Button> btnLogRemote;
  engine::Ref<engine::ui::Dropdown> dropdownRemoteKey;

  /// The test coin counter, the integer preference "coin"; made at start.
  const std::optional<PlayerPrefInt>& coin() const { return _coin; }
  void UpdateCoin(int value);
  /// Adds 100 test coins.
  void GetReward();

 protected:
  void Start() override;
  void OnKernelLoaded() override;

 private:
  /// Logs the picked key with its default text, a cached remote value winning.
  void LogRemoteDefault() const;
  void ShowPage(std::size_t page);

  std::optional<PlayerPrefInt> _coin;
};

}  // namespace tovan

#endif
