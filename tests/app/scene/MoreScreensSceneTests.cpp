// The home screen's other systems in the running game: each button opens its popup with the data the assets hold
// (the settings switches, the profile, the leaderboard, the packs, the timed offer), the switches' setting outlives
// a relaunch, the home gift is taken once a day, and won levels feed the day event whose button opens its track.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/ProfileScene.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "economy/meta/DependencyPopupProfile.h"
#include "economy/meta/LeaderBoardItemView_Fake.h"
#include "economy/meta/PopupLeaderBoard_Fake.h"
#include "economy/meta/PopupProfile.h"
#include "economy/meta/PopupUpdateProfile.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/PopupOffer.h"
#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupPackItem.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/MobileAds.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

// Clicks the buttons of the built game scene and reads back the popups, labels and player data
// that follow. Most tests start with LaunchHome, find a button by name under the start screen,
// click it and let frames run until the expected popup is the current one. A RunUntil whose
// condition is always false is a plain wait. The launch is the state the helpers share: a second
// LaunchHome in one test is the relaunch, after which the tests look their objects up again, since
// older pointers belong to the scene before it.
class MoreScreens : public scenetest::LaunchedScene {
 protected:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  /// A run over the test's data folder with the wall clock at noon of 10 January 2026, on the home screen with
  /// nothing over it (the day's check-in closed).
  void LaunchHome() {
    Launch(3, GameScene::Build);
    // Set before the first frame, at whose end the scene is built, so the home screen comes up on
    // this date. The date is the same for each call: a relaunch stays on the day the home gift was
    // taken, and January is the month of the event that the day event test expects.
    engine::Clock::SetNow(engine::DateTime(2026, 1, 10, 12, 0, 0));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    ASSERT_TRUE(CloseWhatShows());
  }
  // Finds inactive objects too, which the offer and event tests need for buttons that are still
  // hidden. Null means that the start screen has no object of that name.
  static engine::GameObject* HomeObject(const std::string& name) {
    engine::Transform* found = Screens().startScreen->transform()->Find(name);
    return found ? found->gameObject() : nullptr;
  }
  template <class P>
  bool Opens(const std::string& button) {
    // False when the button is missing, when it refuses the click, or when no popup of type P is
    // the current one within 3 s. The object must carry a Button, as the component is used without
    // a null check.
    engine::GameObject* object = HomeObject(button);
    return object && object->GetComponent<engine::ui::Button>()->Click() &&
           RunUntil([] { return dynamic_cast<P*>(Current()) != nullptr; }, 3.0f);
  }
  static std::string TextOf(engine::Component& view, const std::string& child) {
    engine::Transform* found = view.transform()->Find(child);
    auto* text = found ? found->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(MoreScreens, TheSettingsSwitchesFlipThePlayersSettingsWithTheirBadgesAndTheSettingOutlivesARelaunch) {
  LaunchHome();
  ASSERT_TRUE(Opens<tovan::PopupSetting>("SettingsButton"));
  const auto switches = Current()->gameObject()->GetComponentsInChildren<tovan::PlayerDataToggleButton>(true);
  ASSERT_EQ(switches.size(), 3u);
  for (tovan::PlayerDataToggleButton* toggle : switches) {
    SCOPED_TRACE(toggle->GetName());
    EXPECT_EQ(toggle->Property().Value(), 1) << "on for a new player";
    EXPECT_TRUE(toggle->on[0]->activeSelf());
    EXPECT_FALSE(toggle->off[0]->activeSelf());
  }
  // The rest of the test takes index 0 for the music switch. The assertion below stops the test if
  // the order changes, and the same index is used again after the relaunch.
  tovan::PlayerDataToggleButton* music = switches[0];
  ASSERT_EQ(music->playerToggle, tovan::PlayerToggleEnum::Music);
  ASSERT_TRUE(music->GetComponent<engine::ui::Button>()->Click());
  RunUntil([] { return false; }, 0.1f);
  // The settings are numbers: the loop above saw 1 for on, and one click makes it 0 and swaps the
  // two badges.
  EXPECT_EQ(Player().isMusicEnable.Value(), 0);
  EXPECT_FALSE(music->on[0]->activeSelf());
  EXPECT_TRUE(music->off[0]->activeSelf());
  EXPECT_EQ(Player().isSoundEnable.Value(), 1) << "the other switches stay";

  // The settings popup is still open at this point, so the setting has to be kept without the
  // popup being closed first.
  LaunchHome();
  EXPECT_EQ(Player().isMusicEnable.Value(), 0) << "kept over the relaunch";
  ASSERT_TRUE(Opens<tovan::PopupSetting>("SettingsButton"));
  auto* again = Current()->gameObject()->GetComponentsInChildren<tovan::PlayerDataToggleButton>(true)[0];
  EXPECT_TRUE(again->off[0]->activeSelf());
}

TEST_F(MoreScreens, TheProfileAndTheLeaderBoardShowThePlayerAmongTheMadeUpPlayers) {
  LaunchHome();
  ASSERT_TRUE(Opens<tovan::PopupProfile>("ProfileButton"));
  auto* profile = Current()->gameObject()->GetComponentInChildren<tovan::DependencyPopupProfile>(true);
  EXPECT_FALSE(TextOf(*profile, "PlayerName").empty()) << "a made-up name until the player picks one";
  EXPECT_EQ(TextOf(*profile, "BestScore"), "Best 0");
  ASSERT_TRUE(Current()->close->Click());
  ASSERT_TRUE(RunUntil([] { return !Current(); }, 3.0f));
  RunUntil([] { return false; }, 1.1f);

  ASSERT_TRUE(Opens<tovan::PopupLeaderBoard_Fake>("LeaderBoardButton"));
  auto* board = dynamic_cast<tovan::PopupLeaderBoard_Fake*>(Current());
  const auto rows = board->gameObject()
                        ->transform()
                        ->Find("Rows")
                        ->gameObject()
                        ->GetComponentsInChildren<tovan::LeaderBoardItemView_Fake>(false);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(tovan::PopupLeaderBoard_Fake::kRows));
  // A best score of 0 ranks below all 100 made-up players: the last ten places, the player's last.
  EXPECT_EQ(TextOf(*rows.front(), "Rank"), "#92");
  // With the player there are 101 places, so ten rows that end at 101 begin at 101 - 10 + 1 = 92.
  EXPECT_EQ(TextOf(*rows.back(), "Rank"), "#101");
  EXPECT_EQ(TextOf(*rows.back(), "Name"), "Player");
  EXPECT_NE(TextOf(*rows.front(), "Name"), "Player");
}

TEST_F(MoreScreens, TheEditPopupTakesANameAndAnAvatarThatTheProfileKeepsOverARelaunch) {
  LaunchHome();
  ASSERT_TRUE(Opens<tovan::PopupProfile>("ProfileButton"));
  auto* profile = Current()->gameObject()->GetComponentInChildren<tovan::DependencyPopupProfile>(true);
  ASSERT_TRUE(profile->btnEdit[0]->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupUpdateProfile*>(Current()) != nullptr; }, 3.0f));
  auto* edit = dynamic_cast<tovan::PopupUpdateProfile*>(Current());
  ASSERT_EQ(edit->avatarSelects.size(), static_cast<std::size_t>(ProfileScene::kAvatars));
  // The selects are counted from 0 and the profile's label from 1, so the pick at index 5 is read
  // below as "Avatar 6".
  ASSERT_TRUE(edit->avatarSelects[5]->btn->Click());
  EXPECT_EQ(edit->PickedAvatar(), 5);
  // The hyphen is there to be dropped: "Racer-7" must come out as "Racer7", which shows that text
  // set from code is filtered as well.
  edit->inputName->SetText("Racer-7");
  // Past the popup manager's guard against showing the profile again within a second.
  RunUntil([] { return false; }, 1.1f);
  ASSERT_TRUE(edit->btnUpdate->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupProfile*>(Current()) != nullptr; }, 3.0f));
  // The view was fetched before the edit popup opened. Reading through the same pointer checks
  // that the existing profile view is refreshed with the new name and avatar.
  EXPECT_EQ(TextOf(*profile, "PlayerName"), "Racer7") << "the name field keeps letters and digits";
  EXPECT_EQ(TextOf(*profile, "Avatar"), "Avatar 6");

  LaunchHome();
  ASSERT_TRUE(Opens<tovan::PopupProfile>("ProfileButton"));
  profile = Current()->gameObject()->GetComponentInChildren<tovan::DependencyPopupProfile>(true);
  EXPECT_EQ(TextOf(*profile, "PlayerName"), "Racer7") << "kept over the relaunch";
  EXPECT_EQ(TextOf(*profile, "Avatar"), "Avatar 6");
}

TEST_F(MoreScreens, ThePackButtonShowsTheStarterPackWithTheCataloguesProducts) {
  LaunchHome();
  ASSERT_TRUE(Opens<tovan::PopupPack>("PackButton"));
  // Two different methods share a name here: the inner Current() is the fixture's popup on show,
  // the outer one is the pack that this popup presents. The cast needs no check because Opens has
  // just seen a popup of this type.
  tovan::PopupPackItem* pack = dynamic_cast<tovan::PopupPack*>(Current())->Current();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->key, static_cast<int>(ShopItemKey::StarterPack));
  EXPECT_TRUE(pack->gameObject()->activeSelf());
  // The shipped catalogue's starter pack: 1000 coins and three of each of the first two boosters.
  EXPECT_EQ(pack->rewardViews[0]->Product().amount, 1000);
  EXPECT_EQ(pack->rewardViews[1]->Product().amount, 3);
}

TEST_F(MoreScreens, TheOfferButtonShowsWhileTheCataloguesOfferRunsAndOpensItsView) {
  LaunchHome();
  engine::GameObject* button = HomeObject("OfferButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf()) << "no offer runs yet";
  const tovan::Offer* offer =
      tovan::RootView::rootView()->ShopDatabase()->GetOffer(static_cast<int>(ShopItemKey::WeekendPack));
  ASSERT_NE(offer, nullptr);
  // Started by hand, since the button stays hidden until an offer runs. The button is checked only
  // after the return home, and the pointer found earlier still serves because there is no relaunch
  // in between.
  offer->ActiveOffer();
  ASSERT_TRUE(GoHome());
  ASSERT_TRUE(button->activeSelf());
  ASSERT_TRUE(button->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupOffer*>(Current()) != nullptr; }, 3.0f));
  // The offer's view carries the offer's name inside the popup. It has to be active as well as
  // present, because a view that merely exists would not show that this offer was the one opened.
  auto* shown = Current()->gameObject()->transform()->Find("WeekendPack");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gameObject()->activeSelf());
}

TEST_F(MoreScreens, TheHomeGiftIsTakenOnceADay) {
  LaunchHome();
  engine::GameObject* gift = HomeObject("HomeGiftButton");
  ASSERT_TRUE(gift && gift->activeSelf());
  // Remembered before the click, so the check is on the 50 gained and holds for any starting
  // balance.
  const int gold = Player().gold.Value();
  ASSERT_TRUE(gift->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupShowReward*>(Current()) != nullptr; }, 3.0f));
  // Nothing clicks the reward popup: it has to leave by itself within 8 s, and the gold is read
  // only after that.
  ASSERT_TRUE(RunUntil([] { return !Current(); }, 8.0f));
  EXPECT_EQ(Player().gold.Value(), gold + 50) << "the settings' home gift";
  EXPECT_FALSE(gift->activeSelf()) << "taken today";
  // Sets the clock to the same noon again, so the gift must stay hidden because the day is
  // remembered, not because time has passed.
  LaunchHome();
  EXPECT_FALSE(HomeObject("HomeGiftButton")->activeSelf()) << "still taken that day";
}

TEST_F(MoreScreens, WonLevelsFeedTheDayEventWhoseButtonOpensItsTrack) {
  LaunchHome();
  EXPECT_FALSE(HomeObject("EventButton")->activeSelf()) << "below the event's level";
  // WinLevel counts from 0, so this wins the eleventh level, which is enough to bring up the event
  // button.
  ASSERT_TRUE(WinLevel(10)) << _messages.str();
  ASSERT_TRUE(GoHome());
  ASSERT_TRUE(HomeObject("EventButton")->activeSelf());
  ASSERT_TRUE(tovan::EventDayManager::Data().has_value());
  EXPECT_EQ(tovan::EventDayManager::Data()->eventName, "New Year Rally") << "the settings' January event";
  // Progress counts wins and not level numbers: index 10 won once gives 1.
  EXPECT_EQ(tovan::EventDayManager::Data()->progress, 1) << "one won level";
  ASSERT_TRUE(HomeObject("EventButton")->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupEvent*>(Current()) != nullptr; }, 3.0f));
  auto* track = Current()->gameObject()->GetComponentInChildren<tovan::GenericPopupEventDependency>(true);
  ASSERT_EQ(track->RewardViews().size(), 3u);
  EXPECT_EQ(track->RewardViews()[0]->Product().amount, 100);
}

TEST_F(MoreScreens, TheShopsVideoCoinsPayTheCataloguesRewardAndWaitTheirGapBeforeTheNextVideo) {
  LaunchHome();
  // Resolved before the click, so the wait below can compare the current popup with this very
  // instance instead of casting.
  auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
  ASSERT_TRUE(engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([&] { return Current() == shop; }, 2.0f));
  RunUntil([] { return false; }, 1.1f);
  // The shop's video row offers its coins in the ad item popup, whose button plays the video.
  const auto openVideo = [this]() -> engine::ui::Button* {
    if (!engine::GameObject::Find("VideoCoins")->GetComponent<engine::ui::Button>()->Click()) return nullptr;
    if (!RunUntil([] { return dynamic_cast<tovan::PopupAdsItem*>(Current()) != nullptr; }, 2.0f)) return nullptr;
    // The static cast is sound because the wait above ended on a successful dynamic cast of the
    // same popup. The earlier null returns leave the failure to the caller's assertion.
    return static_cast<tovan::PopupAdsItem*>(Current())->adsButton->WatchAdsButton();
  };
  engine::ui::Button* watch = openVideo();
  ASSERT_NE(watch, nullptr);
  // The button accepts clicks only once a video is loaded, so the click has to wait for that.
  ASSERT_TRUE(RunUntil([&] { return watch->interactable(); }, 5.0f)) << "a video is ready";
  const int gold = Player().gold.Value();
  ASSERT_TRUE(watch->Click());
  auto* reward = Screens().popupManager->Resolve<tovan::PopupShowReward>();
  // Asks the reward popup itself whether it shows, so the result does not depend on which popup is
  // the current one.
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 6.0f)) << _messages.str();
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  EXPECT_EQ(Player().gold.Value(), gold + 100) << "the catalogue's coins for one video";
  RunUntil([] { return false; }, 1.1f);
  // Both outcomes are accepted here: the ad item popup may still be open after the video, or it
  // has to be opened again from the shop.
  if (dynamic_cast<tovan::PopupAdsItem*>(Current()) == nullptr) {
    // Reopening must give the same button, since the last check reads its state through the
    // pointer taken at the start.
    ASSERT_EQ(openVideo(), watch) << "the popup again, once the video closed it";
  }
  RunUntil([] { return false; }, 1.0f);
  // By the limits of the waits, at most 6 + 8 + 1.1 + 2 + 1 = 18.1 s have passed since the click,
  // which is still inside the 30 s gap.
  EXPECT_FALSE(watch->interactable()) << "the catalogue's 30 s between videos";
}

TEST_F(MoreScreens, TheSimulatedAdNetworkAnswersAsItsAssetSays) {
  // A copy of the shipped assets whose ads stay in front longer than the built-in 2 s.
  const std::string assets = _folder / "assets";
  // Without the recursive option this copies the files directly in the folder and leaves its
  // subfolders out.
  std::filesystem::copy(GameScene::AssetsFolder(), assets);
  // Replaces the whole copied file. The stream is a temporary, so it is flushed and closed at the
  // end of this statement, before the launch reads the file.
  std::ofstream(assets + "/" + GameScene::kSdkDefaultsFile) << R"({"ads": {"fillAfter": 0.5, "showSeconds": 7.5}})";
  ::setenv("TOVAN_ASSETS_DIR", assets.c_str(), 1);
  // LaunchHome would run on to the home screen in one go. Here the variable must hold for the
  // first frame only and then be removed, so that later launches in this process do not look for
  // the copied folder.
  Launch(3, GameScene::Build);
  // The scene is built, and reads its assets, at the end of the first frame.
  _launch->Step(kFrame);
  ::unsetenv("TOVAN_ASSETS_DIR");
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  std::shared_ptr<sdk::FullScreenAd> loaded;
  // The unit has no scripted answer, so the file's defaults decide it. The callback writes to a
  // local by reference, which therefore has to outlive the wait below.
  sdk::LoadInterstitialAd("unit-without-a-script",
                          [&](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError>) { loaded = ad; });
  ASSERT_TRUE(RunUntil([&] { return loaded != nullptr; }, 2.0f)) << "filled after the asset's half second";
  // The file's value in place of the built-in 2 s; 7.5 has an exact binary form, so plain equality
  // is enough.
  EXPECT_EQ(loaded->ShowSeconds(), 7.5);
}

}  // namespace
}  // namespace Mobrix
