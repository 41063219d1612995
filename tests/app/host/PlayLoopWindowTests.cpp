// One turn of the game's loop in the desktop window under a private X server, played with SDL's mouse: the day's
// check-in taken, a booster bought in the shop with coins, the shop closed, a level played by dragging its vehicles
// out, and the win popup's coins counted into the gold; the pictures of the shop, the board and the win popup are
// saved and show their widgets where the layout puts them.
#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/host/IconPainter.h"
#include "app/scene/LookParts.h"
#include "app/scene/SceneLook.h"
#include "app/scene/WinCoins.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupShop.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupWin.h"

namespace tovan::host {
namespace {

using Mobrix::SceneLook::kSecondFace;
using testing::MousePlayer;
using testing::Pace;
using testing::PixelOf;
using testing::Popups;
using testing::Probe;
using testing::Rgb;
using testing::Showing;
using testing::Shown;

/// The shop's booster entry and the custom property its booster counts in.
constexpr const char* kBooster = "ShopItem_BuyBooster0";
constexpr int kBoosterProperty = 0;
// The buy must take exactly this many coins: with 500 before it, the test expects 400 after.
constexpr int kBoosterPrice = 100;

// What the steps note while the loop runs. They write here through a reference instead of
// asserting, and the test judges the values once the run is over, so the object has to outlive the
// steps.
struct LoopSight {
  // Set by PlaySteps; the test goes on to the other fields only when this reads "done".
  std::string reached;
  int goldBeforeBuy = 0;
  int goldAfterBuy = 0;
  int boostersBeforeBuy = 0;
  int boostersAfterBuy = 0;
  // Read when Play is pressed, after the booster is paid for, so the difference to goldAfterWin is
  // what the level paid.
  int goldBeforeLevel = 0;
  int goldAfterWin = 0;
  // The gold as testkit reads it from storage, held against the value in memory to show the win
  // was saved.
  int storedAfterWin = 0;
  std::string goldShown;
  std::string earnedShown;
  std::string earnedLine;
  int starsEarned = 0;
  // Read on the next board; it must equal goldAfterWin, since a second payment on the way there
  // would raise it.
  int goldAfterNext = 0;
  int vehiclesProbed = 0;
  std::vector<sdk::LoggedEvent> winEarnLogs;
  /// Each saved picture and its size in bytes.
  std::vector<std::pair<std::string, std::uintmax_t>> pictures;
  // One line for each failed picture check, gathered so that one mismatch does not hide the
  // others; empty means they agreed.
  std::vector<std::string> wrong;
};

ReactivePlayerData& Player() { return BaseFrameworkView::PlayerData(); }
// Dereferences the lookup directly, so the named object must exist when this is called; the steps
// wait for their screen to settle first.
engine::GameObject& Find(const std::string& name) { return *engine::GameObject::Find(name); }
Rgb Of(engine::Color color) { return Rgb::Of(color); }

/// Saves the window's picture as `name`.png in the test's folder (a BMP beside it to read back) and checks it.
void SavePicture(LoopSight& sight, const testing::TemporaryFolder& folder, const std::string& name,
                 const std::vector<Probe>& probes) {
  const std::string png = folder / (name + ".png");
  const testing::Picture picture = testing::SaveWindowPicture(png, folder / (name + ".bmp"));
  // The error_code overload reports a failed size query without throwing, so the steps can go on.
  std::error_code missing;
  sight.pictures.emplace_back(name, std::filesystem::file_size(png, missing));
  // A width of 0 is how Picture says the BMP could not be read. It holds no bytes then, so the
  // pixel checks below must not run.
  if (picture.width() == 0) {
    sight.wrong.push_back("no picture of the " + name);
    return;
  }
  // Not blank: more than the few colours of one flat screen.
  std::vector<Rgb> colours;
  // Samples every eighth pixel both ways and stops at the sixth distinct colour. A 640 by 480
  // picture has 80 columns of 60 samples, so at most 4800 are looked at, and a varied one ends far
  // sooner.
  for (int row = 0; row < picture.height() && colours.size() < 6; row += 8)
    for (int column = 0; column < picture.width() && colours.size() < 6; column += 8)
      if (std::find(colours.begin(), colours.end(), picture.At(column, row)) == colours.end())
        colours.push_back(picture.At(column, row));
  if (colours.size() < 6) sight.wrong.push_back("the " + name + " is nearly blank");
  for (std::string& line : testing::Mismatches(picture, probes)) sight.wrong.push_back(name + ": " + line);
}

// Starts from the named shop entry and goes down to the button inside it, because the name of the
// button alone would not tell which entry it belongs to.
engine::GameObject& ShopFace(const std::string& item, const std::string& button) {
  return *Shown(*Find(item).transform()->Find(button)->gameObject(), "ButtonFace");
}

/// Each vehicle's colour at its centre, through the game camera.
std::vector<Probe> VehicleProbes(Mobrix::GameController& game) {
  std::vector<Probe> probes;
  const engine::Camera* camera = game.cam.Get();
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : game.ActiveVehicleViews()) {
    // A view that cannot be projected or has no renderer gives no probe. The test therefore
    // requires at least one probe, or a board with nothing checked would pass.
    if (!camera || !vehicle || !vehicle->meshRenderer) continue;
    // The centre of the mesh bounds is projected to the screen; only x and y are kept for the
    // pixel.
    const engine::Vector3 centre = camera->WorldToScreenPoint(vehicle->meshRenderer->bounds().center);
    probes.push_back({"a vehicle", PixelOf(engine::Vector2(centre.x, centre.y)),
                      Of(vehicle->meshRenderer->sharedMaterial->color())});
  }
  return probes;
}

// The steps in playing order. Each returns false while its screen is not ready, and true once its
// work is done. They hold references to the sight and the folder, so both must live until the
// steps have been played.
std::vector<testing::StepPlayer::Step> OneTurn(LoopSight& sight, const testing::TemporaryFolder& folder) {
  // Shared by the lambdas, which each hold a copy of the pointer; this keeps the pace alive after
  // the function has returned the steps.
  auto s = std::make_shared<Pace>();
  return {
      {"the check-in's take",
       [s](MousePlayer& mouse) {
         // The && matters here and in the steps below: the popup is resolved and clicked only
         // after it has settled on screen.
         return s->Settled(Showing<PopupDailyReward>()) &&
                testing::ClickFace(mouse, *Popups().Resolve<PopupDailyReward>()->takeButton->gameObject());
       }},
      {"the check-in closed",
       [s](MousePlayer& mouse) {
         // Waits for the gift to be marked as checked too, so the popup is not closed before the
         // take has had its effect.
         return s->Settled(Showing<PopupDailyReward>() && Player().dailyGiftChecked) &&
                testing::ClickFace(mouse, *Popups().Resolve<PopupDailyReward>()->close->gameObject());
       }},
      {"the shop button",
       [s](MousePlayer& mouse) { return s->home.Clear(mouse) && testing::ClickFace(mouse, Find("ShopButton")); }},
      {"the booster's buy button",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupShop>())) return false;
         // Both values are read before the click at the end of this step; the next step compares
         // the booster count with them.
         sight.goldBeforeBuy = Player().gold.Value();
         sight.boostersBeforeBuy = Player().GetCustomProperty(kBoosterProperty).Value();
         engine::GameObject& panel = *Shown(*Popups().Resolve<PopupShop>()->gameObject(), "Panel");
         SavePicture(sight, folder, "shop",
                     {{"the shop's panel", PixelOf(panel, {0.015f, 0.5f}), Of(Mobrix::SceneLook::kPopupPanel)},
                      {"the booster's buy button", PixelOf(ShopFace(kBooster, "BuyButton"), {0.97f, 0.5f}),
                       Of(Mobrix::SceneLook::kPlayFace)},
                      {"the close button",
                       PixelOf(*Shown(*Popups().Resolve<PopupShop>()->close->gameObject(), "ButtonFace"), {0.1f, 0.5f}),
                       Of(kSecondFace)}});
         mouse.Click(PixelOf(ShopFace(kBooster, "BuyButton")));
         return true;
       }},
      {"the booster bought",
       [&sight, s](MousePlayer& mouse) {
         // The popup was already open, so its showing proves nothing about the buy. The raised
         // count does: from 2 boosters, the step waits for 3 before reading the gold.
         if (!s->Settled(Showing<PopupShop>() &&
                         Player().GetCustomProperty(kBoosterProperty).Value() > sight.boostersBeforeBuy))
           return false;
         sight.goldAfterBuy = Player().gold.Value();
         sight.boostersAfterBuy = Player().GetCustomProperty(kBoosterProperty).Value();
         return testing::ClickFace(mouse, *Popups().Resolve<PopupShop>()->close->gameObject());
       }},
      {"Play",
       [&sight, s](MousePlayer& mouse) {
         if (!s->home.Clear(mouse)) return false;
         sight.goldBeforeLevel = Player().gold.Value();
         return testing::ClickFace(mouse, Find("PlayButton"), "Face");
       }},
      {"the board",
       [&sight, &folder, s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         if (!s->Settled(game && testing::BoardIdle(*game))) return false;
         std::vector<Probe> probes = VehicleProbes(*game);
         // Counted before the pause button joins the list, so the number covers vehicles alone.
         sight.vehiclesProbed = static_cast<int>(probes.size());
         probes.push_back(
             {"the pause button", PixelOf(*Shown(Find("PauseButton"), "Face"), {0.1f, 0.5f}), Of(kSecondFace)});
         SavePicture(sight, folder, "board", probes);
         return true;
       }},
      {"the vehicles dragged out",
       [](MousePlayer& mouse) {
         // Looked at before a drag, so a won level ends the step. Otherwise each call tries one
         // drag and returns false, to be asked again until the win popup shows.
         if (Showing<PopupWin>()) return true;
         if (Mobrix::GameController* game = testing::Game()) testing::DragAVehicleOut(mouse, *game);
         return false;
       }},
      {"the win popup's count",
       [&sight, &folder, s](MousePlayer& mouse) {
         auto* win = Popups().Resolve<PopupWin>();
         // The count is over when the earned number has drained to 0 and the shown gold has caught
         // up with the player's. If a win brings the gold to 430, that means 0 and 430. Reading
         // the texts earlier would catch them midway.
         const bool counted = Showing<PopupWin>() && win->earnedCoin->displayValue == 0 &&
                              win->coinText->displayValue == Player().gold.Value();
         if (!s->Settled(counted)) return false;
         sight.goldAfterWin = Player().gold.Value();
         // Read before Next is pressed, so the save must have come with the win and not with the
         // move to the next level.
         sight.storedAfterWin = testkit::StoredPlayerCounter("gold");
         sight.goldShown = win->coinText->text->text();
         sight.earnedShown = win->earnedCoin->text->text();
         sight.earnedLine = Find("WinCoins").GetComponent<Mobrix::WinCoins>()->earnedLine->text();
         sight.starsEarned = Mobrix::SceneLook::StarsEarned();
         engine::GameObject& popup = *win->gameObject();
         std::vector<Probe> probes{
             {"the win popup's panel", PixelOf(*Shown(popup, "Panel"), {0.03f, 0.5f}),
              Of(Mobrix::SceneLook::kPopupPanel)},
             {"the next button", PixelOf(*Shown(Find("NextButton"), "Face"), {0.1f, 0.5f}),
              Of(Mobrix::SceneLook::kPlayFace)},
             {"the coin", PixelOf(*Shown(*Shown(popup, "Gold"), "Icon")), Of(IconPainter::MainColor(Icon::Coin))}};
         const auto* stars = Shown(popup, "Stars")->GetComponent<Mobrix::SceneLook::StarRow>();
         // Stars light from the first on: with 2 earned, indexes 0 and 1 must be lit and index 2
         // dark. The labels count from 1.
         for (std::size_t i = 0; i < stars->stars.size(); ++i)
           probes.push_back({"star " + std::to_string(i + 1), PixelOf(*stars->stars[i]->gameObject()),
                             Of(static_cast<int>(i) < sight.starsEarned ? Mobrix::SceneLook::kStarLit
                                                                        : Mobrix::SceneLook::kStarDark)});
         // Taken before Next is clicked, while the popup is still on screen.
         SavePicture(sight, folder, "win", probes);
         return testing::ClickFace(mouse, Find("NextButton"), "Face");
       }},
      {"the next level",
       [&sight, s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         // The idle board must also have no popup over it, so the gold is read after the win popup
         // has gone.
         if (!s->Settled(game && testing::BoardIdle(*game) && !testing::ShownPopup())) return false;
         sight.goldAfterNext = Player().gold.Value();
         // The typed records wait for the next game's start to go out.
         for (const sdk::LoggedEvent& event : sdk::Analytics::EventsNamed("earn_virtual_currency"))
           if (const sdk::Parameter* id = event.Find("item_id");
               id && *id == sdk::Parameter::Text("item_id", "level_win"))
             sight.winEarnLogs.push_back(event);
         return true;
       }},
  };
}

using PlayLoopWindow = testing::WindowTest;

TEST_F(PlayLoopWindow, ABoosterIsBoughtWithCoinsALevelPlayedWithTheMouseAndTheWinsCoinsCountedIntoTheGold) {
  LoopSight sight;
  // Asserted together with the step reached, because after a run that stopped early the later
  // fields would still hold their defaults and the checks below would mislead.
  ASSERT_EQ(PlaySteps(6000, OneTurn(sight, _folder), sight.reached), 0) << _messages.str();
  ASSERT_EQ(sight.reached, "done") << _messages.str();

  EXPECT_EQ(sight.goldAfterBuy, sight.goldBeforeBuy - kBoosterPrice);
  EXPECT_EQ(sight.boostersAfterBuy, sight.boostersBeforeBuy + 1);
  EXPECT_GT(sight.vehiclesProbed, 0);
  // With 400 coins at Play and 436 after the win this is 36, and the line in the popup must then
  // read "Earned 36".
  const int earned = sight.goldAfterWin - sight.goldBeforeLevel;
  EXPECT_GT(earned, 0) << "the vehicles' score is paid as coins";
  EXPECT_EQ(sight.storedAfterWin, sight.goldAfterWin) << "saved when earned";
  EXPECT_EQ(sight.goldShown, std::to_string(sight.goldAfterWin)) << "counted into the gold";
  EXPECT_EQ(sight.earnedShown, "") << "drained, the count says nothing rather than +0";
  EXPECT_EQ(sight.earnedLine, "Earned " + std::to_string(earned)) << "what the level paid stays in view";
  EXPECT_GE(sight.starsEarned, 1);
  EXPECT_EQ(sight.goldAfterNext, sight.goldAfterWin) << "paid once";
  // Asserted rather than expected, since the first log is indexed next.
  ASSERT_EQ(sight.winEarnLogs.size(), 1u) << "one earn log of the win's coins";
  const std::vector<sdk::Parameter>& sent = sight.winEarnLogs[0].parameters;
  // Guards the range of five taken below.
  ASSERT_GE(sent.size(), 5u);
  // Compares the first five parameters, order included; further ones may follow without failing
  // the test.
  EXPECT_EQ(std::vector<sdk::Parameter>(sent.begin(), sent.begin() + 5),
            (std::vector<sdk::Parameter>{
                sdk::Parameter::Text("virtual_currency_name", "Gold"), sdk::Parameter::Double("value", earned),
                sdk::Parameter::Text("placement", "completelevel"), sdk::Parameter::Text("item_type", "complete_level"),
                sdk::Parameter::Text("item_id", "level_win")}));
  // One entry for each SavePicture call: the shop, the board and the win popup.
  ASSERT_EQ(sight.pictures.size(), 3u);
  for (const auto& [name, bytes] : sight.pictures) {
    EXPECT_GT(bytes, 1000u) << name;
    std::cout << "picture of the " << name << ": " << bytes << " bytes\n";
  }
  // Blank pictures and wrong colours from the three screens surface here, printed as a list.
  EXPECT_TRUE(sight.wrong.empty()) << ::testing::PrintToString(sight.wrong);
}

}  // namespace
}  // namespace tovan::host
