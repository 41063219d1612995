// The service test panel and its small neighbours over the test root scene: the coin counter and its sources, the
// remote-configuration key picker (a cached remote value wins over the default), the pages, "delete all
// preferences", the watch button following the video signal, the text-preference field, the test-popup switch and
// the remote-configuration label.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <gtest/gtest.h>

#include "devtools/BuiltInButtonTestSdk.h"
#include "devtools/ServicesTestPanel.h"
#include "devtools/SetPlayerPref.h"
#include "devtools/TextRemoteConfig.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/TestingSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/BasePurchaser.h"
#include "tests/binding/buttons/RecordingAds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RootScene.h"

namespace devtoolstest {

template <class T>
T* Add(const char* name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

class TestPanel : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build([this](testkit::RootScene& s) {
      engine::Object::DestroyImmediate(s.ads);
      ads = Add<buttontest::RecordingAds>("RecordingAds", s.root->transform());
      s.ads = ads;
      panel = Add<tovan::ServicesTestPanel>("Panel");
      panel->textCoin = Add<engine::ui::Text>("Coins", panel->transform());
      panel->watchAdsButton = Add<engine::ui::Button>("Watch", panel->transform());
      panel->btnDeleteAllPref = Add<engine::ui::Button>("DeleteAll", panel->transform());
      panel->btnShowInterstitial = Add<engine::ui::Button>("Interstitial", panel->transform());
      sdkButton = Add<engine::ui::Button>("SdkTest")->gameObject()->AddComponent<tovan::BuiltInButtonTestSdk>();
      panel->btnLogRemote = Add<engine::ui::Button>("LogRemote", panel->transform());
      panel->dropdownRemoteKey = Add<engine::ui::Dropdown>("Keys", panel->transform());
      for (const char* name : {"Page0", "Page1"}) {
        panel->showObjects.emplace_back(engine::GameObject::Create(name, panel->transform()));
        panel->showButtons.emplace_back(Add<engine::ui::Button>(name, panel->transform()));
      }
    });
    scene->kernel.remote->defaultConfigs = {{tovan::RemoteConfigKey::interstitial_time_gap, std::string("30")}};
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
    RunFor(1.5f);
    log().Clear();
  }
  std::string Coins() const { return panel->textCoin->text(); }

  std::unique_ptr<testkit::RootScene> scene;
  buttontest::RecordingAds* ads = nullptr;
  tovan::ServicesTestPanel* panel = nullptr;
  tovan::BuiltInButtonTestSdk* sdkButton = nullptr;
};

TEST_F(TestPanel, OnlyTheTestButtonsInterstitialPassesTheLevelCondition) {
  ASSERT_TRUE(panel->btnShowInterstitial->Click());
  sdkButton->Enum = tovan::BuiltInFunctionTestSdk::ShowInters;
  ASSERT_TRUE(sdkButton->GetComponent<engine::ui::Button>()->Click());
  EXPECT_EQ(ads->requests, (std::vector<bool>{false, true}));
}

TEST_F(TestPanel, ATestFunctionOutsideTheFamilyIsAnOutOfRangeError) {
  sdkButton->Enum = static_cast<tovan::BuiltInFunctionTestSdk>(2);
  EXPECT_THROW(sdkButton->OnClick(), std::out_of_range);
  sdkButton->Enum = tovan::BuiltInFunctionTestSdk::Vibrate;
  sdkButton->OnClick();
  EXPECT_TRUE(log().Messages().empty()) << "Vibrate does nothing";
}

TEST_F(TestPanel, CoinsComeFromRewardsAndFromPurchasesOfShopItemOne) {
  EXPECT_EQ(Coins(), "0");
  panel->GetReward();
  EXPECT_EQ(Coins(), "100");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", 0), 100);
  scene->purchaser->onInAppPurchased.Invoke(2);
  EXPECT_EQ(Coins(), "100");
  scene->purchaser->onInAppPurchased.Invoke(1);
  EXPECT_EQ(Coins(), "200");
}

TEST_F(TestPanel, TheWatchButtonFollowsTheVideoSignal) {
  EXPECT_FALSE(panel->watchAdsButton->interactable()) << "no video loaded at the kernel-loaded step";
  scene->ads->onVideoLoaded.Invoke(true);
  EXPECT_TRUE(panel->watchAdsButton->interactable());
  scene->ads->onVideoLoaded.Invoke(false);
  EXPECT_FALSE(panel->watchAdsButton->interactable());
}

TEST_F(TestPanel, TheKeyPickerLogsTheDefaultOrTheCachedRemoteValue) {
  const auto& options = panel->dropdownRemoteKey->options;
  ASSERT_EQ(options.size(), 10u);
  EXPECT_EQ(options.front().text, "start_level_show_interstitial");
  EXPECT_EQ(options[1].text, "interstitial_time_gap");
  EXPECT_EQ(options.back().text, "use_open_ads_as_interstitial");
  panel->dropdownRemoteKey->SetValue(1);
  ASSERT_TRUE(panel->btnLogRemote->Click());
  EXPECT_EQ(log().Count("Service:Vorel interstitial_time_gap: 30"), 1);
  engine::PlayerPrefs::SetString("remote_value_interstitial_time_gap", "45");
  panel->btnLogRemote->Click();
  EXPECT_EQ(log().Count("Service:Vorel interstitial_time_gap: 45"), 1);
  EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(TestPanel, ATabShowsItsPageAlone) {
  ASSERT_TRUE(panel->showButtons[1]->Click());
  EXPECT_FALSE(panel->showObjects[0]->activeSelf());
  EXPECT_TRUE(panel->showObjects[1]->activeSelf());
  panel->showButtons[0]->Click();
  EXPECT_TRUE(panel->showObjects[0]->activeSelf());
  EXPECT_FALSE(panel->showObjects[1]->activeSelf());
}

TEST_F(TestPanel, DeleteAllPreferencesAlsoTurnsTheBannerSwitchOff) {
  panel->GetReward();
  engine::PlayerPrefs::SetString("test_device_id", "phone");
  tovan::TestingSettings::SetTurnOffBanner(true);
  ASSERT_TRUE(panel->btnDeleteAllPref->Click());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("coin"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("test_device_id"));
  EXPECT_FALSE(tovan::TestingSettings::TurnOffBanner());
  EXPECT_EQ(Coins(), "100") << "the display keeps its text until the next change";
}

TEST_F(TestPanel, SetPlayerPrefShowsAndStoresItsText) {
  tovan::SetPlayerPref* field = nullptr;
  {
    engine::ConstructionScope scope;
    field = Add<tovan::SetPlayerPref>("TestDevice");
    field->input = Add<engine::ui::InputField>("Input", field->transform());
    field->button = Add<engine::ui::Button>("Store", field->transform());
  }
  Step();
  EXPECT_EQ(field->input->text(), "");
  ASSERT_TRUE(field->button->Click());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("test_device_id")) << "an empty field stores an empty text";
  EXPECT_EQ(engine::PlayerPrefs::GetString("test_device_id", "absent"), "");
  field->input->SetText("device-7");
  field->button->Click();
  EXPECT_EQ(engine::PlayerPrefs::GetString("test_device_id"), "device-7");
}

TEST_F(TestPanel, TheTestPopupButtonFindsAnInactivePopupAndFlipsIt) {
  tovan::TestPopup* popup = nullptr;
  engine::ui::Button* button = nullptr;
  {
    engine::ConstructionScope scope;
    popup = Add<tovan::TestPopup>("TestPopup");
    popup->gameObject()->SetActive(false);
    button = Add<engine::ui::Button>("ShowTest");
    button->gameObject()->AddComponent<tovan::ShowTestPopupButton>();
  }
  Step();
  ASSERT_TRUE(button->Click());
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  button->Click();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TestPanel, TextRemoteConfigWaitsThreeSecondsThenRewritesEveryFrame) {
  tovan::TextRemoteConfig* label = nullptr;
  engine::ui::Text* text = nullptr;
  {
    engine::ConstructionScope scope;
    text = Add<engine::ui::Text>("RemoteLabel");
    text->SetText("as set");
    label = text->gameObject()->AddComponent<tovan::TextRemoteConfig>();
    label->key = tovan::RemoteConfigKey::interstitial_time_gap;
  }
  // The fixture has run 1.5 s of game time already.
  RunFor(1.4f);
  EXPECT_EQ(text->text(), "as set");
  RunFor(0.2f);
  EXPECT_EQ(text->text(), "interstitial_time_gap= 30");
  text->SetText("changed");
  Step();
  EXPECT_EQ(text->text(), "interstitial_time_gap= 30");
  label->useString = true;
  label->stringKey = "interstitial_time_gap";
  Step();
  EXPECT_EQ(text->text(), "interstitial_time_gap= interstitial_time_gap 30");
}

}  // namespace devtoolstest

#endif
