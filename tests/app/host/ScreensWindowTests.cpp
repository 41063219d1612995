// The screens a player meets, in the desktop window under a private X server, played with SDL's mouse: the check-in,
// the home screen with its balance, the daily quests, the shop with its balance and prices, the reward a buy shows,
// the message a refused buy shows, the coins for a video the shop's video row offers, a board with its counters and
// the win popup; and on a later level during the
// January event, the offer of more moves after the last move, the event button's countdown on the home screen and the
// day event with its prizes and countdown. Each is kept as a picture under the build folder (screenshots/screens/)
// and checked for the colours of the icons at the balances, prices and amounts, and of the faces of the buttons.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/IconPainter.h"
#include "app/scene/CurrencyLook.h"
#include "app/scene/LookParts.h"
#include "app/scene/MetaGameLook.h"
#include "app/scene/SceneLook.h"
#include "app/scene/WinCoins.h"
#include "economy/meta/CountDownView.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/RewardView.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupWin.h"

namespace tovan::host {
namespace {

using testing::MousePlayer;
using testing::Pace;
using testing::PixelOf;
using testing::Popups;
using testing::Probe;
using testing::Rgb;
using testing::Showing;
using testing::Shown;

// Two scripted tours drive the real window by mouse, and this record carries what they saw back to
// the tests. A step returns false until its screen is ready; then it takes its picture, acts, and
// returns true. Keep saves the picture and compares chosen pixels with the colours the look and
// icon code define, adding any mismatch to `wrong`. The steps depend on their order, because one
// step's click opens the screen the next one waits for. The tests read the record after the tour
// ends, so it must outlive the steps that refer to it.
struct ScreensSight {
  std::string reached;
  std::vector<std::string> pictures;
  std::vector<std::string> wrong;
  std::string refusal;
  /// The message dialog, found while it shows (the dialog host keeps it apart from the hierarchy otherwise).
  engine::Ref<DialogMessage> message;
  /// The day event's countdown as the popup opened, and a second and a half later.
  std::vector<std::string> countDown;
  /// The same on the home screen's event button, and the pixels of its text's colour seen in its place.
  std::vector<std::string> buttonCountDown;
  int buttonCountDownInk = 0;
};

ReactivePlayerData& Player() { return BaseFrameworkView::PlayerData(); }
// The result is dereferenced at once, so the named object has to exist already. Steps that may run
// before their object appears call engine::GameObject::Find themselves and test the pointer.
engine::GameObject& Find(const std::string& name) { return *engine::GameObject::Find(name); }
// `path` names children from `root` downwards, separated by slashes, and the whole path must
// exist. It singles out one icon where a screen has several of the same name, as the shop's rows
// do.
engine::GameObject& Under(engine::GameObject& root, const std::string& path) {
  return *root.transform()->Find(path)->gameObject();
}

/// The icon's colour where a probe looks: the coin's and booster's face left of centre, the gem's middle facet.
Probe IconProbe(const std::string& what, engine::GameObject& icon, Icon kind) {
  const engine::Vector2 at = kind == Icon::Gem ? engine::Vector2{0.5f, 0.35f} : engine::Vector2{0.3f, 0.5f};
  return {what, PixelOf(icon, at), Rgb::Of(IconPainter::MainColor(kind))};
}

/// The icon beside a reward view's amount, in the colour of its product's kind.
Probe RewardProbe(const std::string& what, tovan::RewardView& reward) {
  // The product's quantity gives an icon name, and the painter turns that name into a kind, or
  // into nothing if it knows no such icon.
  const std::optional<Icon> kind = IconPainter::Named(Mobrix::SceneLook::IconOf(reward.Product().quantity));
  engine::GameObject& icon = *Shown(*reward.gameObject(), "Icon");
  // A product without an icon kind still yields a probe, labelled as such, so that a mismatch line
  // explains itself and the empty optional is not read.
  return kind ? IconProbe(what, icon, *kind) : Probe{what + " (a kind without an icon)", PixelOf(icon), Rgb{}};
}

/// The balance plate's icon under `root`.
Probe BalanceProbe(const std::string& what, engine::GameObject& root, bool gems) {
  // The plate is looked up first and the icon inside it second, because the same screen holds
  // other objects called "Icon".
  engine::GameObject& icon = *Shown(*Shown(root, gems ? "DiamondBalance" : "GoldBalance"), "Icon");
  return IconProbe(what, icon, gems ? Icon::Gem : Icon::Coin);
}

/// The window's picture kept under the build folder as `name`.png (a BMP beside it to read back), checked.
testing::Picture Keep(ScreensSight& sight, const std::string& name, const std::vector<Probe>& probes) {
  const std::filesystem::path folder = std::filesystem::path(TOVAN_BUILD_DIR) / "screenshots" / "screens";
  std::filesystem::create_directories(folder);
  // The picture is taken from the window as it stands now, so callers wait for the screen to
  // settle before Keep and click after it.
  const testing::Picture picture =
      testing::SaveWindowPicture((folder / (name + ".png")).string(), (folder / (name + ".bmp")).string());
  // The name is recorded even if the picture turns out empty. The list therefore tells which
  // screens were reached, and in what order, while `wrong` tells what failed on them.
  sight.pictures.push_back(name);
  // An empty picture has no pixels to probe, so one line such as "no picture of the shop" stands
  // in for all its probes.
  if (picture.width() == 0) {
    sight.wrong.push_back("no picture of the " + name);
    return picture;
  }
  // The screen's name goes in front of the mismatch, as in "shop: ...", because the lines of all
  // screens end up in one list.
  for (std::string& line : testing::Mismatches(picture, probes)) sight.wrong.push_back(name + ": " + line);
  return picture;
}

/// How many pixels of a grid over `text`'s rectangle show the text's own colour: none when it is not drawn.
int InkOf(const testing::Picture& picture, const engine::ui::Text& text) {
  // The colour comes from the text object itself, so the count follows a change of the text's
  // colour without an edit here.
  const Rgb ink = Rgb::Of(text.color());
  int seen = 0;
  for (int column = 0; column < 60; ++column) {
    for (int row = 0; row < 12; ++row) {
      // Samples sit at the centres of a 60 by 12 grid, 720 in all: column 0 looks at 0.5/60 of the
      // width and column 59 at 59.5/60. On a small text neighbouring samples can fall on the same
      // pixel, so the result is a count of samples, not of distinct pixels.
      const engine::Vector2Int at = PixelOf(*text.gameObject(), {(column + 0.5f) / 60.0f, (row + 0.5f) / 12.0f});
      // The bounds are tested before the pixel is read, so a text partly outside the picture just
      // counts fewer samples.
      if (at.x >= 0 && at.y >= 0 && at.x < picture.width() && at.y < picture.height() &&
          picture.At(at.x, at.y).Near(ink, 24))
        ++seen;
    }
  }
  return seen;
}

// Goes from the shop item to its button by path, then to the face showing inside that button. The
// shop must be open by then.
engine::GameObject& ShopFace(const std::string& item, const std::string& button) {
  return *Shown(Under(Find(item), button), "ButtonFace");
}

// Builds the steps from the first check-in to the win popup. Nothing is played here: the steps run
// later, from PlaySteps.
std::vector<testing::StepPlayer::Step> Tour(ScreensSight& sight) {
  // The pace is shared by all the steps and held by a shared pointer, because the lambdas run
  // after this function has returned.
  auto s = std::make_shared<Pace>();
  using Mobrix::SceneLook::kPlayFace;
  using Mobrix::SceneLook::kPopupPanel;
  using Mobrix::SceneLook::kSecondFace;
  return {
      {"the check-in",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyReward>())) return false;
         auto* checkIn = Popups().Resolve<PopupDailyReward>();
         std::vector<Probe> probes{
             RewardProbe("today's reward", *checkIn->rewardView),
             {"the take button", PixelOf(*Shown(*checkIn->takeButton->gameObject(), "ButtonFace"), {0.05f, 0.5f}),
              Rgb::Of(kPlayFace)}};
         // The popup's days are probed along with today's reward, each under its own object's
         // name, so a mismatch tells which day is wrong.
         for (const auto& day : checkIn->items)
           probes.push_back(RewardProbe(day->gameObject()->name(), *day->rewardView));
         Keep(sight, "checkin", probes);
         return testing::ClickFace(mouse, *checkIn->takeButton->gameObject());
       }},
      {"the check-in closed",
       [s](MousePlayer& mouse) {
         // Taking the gift has to be recorded in the player's data before the popup is closed;
         // otherwise the click could come before the take button has done its work.
         return s->Settled(Showing<PopupDailyReward>() && Player().dailyGiftChecked) &&
                testing::ClickFace(mouse, *Popups().Resolve<PopupDailyReward>()->close->gameObject());
       }},
      {"the home screen",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(s->home.Clear(mouse))) return false;
         engine::GameObject& home = Find("HomeScreen");
         // The plate's own colour is read at 0.93 of its width, well away from the icon that the
         // balance probe looks at.
         Keep(sight, "home",
              {BalanceProbe("the coins", home, false),
               BalanceProbe("the gems", home, true),
               {"the coins' plate", PixelOf(*Shown(home, "GoldBalance"), {0.93f, 0.5f}),
                Rgb::Of(Mobrix::SceneLook::kPlate)}});
         return testing::ClickFace(mouse, Find("QuestsButton"));
       }},
      {"the daily quests",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyQuest>())) return false;
         auto* quests = Popups().Resolve<PopupDailyQuest>();
         std::vector<Probe> probes;
         // Rows that are not active are passed over: RewardProbe needs an icon that shows and
         // dereferences what it finds.
         for (const auto& row : quests->items)
           if (row->gameObject()->activeInHierarchy())
             probes.push_back(RewardProbe(row->gameObject()->name() + "'s reward", *row->rewardView));
         // Without this line a popup with no visible rows would give Keep nothing to compare and
         // would pass unnoticed.
         if (probes.empty()) sight.wrong.push_back("no quest row shows");
         Keep(sight, "quests", probes);
         return testing::ClickFace(mouse, *quests->close->gameObject());
       }},
      {"the shop button",
       [s](MousePlayer& mouse) { return s->home.Clear(mouse) && testing::ClickFace(mouse, Find("ShopButton")); }},
      {"the shop",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupShop>())) return false;
         engine::GameObject& shop = *Popups().Resolve<PopupShop>()->gameObject();
         // This face also carries the price's icon, so its own colour is read near the edge, at
         // 0.97 of its width, and the icon is probed separately.
         engine::GameObject& booster = ShopFace("ShopItem_BuyBooster0", "BuyButton");
         Keep(sight, "shop",
              {BalanceProbe("the coins", shop, false),
               BalanceProbe("the gems", shop, true),
               IconProbe("the booster's price", *Shown(booster, "Icon"), Icon::Coin),
               {"the booster's buy button", PixelOf(booster, {0.97f, 0.5f}), Rgb::Of(kPlayFace)},
               IconProbe("what the booster gives", Under(shop, "PopupCanvas/Panel/ShopItem_BuyBooster0Row/Gives/Icon"),
                         Icon::Booster),
               IconProbe("what coins buy", Under(shop, "PopupCanvas/Panel/ShopItem_PackageGem2Row/Gives/Icon"),
                         Icon::Gem)});
         // The click follows the picture because the buy brings up the reward popup, which the
         // next step waits for.
         mouse.Click(PixelOf(booster));
         return true;
       }},
      {"the reward",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupShowReward>())) return false;
         auto* reward = Popups().Resolve<PopupShowReward>();
         Keep(sight, "reward",
              {RewardProbe("the booster bought", *reward->productView),
               {"the OK button", PixelOf(*Shown(*reward->claimButton->gameObject(), "ButtonFace"), {0.05f, 0.5f}),
                Rgb::Of(kPlayFace)}});
         return testing::ClickFace(mouse, *reward->claimButton->gameObject());
       }},
      {"a buy the player cannot afford",
       [s](MousePlayer& mouse) {
         // The shop has to be back after the reward was claimed before the next item is clicked.
         if (!s->Settled(Showing<PopupShop>())) return false;
         // With no gems, the magnets' price is out of reach.
         Player().gem.SetValue(0);
         // The refused buy opens the message dialog, which the next step waits for.
         mouse.Click(PixelOf(ShopFace("ShopItem_SuperPack", "BuyButton")));
         return true;
       }},
      {"the refusal",
       [&sight, s](MousePlayer& mouse) {
         // The dialog cannot be found until it shows, so a null result here means "not yet" and
         // the step tries again.
         engine::GameObject* shown = engine::GameObject::Find("DialogMessage");
         if (!s->Settled(shown != nullptr)) return false;
         DialogMessage* message = shown->GetComponent<DialogMessage>();
         // Kept for the step after next, which must see the dialog inactive and could no longer
         // find it by name.
         sight.message = message;
         // The text is read while the dialog is open. The test later looks for "enough" in it, not
         // for the whole sentence.
         sight.refusal = message->txtMessage->text();
         Keep(sight, "refusal",
              {{"the message's panel", PixelOf(*Shown(*message->gameObject(), "Panel"), {0.03f, 0.5f}),
                Rgb::Of(kPopupPanel)},
               {"the yes button", PixelOf(*Shown(*message->btnMessageYes->gameObject(), "ButtonFace"), {0.05f, 0.5f}),
                Rgb::Of(kPlayFace)},
               {"the no button", PixelOf(*Shown(*message->btnMessageNo->gameObject(), "ButtonFace"), {0.05f, 0.5f}),
                Rgb::Of(kSecondFace)}});
         return testing::ClickFace(mouse, *message->btnMessageNo->gameObject());
       }},
      {"the shop's video row",
       [&sight, s](MousePlayer& mouse) {
         // That the shop shows is not enough: the refusal must have been seen and be gone again
         // before the row behind it is clicked.
         return s->Settled(Showing<PopupShop>() && sight.message &&
                           !sight.message->gameObject()->activeInHierarchy()) &&
                testing::ClickFace(mouse, Find("VideoCoins"));
       }},
      {"the coins for a video",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupAdsItem>())) return false;
         auto* popup = Popups().Resolve<PopupAdsItem>();
         Keep(sight, "video",
              {{"the popup's panel", PixelOf(*Shown(*popup->gameObject(), "Panel"), {0.03f, 0.5f}),
                Rgb::Of(kPopupPanel)},
               RewardProbe("what the video pays", *popup->adsButton->rewardView),
               {"the watch button",
                PixelOf(*Shown(*popup->adsButton->WatchAdsButton()->gameObject(), "ButtonFace"), {0.05f, 0.5f}),
                Rgb::Of(kPlayFace)}});
         // The popup is closed without watching, so this step checks the offer and does not
         // collect the coins.
         return testing::ClickFace(mouse, *popup->close->gameObject());
       }},
      {"the shop closed",
       [s](MousePlayer& mouse) {
         return s->Settled(Showing<PopupShop>()) &&
                testing::ClickFace(mouse, *Popups().Resolve<PopupShop>()->close->gameObject());
       }},
      {"Play",
       [s](MousePlayer& mouse) {
         return s->home.Clear(mouse) && testing::ClickFace(mouse, Find("PlayButton"), "Face");
       }},
      {"the board",
       [&sight, s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         // The game pointer is tested first, since there may be no board yet just after Play is
         // clicked.
         if (!s->Settled(game && testing::BoardIdle(*game))) return false;
         engine::GameObject& play = Find("PlayScreen");
         Keep(sight, "board", {BalanceProbe("the coins", play, false), BalanceProbe("the gems", play, true)});
         // The win is forced by an event, so the tour reaches the win popup without solving the
         // level.
         SubjectController::OnNext(GameActionEvent::ForceGameWin);
         return true;
       }},
      {"the win popup",
       [&sight, s](MousePlayer&) {
         auto* win = Popups().Resolve<PopupWin>();
         // The gold's coin swells as coins arrive: probed once its swell is over, at its own size.
         auto swellOver = [win] {
           // The gold may not show yet on an early try, so its pointer is tested before its scale
           // is read.
           engine::GameObject* gold = Shown(*win->gameObject(), "Gold");
           return gold && gold->transform()->localScale() == engine::Vector3::one();
         };
         // The conditions are checked in this order: the popup shows, its counter has reached the
         // player's gold, and the coin is back at scale one. A picture taken sooner could catch
         // the coin enlarged and move the probed point.
         if (!s->Settled(Showing<PopupWin>() && win->coinText->displayValue == Player().gold.Value() && swellOver()))
           return false;
         engine::GameObject& popup = *win->gameObject();
         Keep(sight, "win",
              {IconProbe("the gold's coin", *Shown(*Shown(popup, "Gold"), "Icon"), Icon::Coin),
               IconProbe("the earned line's coin", *Shown(*Shown(popup, "EarnedLine"), "Icon"), Icon::Coin)});
         return true;
       }},
  };
}

/// The level the steps play: the shipped list's eleventh, with a move limit, at which the day event runs.
constexpr int kEventLevel = 10;

/// The faces of the offer of more moves: its video button and the give-up button below it on the panel.
std::vector<Probe> MoreMovesProbes(engine::GameObject& offer) {
  engine::GameObject& watch =
      *Shown(*offer.GetComponentInChildren<StandaloneAdsButtonView>()->gameObject(), "ButtonFace");
  engine::GameObject& giveUp = *Shown(*Shown(offer, "GiveUpButton"), "Face");
  // The last probe lies outside the video button on purpose: -0.15 is 15% of the button's height
  // beyond its edge. Finding the panel's colour there shows that the two buttons do not touch.
  return {{"the video button", PixelOf(watch, {0.02f, 0.5f}), Rgb::Of(Mobrix::SceneLook::kPlayFace)},
          {"the give-up button", PixelOf(giveUp, {0.02f, 0.5f}), Rgb::Of(Mobrix::SceneLook::kPlayFace)},
          {"the panel between them", PixelOf(watch, {0.5f, -0.15f}), Rgb::Of(Mobrix::SceneLook::kPopupPanel)}};
}

// Builds the second tour: it loses a level on its last move, returns home and opens the day event
// from there. It sets the clock and the level itself, so it does not depend on the first tour.
std::vector<testing::StepPlayer::Step> EventTour(ScreensSight& sight) {
  auto s = std::make_shared<Pace>();
  constexpr int kMoves = static_cast<int>(Mobrix::GameSaveKey::Moves);
  return {
      {"Play, at a later level in January",
       [s](MousePlayer& mouse) {
         if (!s->home.Clear(mouse)) return false;
         // The settings' January event runs from level 11 on.
         engine::Clock::SetNow(engine::DateTime(2026, 1, 10, 12, 0, 0));
         // Levels count from zero here, so 10 is level 11. Both the date and the level are set
         // before Play is clicked, and the next step checks that the board opened at this level.
         Player().currentLevel.SetValue(kEventLevel);
         return testing::ClickFace(mouse, Find("PlayButton"), "Face");
       }},
      {"the last move",
       [s](MousePlayer& mouse) {
         Mobrix::GameController* game = testing::Game();
         if (!s->Settled(game && game->Level() == kEventLevel && testing::BoardIdle(*game))) return false;
         // The save is set to a single remaining move, so one vehicle driven out uses up the limit
         // and brings the offer. The display is refreshed next, because the save was changed
         // directly.
         game->CurrentGameSave->Set(kMoves, 1);
         game->UpdateGameSaveDisplay();
         return testing::DragAVehicleOut(mouse, *game);
       }},
      {"the offer of more moves",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupContinue>())) return false;
         engine::GameObject& offer = *Popups().Resolve<PopupContinue>()->gameObject();
         Keep(sight, "more-moves", MoreMovesProbes(offer));
         // Giving up turns the offer down, which leads to the game over popup and from there to
         // the home screen.
         return testing::ClickFace(mouse, *Shown(offer, "GiveUpButton"), "Face");
       }},
      {"the game over",
       [s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupGameOver>())) return false;
         return testing::ClickFace(mouse, *Shown(*Popups().Resolve<PopupGameOver>()->gameObject(), "HomeButton"),
                                   "Face");
       }},
      {"the event button's countdown",
       [&sight, s](MousePlayer& mouse) {
         engine::GameObject* button = engine::GameObject::Find("EventButton");
         // The button may be missing or inactive on the home screen for a while, so both are
         // tested before its countdown is read.
         if (!s->home.Clear(mouse) || !button || !button->activeInHierarchy()) return false;
         CountDownView* countDown = button->GetComponent<EventDayManager>()->countDownView.Get();
         // Reading the text before the countdown ticks could record a placeholder, and the later
         // comparison would then prove nothing.
         if (!s->Settled(countDown->IsTicking())) return false;
         const testing::Picture picture =
             Keep(sight, "home-event",
                  {{"the event button's face", PixelOf(*Shown(*button, "ButtonFace"), {0.03f, 0.5f}),
                    Rgb::Of(Mobrix::SceneLook::kSecondFace)}});
         // The ink is counted in the picture just kept. Reading the text alone would not show that
         // it is drawn on the button.
         sight.buttonCountDownInk = picture.width() > 0 ? InkOf(picture, *countDown->txt) : 0;
         sight.buttonCountDown.push_back(countDown->txt->text());
         return true;
       }},
      {"the event button's countdown a moment later",
       [&sight, s](MousePlayer&) {
         if (!s->wait.Passed(90)) return false;
         // The wait is shared with the popup's countdown step below. Without the reset that step
         // could find its 90 already passed and read the same text twice.
         s->wait.Reset();
         sight.buttonCountDown.push_back(
             Find("EventButton").GetComponent<EventDayManager>()->countDownView->txt->text());
         return true;
       }},
      {"the event button",
       [s](MousePlayer& mouse) {
         engine::GameObject* button = engine::GameObject::Find("EventButton");
         return s->home.Clear(mouse) && button && button->activeInHierarchy() && testing::ClickFace(mouse, *button);
       }},
      {"the day event",
       [&sight, s](MousePlayer&) {
         if (!s->Settled(Showing<PopupEvent>())) return false;
         engine::GameObject& popup = *Popups().Resolve<PopupEvent>()->gameObject();
         auto* track = popup.GetComponentInChildren<GenericPopupEventDependency>(true);
         std::vector<Probe> probes;
         // Prize labels start at one: index 0 is reported as "prize 1".
         for (RewardViewExtended* prize : track->RewardViews())
           probes.push_back(RewardProbe("prize " + std::to_string(prize->Index() + 1), *prize));
         // Checked before the next prize is added, since that probe would keep the list from being
         // empty and hide a track without prizes.
         if (probes.empty()) sight.wrong.push_back("the event shows no prize");
         probes.push_back(RewardProbe("the next prize", *track->currentReward));
         Keep(sight, "event", probes);
         sight.countDown.push_back(track->countDownView->txt->text());
         return true;
       }},
      {"its countdown a moment later",
       [&sight, s](MousePlayer&) {
         if (!s->wait.Passed(90)) return false;
         // The popup is still open from the step before, so its text is read again without waiting
         // for it to show.
         sight.countDown.push_back(Popups()
                                       .Resolve<PopupEvent>()
                                       ->GetComponentInChildren<GenericPopupEventDependency>(true)
                                       ->countDownView->txt->text());
         return true;
       }},
  };
}

using ScreensWindow = testing::WindowTest;

TEST_F(ScreensWindow, EachScreenShowsItsBalancePricesAndAmountsWithTheirIcons) {
  ScreensSight sight;
  ASSERT_EQ(PlaySteps(9000, Tour(sight), sight.reached), 0) << _messages.str();
  // On a stalled tour this prints the step it stopped at. The checks below would mean little then,
  // so the test ends here.
  ASSERT_EQ(sight.reached, "done") << _messages.str();
  EXPECT_EQ(sight.pictures, (std::vector<std::string>{"checkin", "home", "quests", "shop", "reward", "refusal", "video",
                                                      "board", "win"}));
  EXPECT_NE(sight.refusal.find("enough"), std::string::npos) << sight.refusal;
  // Mismatches are reported one by one without stopping, so a single run lists the wrong colours
  // of all the screens.
  for (const std::string& line : sight.wrong) ADD_FAILURE() << line;
}

TEST_F(ScreensWindow, TheLastMoveOffersMoreMovesAndTheDayEventShowsItsPrizesWithTheirIconsAndCountsDown) {
  ScreensSight sight;
  ASSERT_EQ(PlaySteps(9000, EventTour(sight), sight.reached), 0) << _messages.str();
  ASSERT_EQ(sight.reached, "done") << _messages.str();
  EXPECT_EQ(sight.pictures, (std::vector<std::string>{"more-moves", "home-event", "event"}));
  // Both readings must exist before they are indexed below.
  ASSERT_EQ(sight.buttonCountDown.size(), 2u);
  // rfind with position 0 tests for a prefix. From noon on 10 January to the end of the month is
  // 21 days and 12 hours, hence "21d ".
  EXPECT_EQ(sight.buttonCountDown[0].rfind("21d ", 0), 0u) << sight.buttonCountDown[0];
  EXPECT_NE(sight.buttonCountDown[0], sight.buttonCountDown[1]) << "the event button's countdown ticks";
  // More than 20 of the 720 samples must show the text's colour, so a few stray pixels do not pass
  // for a drawn countdown.
  EXPECT_GT(sight.buttonCountDownInk, 20) << "the event button's countdown is drawn on its face";
  ASSERT_EQ(sight.countDown.size(), 2u);
  EXPECT_EQ(sight.countDown[0].rfind("Ends in 21d ", 0), 0u) << sight.countDown[0] << ": the event ends with January";
  EXPECT_NE(sight.countDown[0], sight.countDown[1]) << "the open popup's countdown ticks";
  for (const std::string& line : sight.wrong) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tovan::host
