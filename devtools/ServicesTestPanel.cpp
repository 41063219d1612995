// ServicesTestPanel: the wiring of its controls.
#include "devtools/ServicesTestPanel.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>

#include "kernel/core/Kernel.h"
#include "kernel/core/TestingSettings.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan {
namespace {

/// The keys the picker offers: the first ten remote-configuration keys.
constexpr int kPickedKeys = 10;
constexpr int kTestCoins = 100;
/// The store purchase that pays test coins.
constexpr int kRewardedShopKey = 1;

/// Runs `action` on the panel on each click, while the panel lives.
template <class Action>
void OnClick(const engine::Ref<engine::ui::Button>& button, engine::Ref<ServicesTestPanel> panel, Action action) {
  // An unset button is skipped, so a scene may leave out controls.
  if (!button) return;
  button->onClick().AddListener([panel, action] {
    if (panel) action(*panel);
  });
}

}  // namespace

// Runs once from Start and then from the counter's OnChanged handler.
void ServicesTestPanel::UpdateCoin(int value) {
  if (textCoin) textCoin->SetText(std::to_string(value));
}

// Shared by the rewarded video and the store purchase. It writes only the counter and leaves the
// label to OnChanged: 250 becomes 350. Before Start has made _coin it does nothing.
void ServicesTestPanel::GetReward() {
  if (_coin) _coin->SetValue(_coin->Value() + kTestCoins);
}

void ServicesTestPanel::Start() {
  KernelLoadedView::Start();
  engine::Ref<ServicesTestPanel> self(this);
  _coin.emplace("coin");
  _coin->OnChanged = [self](int value) {
    if (self) self->UpdateCoin(value);
  };
  // The handler answers changes only, so the stored value is shown once by hand.
  UpdateCoin(_coin->Value());
  if (dropdownRemoteKey) {
    std::vector<std::string> keys;
    // Casts 0 to 9 to the enum and offers the names. LogRemoteDefault looks a default up by the
    // option's text, so the options must stay exact key names.
    for (int key = 0; key < kPickedKeys; ++key) keys.push_back(engine::EnumName(static_cast<RemoteConfigKey>(key)));
    dropdownRemoteKey->AddOptions(keys);
  }
  OnClick(btnLogRemote, self, [](ServicesTestPanel& panel) { panel.LogRemoteDefault(); });
  for (std::size_t page = 0; page < showButtons.size(); ++page) {
    // The index is captured by value, so each tab keeps its own page; button i belongs to
    // showObjects[i].
    OnClick(showButtons[page], self, [page](ServicesTestPanel& panel) { panel.ShowPage(page); });
  }
}

void ServicesTestPanel::OnKernelLoaded() {
  engine::Ref<ServicesTestPanel> self(this);
  AdsManager& ads = Kernel::Resolve<AdsManager>();
  // Sets the button from the present state first; the listener below then follows later changes.
  if (watchAdsButton) watchAdsButton->SetInteractable(ads.IsVideoAdsReady());
  ads.AddOnVideoLoaded([self](bool loaded) {
    if (self && self->watchAdsButton) self->watchAdsButton->SetInteractable(loaded);
  });
  OnClick(watchAdsButton, self, [](ServicesTestPanel& panel) {
    // The reward may arrive after the panel is gone, so the callback holds a checked reference
    // instead of the panel itself.
    engine::Ref<ServicesTestPanel> rewarded(&panel);
    Kernel::Resolve<AdsManager>().ShowVideoAds(
        [rewarded] {
          if (rewarded) rewarded->GetReward();
        },
        Vorel::VorelLogVideoRewarded());
  });
  OnClick(btnBannerShow, self, [](ServicesTestPanel&) { Kernel::Resolve<AdsManager>().CheckShowBanner(); });
  OnClick(btnBannerHide, self, [](ServicesTestPanel&) { Kernel::Resolve<AdsManager>().DestroyBanner(); });
  OnClick(btnBannerSwitchNative, self, [](ServicesTestPanel&) { Kernel::Resolve<AdsManager>().SwitchBanner(true); });
  OnClick(btnBannerSwitchAdaptive, self, [](ServicesTestPanel&) { Kernel::Resolve<AdsManager>().SwitchBanner(false); });
  OnClick(btnShowInterstitial, self, [](ServicesTestPanel&) {
    Kernel::Resolve<AdsManager>().ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial("test"), false, false,
                                                   {}, 0);
  });
  OnClick(btnDeleteAllPref, self, [](ServicesTestPanel&) {
    engine::PlayerPrefs::DeleteAll();
    // Reset after the wipe, so anything this call stores is not deleted with the rest.
    TestingSettings::SetTurnOffBanner(false);
  });
  // Other purchases pass through here too; key 1 pays 100 coins, key 2 pays none.
  Kernel::Resolve<BasePurchaser>().onInAppPurchased.Add([self](int shopKey) {
    if (self && shopKey == kRewardedShopKey) self->GetReward();
  });
}

void ServicesTestPanel::LogRemoteDefault() const {
  // With no options there is no text to read, and at() below would throw.
  if (!dropdownRemoteKey || dropdownRemoteKey->options.empty()) return;
  const std::size_t picked = static_cast<std::size_t>(dropdownRemoteKey->value());
  const std::string& key = dropdownRemoteKey->options.at(picked).text;
  FireBaseController& analytics = Kernel::Resolve<FireBaseController>();
  if (!analytics.remoteConfigController) return;
  // A missing default is logged by the controller; there is nothing more to show.
  const BaseRemoteConfigDefault* entry = analytics.remoteConfigController->GetDefault(key);
  if (entry) UIDebugLog::Log(key + ": " + entry->GetDefaultString(true), LogType::Service);
}

void ServicesTestPanel::ShowPage(std::size_t page) {
  // Exactly one page stays active when the index is in range: page 1 of three gives off, on, off.
  // An index past the end turns every page off.
  for (std::size_t i = 0; i < showObjects.size(); ++i) {
    if (showObjects[i]) showObjects[i]->SetActive(i == page);
  }
}

}  // namespace tovan

#endif
