// WindowPlayer: what the window tests share to play the game as a player does: where a widget lies in the window's
// pixels and what colour is seen there, SDL mouse clicks and drags sent one event every other frame, the popups the
// home screen shows by itself at start (the daily check-in) closed with their close button first, a vehicle dragged
// off the board, and the window's picture saved while the game runs.
#pragma once

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/Screenshot.h"
#include "app/host/WalkerWatch.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/core/RootView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector2Int.h"
#include "tests/app/host/Picture.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host::testing {

/// The window pixel (column from the left, row from the top) at `at` of an overlay widget's rectangle (fractions
/// of its width and height from its bottom left); an overlay canvas lies on the screen's pixels.
inline engine::Vector2Int PixelOf(const engine::GameObject& widget, engine::Vector2 at = {0.5f, 0.5f}) {
  const std::array<engine::Vector3, 4> corners = engine::ui::RectTransform::Of(&widget)->GetWorldCorners();
  const float x = corners[0].x + (corners[2].x - corners[0].x) * at.x;
  const float y = corners[0].y + (corners[2].y - corners[0].y) * at.y;
  return {static_cast<int>(x), engine::Screen::height() - 1 - static_cast<int>(y)};
}

/// An engine screen point (from the bottom left) as a window pixel.
inline engine::Vector2Int PixelOf(engine::Vector2 screen) {
  return {static_cast<int>(screen.x), engine::Screen::height() - 1 - static_cast<int>(screen.y)};
}

/// `root` or the first of its descendants named `name` that is active in the hierarchy.
inline engine::GameObject* Shown(engine::GameObject& root, const std::string& name) {
  if (!root.activeInHierarchy()) return nullptr;
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (engine::GameObject* found = Shown(*child, name)) return found;
  return nullptr;
}

/// A colour the test expects at a widget's place, and what the picture shows there.
struct Probe {
  std::string what;
  engine::Vector2Int pixel;
  Rgb expected;
};

/// The probes whose pixel is not near the expected colour, each as "what at (x, y): expected E, seen S".
inline std::vector<std::string> Mismatches(const Picture& picture, const std::vector<Probe>& probes) {
  std::vector<std::string> wrong;
  for (const Probe& probe : probes) {
    const bool inside =
        probe.pixel.x >= 0 && probe.pixel.y >= 0 && probe.pixel.x < picture.width() && probe.pixel.y < picture.height();
    const Rgb seen = inside ? picture.At(probe.pixel.x, probe.pixel.y) : Rgb{-1, -1, -1};
    if (seen.Near(probe.expected)) continue;
    std::ostringstream line;
    line << probe.what << " at (" << probe.pixel.x << ", " << probe.pixel.y << "): expected " << probe.expected
         << ", seen " << seen;
    wrong.push_back(line.str());
  }
  return wrong;
}

/// The picture the window shows now (the frame presented last, which the renderer still holds), saved at `path`
/// (a BMP, or a PNG by its extension) and read back; empty when it cannot be saved.
inline Picture SaveWindowPicture(const std::string& path, const std::string& bmpCopy) {
  // The host's window is the first SDL makes once its video starts.
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
  if (!renderer || !SaveScreenshot(renderer, path).empty()) return {};
  if (bmpCopy == path) return Picture::LoadBmp(path);
  return SaveScreenshot(renderer, bmpCopy).empty() ? Picture::LoadBmp(bmpCopy) : Picture{};
}

/// SDL mouse events for the window, sent one every other frame: the host reads each in the frame after it was
/// pushed, so a press and its release land in different frames.
class MousePlayer {
 public:
  /// Frames from a Drag until the game meets its first move, past the threshold: the press and that move go out on
  /// every second frame, and the host reads them at the next frame's start.
  static constexpr int kFramesToDragMove = 5;

  void Click(engine::Vector2Int at) {
    _queue.push_back({SDL_MOUSEBUTTONDOWN, at});
    _queue.push_back({SDL_MOUSEBUTTONUP, at});
  }
  /// A press at `from`, a move past the drag threshold, then half way and all the way to `to`, and the release.
  void Drag(engine::Vector2Int from, engine::Vector2Int to) {
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    const float share = std::min(1.0f, kThresholdPixels / std::max(1.0f, std::sqrt(dx * dx + dy * dy)));
    _queue.push_back({SDL_MOUSEBUTTONDOWN, from});
    _queue.push_back({SDL_MOUSEMOTION, {from.x + static_cast<int>(dx * share), from.y + static_cast<int>(dy * share)}});
    _queue.push_back({SDL_MOUSEMOTION, {(from.x + to.x) / 2, (from.y + to.y) / 2}});
    _queue.push_back({SDL_MOUSEMOTION, to});
    _queue.push_back({SDL_MOUSEBUTTONUP, to});
  }
  /// Call once a frame: sends the next event when it is its turn; true while events wait.
  bool Busy() {
    if (_next >= _queue.size()) return false;
    if (++_frames % 2 == 0) Push(_queue[_next++]);
    return true;
  }

 private:
  static constexpr float kThresholdPixels = 30.0f;

  struct Event {
    Uint32 type;
    engine::Vector2Int at;
  };
  static void Push(const Event& mouse) {
    SDL_Event event{};
    if (mouse.type == SDL_MOUSEMOTION) {
      event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, mouse.at.x, mouse.at.y, 0, 0};
    } else {
      const Uint8 state = mouse.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button = SDL_MouseButtonEvent{mouse.type, 0, 0, 0, SDL_BUTTON_LEFT, state, 1, 0, mouse.at.x, mouse.at.y};
    }
    SDL_PushEvent(&event);
  }

  std::vector<Event> _queue;
  std::size_t _next = 0;
  int _frames = 0;
};

inline ScreenRoot* Screens() {
  RootView* root = RootView::rootView();
  return root ? root->screenRoot.Get() : nullptr;
}

inline Mobrix::GameController* Game() {
  RootView* root = RootView::rootView();
  return root ? dynamic_cast<Mobrix::GameController*>(root->gameController.Get()) : nullptr;
}

inline PopupManager& Popups() { return *Screens()->popupManager; }

/// The popup on display, if any.
inline BasePopup* ShownPopup() {
  ScreenRoot* screens = Screens();
  return screens && screens->popupManager ? screens->popupManager->GetCurrentPopup() : nullptr;
}

/// True while the popup of type `P` is the one on display.
template <class P>
bool Showing() {
  return ShownPopup() == Popups().Resolve<P>();
}

/// Clicks the face of `button` (a descendant named `face`, "ButtonFace" for a plain button's) once it shows.
inline bool ClickFace(MousePlayer& mouse, engine::GameObject& button, const std::string& face = "ButtonFace") {
  engine::GameObject* shown = Shown(button, face);
  if (!shown) return false;
  mouse.Click(PixelOf(*shown));
  return true;
}

/// The home screen as a player finds it at start: what it shows by itself (the day's check-in) is closed with a
/// click on the popup's close button once it has come up. Call every frame before the test's own moves on the home
/// screen; true once the home screen is up, clear of popups, and has offered what it offers.
class HomeClearer {
 public:
  bool Clear(MousePlayer& mouse) {
    ScreenRoot* screens = Screens();
    if (!screens || !screens->CurrentScreen() || screens->CurrentScreen() != screens->startScreen.Get()) {
      _settled = 0;
      return false;
    }
    BasePopup* popup = ShownPopup();
    // A player looks for a moment before pressing anything.
    if (++_settled < kSettleFrames) return false;
    if (popup) {
      // Once per popup: a closing popup is still the current one for a few frames.
      if (popup != _closing.Get() && popup->close && ClickFace(mouse, *popup->close->gameObject())) {
        _closing = popup;
        ++closed;
      }
      _settled = 0;
      return false;
    }
    _closing = nullptr;
    return !OfferPending(*screens) && OnlyHomeShows(*screens);
  }

  /// Popups closed so far.
  int closed = 0;

 private:
  static constexpr int kSettleFrames = 12;

  /// Nothing else on display: the screen or popups before it may still be on their way out.
  static bool OnlyHomeShows(ScreenRoot& screens) {
    for (const engine::Ref<BaseScreen>& screen : screens.screens)
      if (screen && screen.Get() != screens.startScreen.Get() && screen->gameObject()->activeInHierarchy())
        return false;
    return screens.popupManager->gameObject()->GetComponentsInChildren<BasePopup>(false).empty();
  }

  /// The home screen's own popups that would still show by themselves.
  static bool OfferPending(ScreenRoot& screens) {
    for (const InScreenPopupEnum key : screens.startScreen->checkShowPopups) {
      BasePopup* popup = screens.popupManager->GetPopup(key);
      if (popup && popup->IsReadyToShow()) return true;
    }
    return false;
  }

  int _settled = 0;
  engine::Ref<BasePopup> _closing;
};

/// The board takes a drag: in play, nothing moving.
inline bool BoardIdle(Mobrix::GameController& game) {
  if (game.GameState() != Mobrix::GameState::Playing || game.BoardBusy.Value() || !game.ValidInput() ||
      game.ActiveVehicleViews().empty())
    return false;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : game.ActiveVehicleViews())
    if (vehicle && vehicle->Busy) return false;
  return true;
}

/// Drags the first vehicle that has a way out along it with the mouse, a unit's length through the game camera, or
/// with `walkers` the first whose way out keeps clear of them; false when the board is not idle or no vehicle can go.
inline bool DragAVehicleOut(MousePlayer& mouse, Mobrix::GameController& game, const WalkerWatch* walkers = nullptr) {
  engine::Camera* camera = game.cam.Get();
  if (!camera || !BoardIdle(game)) return false;
  const float dragSeconds = MousePlayer::kFramesToDragMove * engine::Time::deltaTime();
  const std::optional<IntInt> wayOut = walkers ? walkers->WayOut(game, dragSeconds) : game.FindWayOut();
  if (!wayOut) return false;
  const Mobrix::VehicleView* vehicle = game.ActiveVehicleViews().at(static_cast<std::size_t>(wayOut->value)).Get();
  const engine::Vector3 along =
      Mobrix::VehicleView::GetVector(Mobrix::BoardGeometry::FromBaseDirection(wayOut->value2));
  const engine::PointerDrag drag = engine::PointerDrag::Through(*camera, vehicle->transform()->position(), along);
  mouse.Drag(PixelOf(drag.from), PixelOf(drag.to));
  return true;
}

/// A player that takes its steps in turn, after every frame's updates: a step is asked each frame (while no mouse
/// event waits) until it answers that it is done; the run ends after the last. `reached` names the step under way,
/// "done" at the end.
class StepPlayer : public engine::Behaviour {
 public:
  TOVAN_TYPE(StepPlayer, engine::Behaviour)

  struct Step {
    std::string name;
    std::function<bool(MousePlayer&)> done;
  };
  std::vector<Step> steps;
  std::string* reached = nullptr;

 protected:
  void LateUpdate() override {
    if (_mouse.Busy() || _next >= steps.size()) return;
    if (reached) *reached = steps[_next].name;
    if (!steps[_next].done(_mouse)) return;
    if (++_next < steps.size()) return;
    if (reached) *reached = "done";
    engine::Application::Quit();
  }

 private:
  MousePlayer _mouse;
  std::size_t _next = 0;
};

/// Counts a step's frames: true once `frames` have passed since the first call after a Reset.
class FrameWait {
 public:
  bool Passed(int frames) { return ++_frames >= frames; }
  void Reset() { _frames = 0; }

 private:
  int _frames = 0;
};

/// What a game's steps share: the home screen's clearer and the wait for a view to settle.
struct Pace {
  HomeClearer home;
  FrameWait wait;

  /// True once `ready` has held for 20 frames in a row, so that the frame presented last (which a picture shows)
  /// shows it settled.
  bool Settled(bool ready) {
    if (!ready) {
      wait.Reset();
      return false;
    }
    if (!wait.Passed(20)) return false;
    wait.Reset();
    return true;
  }
};

}  // namespace tovan::host::testing
