// The board in the desktop window as a player meets it: a vehicle reversing off the board joining the road without
// leaving it; and on a laptop's display, on a later level with the ad banner up, the board and its road drawn above
// the banner, after a time-out the offer of more time with its video button, which continues the level, and the
// game-over popup saying what ended the level.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/AdsRenderer.h"
#include "app/host/RoadPainter.h"
#include "app/scene/LookParts.h"
#include "app/scene/SceneLook.h"
#include "common/grid/PointExtension.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsManager.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "tests/app/host/XServer.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"

namespace tovan::host {
namespace {

using engine::Vector3;
using testing::MousePlayer;
using testing::Pace;
using testing::PixelOf;
using testing::Probe;
using testing::Rgb;
using testing::Showing;
using testing::Shown;

struct BoardSight {
  std::vector<std::string> wrong;
  float bannerPixels = 0.0f;
  /// The road's lowest edge (its kerb), in pixels from the window's bottom.
  float roadBottomPixels = 0.0f;
  /// The vehicle reversing out: how far past its road's middle line it went at most, and where it joined the road.
  engine::Ref<Mobrix::VehicleView> reversing;
  Vector3 outward;
  float roadLine = 0.0f;
  float farthestOut = -100.0f;
  float outWhenJoining = -100.0f;
  bool upwards = false;
  int framesOnTheRoad = 0;
  int secondsAfterContinue = -1;
  std::string lossShown;
};

/// Saves the window's picture in the build folder's pictures and checks `probes` on it.
void KeepPicture(BoardSight& sight, const std::string& name, const std::vector<Probe>& probes) {
  const std::string png = testing::KeptPicturePath(name);
  const testing::Picture picture = testing::SaveWindowPicture(png, png + ".bmp");
  if (picture.width() == 0) {
    sight.wrong.push_back("no picture of the " + name);
    return;
  }
  for (std::string& line : testing::Mismatches(picture, probes)) sight.wrong.push_back(name + ": " + line);
}

Rgb Of(engine::Color color) { return Rgb::Of(color); }

/// The window pixel of a point on the ground, through the game's camera.
engine::Vector2Int GroundPixel(const engine::Camera& camera, Vector3 at) {
  const Vector3 screen = camera.WorldToScreenPoint(at);
  return PixelOf(engine::Vector2(screen.x, screen.y));
}

/// Where the road's middle line runs on the side `outward` points to: [top z, right x, bottom z, left x].
float RoadLine(const std::array<float, 4>& bounds, Vector3 outward) {
  if (outward.z > 0.5f) return bounds[0];
  if (outward.x > 0.5f) return bounds[1];
  if (outward.z < -0.5f) return -bounds[2];
  return -bounds[3];
}

PointDirection Back(const Mobrix::VehicleView& vehicle) { return PointExtension::Reverse(vehicle.PointDirection()); }

/// A vehicle free to reverse off the board upwards; else, while another vehicle can leave, none (that one goes
/// first, with `mouse`); else one free to reverse any other way.
Mobrix::VehicleView* ToReverse(Mobrix::GameController& game, MousePlayer& mouse) {
  Mobrix::VehicleView* otherWay = nullptr;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : game.ActiveVehicleViews()) {
    if (!vehicle || vehicle->Busy || !vehicle->CheckDepartable(Back(*vehicle))) continue;
    if (Back(*vehicle) == PointDirection::Top) return vehicle.Get();
    otherWay = vehicle.Get();
  }
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : game.ActiveVehicleViews()) {
    // A vehicle that would reverse upwards stays for the test.
    if (!vehicle || vehicle->Busy || Back(*vehicle) == PointDirection::Top) continue;
    for (const PointDirection way : {vehicle->PointDirection(), Back(*vehicle)}) {
      if (!vehicle->CheckDepartable(way)) continue;
      const engine::PointerDrag drag = engine::PointerDrag::Through(*game.cam.Get(), vehicle->transform()->position(),
                                                                    Mobrix::VehicleView::GetVector(way));
      mouse.Drag(PixelOf(drag.from), PixelOf(drag.to));
      return nullptr;
    }
  }
  return otherWay;
}

std::vector<testing::StepPlayer::Step> BoardSteps(BoardSight& sight) {
  auto s = std::make_shared<Pace>();
  return {
      {"Play",
       [s](MousePlayer& mouse) {
         return s->home.Clear(mouse) && testing::ClickFace(mouse, *engine::GameObject::Find("PlayButton"), "Face");
       }},
      {"a vehicle reversing off the board",
       [&sight](MousePlayer& mouse) {
         Mobrix::GameController* game = testing::Game();
         if (!game || !testing::BoardIdle(*game)) return false;
         Mobrix::VehicleView* vehicle = ToReverse(*game, mouse);
         if (!vehicle) return false;
         sight.reversing = engine::Ref<Mobrix::VehicleView>(vehicle);
         sight.outward = Mobrix::VehicleView::GetVector(Back(*vehicle));
         sight.upwards = Back(*vehicle) == PointDirection::Top;
         sight.roadLine = RoadLine(game->Bounds(), sight.outward);
         const engine::PointerDrag drag =
             engine::PointerDrag::Through(*game->cam.Get(), vehicle->transform()->position(), sight.outward);
         mouse.Drag(PixelOf(drag.from), PixelOf(drag.to));
         return true;
       }},
      {"the vehicle on the road",
       [&sight](MousePlayer&) {
         Mobrix::VehicleView* vehicle = sight.reversing.Get();
         Mobrix::GameController* game = testing::Game();
         if (!vehicle || !game || !vehicle->gameObject()->activeInHierarchy()) return true;
         const float out = Vector3::Dot(vehicle->transform()->position(), sight.outward) - sight.roadLine;
         sight.farthestOut = std::max(sight.farthestOut, out);
         const auto& active = game->ActiveVehicleViews();
         const bool joined =
             std::none_of(active.begin(), active.end(), [vehicle](const auto& v) { return v.Get() == vehicle; });
         // Scored as it joins the road: where its coins fly from.
         if (joined && sight.framesOnTheRoad++ == 0) sight.outWhenJoining = out;
         // Once the coins it scored have flown off it.
         if (sight.framesOnTheRoad < 100) return false;
         const engine::Camera& camera = *game->cam.Get();
         KeepPicture(sight, "vehicle-on-the-road",
                     {{"the vehicle", GroundPixel(camera, vehicle->meshRenderer->bounds().center),
                       Of(vehicle->meshRenderer->sharedMaterial->color())}});
         return true;
       }},
  };
}

std::vector<testing::StepPlayer::Step> LossSteps(BoardSight& sight) {
  auto s = std::make_shared<Pace>();
  constexpr int kTimeRemain = static_cast<int>(Mobrix::GameSaveKey::TimeRemain);
  return {
      {"Play",
       [s](MousePlayer& mouse) {
         return s->home.Clear(mouse) && testing::ClickFace(mouse, *engine::GameObject::Find("PlayButton"), "Face");
       }},
      {"a level with a clock",
       [s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         if (!s->Settled(game && testing::BoardIdle(*game))) return false;
         // The shipped list's first level with a clock, counted from 0.
         game->StartLevel(7);
         return true;
       }},
      {"the board above the banner",
       [&sight, s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         const bool bannerUp = AdsManager::BannerHeight() > 0.0f && !sdk::MobileAds::VisibleBanners().empty();
         if (!s->Settled(game && testing::BoardIdle(*game) && game->CurrentLevel->time > 0 && bannerUp)) return false;
         const engine::Camera& camera = *game->cam.Get();
         const std::array<float, 4>& bounds = game->Bounds();
         const float middle = (bounds[1] + bounds[3]) / 2.0f;
         const float edge = RoadPainter::kRoadWidth / 2.0f + RoadPainter::kKerbWidth;
         sight.bannerPixels = AdsManager::BannerHeight();
         sight.roadBottomPixels = camera.WorldToScreenPoint(Vector3(middle, 0.0f, bounds[2] - edge)).y;
         KeepPicture(sight, "board-above-banner",
                     {{"the road's lower half", GroundPixel(camera, Vector3(middle, 0.0f, bounds[2] - 0.3f)),
                       Of(RoadPainter::kAsphaltColor)},
                      {"the banner", PixelOf(engine::Vector2(4.0f, 4.0f)), Of(AdsRenderer::kBannerColor)}});
         return true;
       }},
      {"its last second",
       [](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         game->CurrentGameSave->Set(kTimeRemain, 1);
         game->UpdateGameSaveDisplay();
         return true;
       }},
      {"the offer of more time",
       [&sight, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupContinue2>() && sdk::MobileAds::FullScreenInFront() == nullptr)) return false;
         engine::GameObject& offer = *testing::Popups().Resolve<PopupContinue2>()->gameObject();
         engine::GameObject* watch = offer.GetComponentInChildren<StandaloneAdsButtonView>()->gameObject();
         engine::GameObject* watchFace = Shown(*watch, "ButtonFace");
         engine::GameObject* giveUpButton = Shown(offer, "GiveUpButton");
         engine::GameObject* giveUp = giveUpButton ? Shown(*giveUpButton, "Face") : nullptr;
         if (!watchFace || !giveUp) {
           sight.wrong.push_back("the offer has no face for its video or for giving up");
           return true;
         }
         KeepPicture(
             sight, "more-time-offer",
             {{"the video button", PixelOf(*watchFace, {0.1f, 0.5f}), Of(Mobrix::SceneLook::kPlayFace)},
              {"the give-up button", PixelOf(*giveUp, {0.1f, 0.5f}), Of(Mobrix::SceneLook::kPlayFace)},
              {"the panel between them", PixelOf(*watchFace, {0.5f, -0.15f}), Of(Mobrix::SceneLook::kPopupPanel)}});
         mouse.Click(PixelOf(*watchFace));
         return true;
       }},
      {"the level continued",
       [&sight, s](MousePlayer&) {
         Mobrix::GameController* game = testing::Game();
         const bool going = game && game->GameState() == Mobrix::GameState::Playing && !testing::ShownPopup() &&
                            game->CurrentGameSave && game->CurrentGameSave->Get(kTimeRemain) > 100;
         if (!s->Settled(going)) return false;
         sight.secondsAfterContinue = game->CurrentGameSave->Get(kTimeRemain);
         game->OnCrash();
         return true;
       }},
      {"the game over",
       [&sight, s](MousePlayer&) {
         if (!s->Settled(Showing<PopupGameOver>())) return false;
         engine::GameObject& popup = *testing::Popups().Resolve<PopupGameOver>()->gameObject();
         engine::GameObject* reason = Shown(popup, "Reason");
         if (!reason) {
           sight.wrong.push_back("the game-over popup has no reason");
           return true;
         }
         sight.lossShown = reason->GetComponent<engine::ui::Text>()->text();
         const std::string png = testing::KeptPicturePath("game-over");
         const testing::Picture picture = testing::SaveWindowPicture(png, png + ".bmp");
         // The reason is drawn: its letters' colour lies inside its line.
         const engine::Vector2Int low = PixelOf(*reason, {0.0f, 0.0f});
         const engine::Vector2Int high = PixelOf(*reason, {1.0f, 1.0f});
         int lettering = 0;
         for (int row = std::max(high.y, 0); row <= std::min(low.y, picture.height() - 1); ++row)
           for (int column = std::max(low.x, 0); column <= std::min(high.x, picture.width() - 1); ++column)
             lettering += picture.At(column, row).Near(Of(Mobrix::SceneLook::kLabel), 8) ? 1 : 0;
         if (lettering < 50) sight.wrong.push_back("the reason's letters are not drawn");
         return true;
       }},
  };
}

using BoardWindow = testing::WindowTest;

TEST_F(BoardWindow, AVehicleReversingOffTheBoardJoinsTheRoadWithoutLeavingIt) {
  BoardSight sight;
  std::string reached;
  ASSERT_EQ(PlaySteps(6000, BoardSteps(sight), reached), 0) << _messages.str();
  ASSERT_EQ(reached, "done") << _messages.str();

  // The asphalt reaches half its width either side of the road's middle line.
  const float onTheRoad = RoadPainter::kRoadWidth / 2.0f;
  EXPECT_TRUE(sight.upwards) << "the first level's vehicle facing down reverses upwards";
  EXPECT_GT(sight.farthestOut, -1.0f) << "the vehicle was followed";
  EXPECT_LE(sight.farthestOut, onTheRoad) << "it never drives past the road";
  EXPECT_LE(sight.outWhenJoining, onTheRoad) << "it scores on the road";
  EXPECT_GE(sight.outWhenJoining, -onTheRoad);
  EXPECT_TRUE(sight.wrong.empty()) << ::testing::PrintToString(sight.wrong);
}

/// The window on the small display of a laptop (1280x800): 405x720, where the banner takes a larger share.
class SmallDisplayWindow : public testing::WindowTest {
 protected:
  static void SetUpTestSuite() { _server = std::make_unique<testing::XServer>("1280x800"); }
};

TEST_F(SmallDisplayWindow, KeepsTheRoadAboveTheBannerOffersMoreTimeForAVideoAndSaysWhatEndedTheLevel) {
  BoardSight sight;
  std::string reached;
  ASSERT_EQ(PlaySteps(9000, LossSteps(sight), reached), 0) << _messages.str();
  EXPECT_GT(sight.bannerPixels, 0.0f);
  EXPECT_GE(sight.roadBottomPixels, sight.bannerPixels) << "the road's kerb lies above the banner";
  EXPECT_TRUE(sight.wrong.empty()) << ::testing::PrintToString(sight.wrong);
  ASSERT_EQ(reached, "done") << _messages.str();

  EXPECT_GT(sight.secondsAfterContinue, 100) << "the video bought more time";
  EXPECT_EQ(sight.lossShown, "Hit the walker");
}

}  // namespace
}  // namespace tovan::host
