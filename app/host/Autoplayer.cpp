// Autoplayer: one look at the game per frame, and at most one input.
#include "app/host/Autoplayer.h"

#include <cstdio>
#include <string>

#include "binding/buttons/BuiltInButton.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/GameController.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host {
namespace {

/// World units a drag moves the finger: twice the default move threshold, well past it.
constexpr float kDragLength = 1.0f;

/// Presses the active button for `function` under `object`; false when there is none.
bool Press(const engine::GameObject& object, BuiltInFunction function) {
  for (BuiltInButton* button : object.GetComponentsInChildren<BuiltInButton>()) {
    if (button->GetBuiltInFunction() != function) continue;
    button->TriggerOnClick();
    return true;
  }
  return false;
}

/// Out of time or moves, crashed, or over.
bool Lost(const Mobrix::GameController& controller) {
  using State = BaseGameController::BaseGameState;
  constexpr int kLostFlags = static_cast<int>(Mobrix::GameState::TimeUp) | static_cast<int>(Mobrix::GameState::MoveUp) |
                             static_cast<int>(Mobrix::GameState::Lose);
  return controller.baseGameState == State::GameOver || controller.baseGameState == State::BoardLose ||
         (static_cast<int>(controller.GameState()) & kLostFlags) != 0;
}

}  // namespace

Autoplayer::Autoplayer(std::optional<LevelRange> levels, bool careful) : _levels(levels), _careful(careful) {}

bool Autoplayer::Finished() const {
  return _levels && static_cast<int>(_results.size()) >= _levels->last - _levels->first + 1;
}

bool Autoplayer::AllWon() const {
  if (!Finished()) return false;
  for (const LevelResult& result : _results)
    if (!result.won) return false;
  return true;
}

void Autoplayer::AfterFrame(float frameSeconds) {
  RootView* root = RootView::rootView();
  auto* controller = root ? dynamic_cast<Mobrix::GameController*>(root->gameController.Get()) : nullptr;
  if (!controller) {
    ++_framesWithoutGame;
    return;
  }
  _framesWithoutGame = 0;
  const auto* levels = controller->BaseLevelDatabase();
  _noLevels = !levels || levels->levels.empty();
  if (_playing) _playing->seconds += frameSeconds;
  if (_careful) _walkers.Observe(*controller, frameSeconds);
  if (Finished() || _noLevels) return;
  Play(*root, *controller);
  WatchStart(*controller, frameSeconds);
}

void Autoplayer::WatchStart(Mobrix::GameController& controller, float frameSeconds) {
  if (!_levels || !_started || _playing || Finished()) {
    _waitingForStart = 0.0f;
    return;
  }
  _waitingForStart += frameSeconds;
  if (_waitingForStart <= kSecondsToStartLevel) return;
  const int level = _results.empty() ? _levels->first : _results.back().level + 1;
  engine::Debug::LogError("tovan : autoplay: level " + std::to_string(level) + " did not start; it counts as lost");
  _results.push_back(LevelResult{level, false, 0, 0, _waitingForStart});
  _waitingForStart = 0.0f;
  _pressed = false;
  if (!Finished()) controller.StartLevel(level);
}

void Autoplayer::Play(RootView& root, Mobrix::GameController& controller) {
  if (ContinueDrag()) return;
  ScreenRoot* screens = root.screenRoot.Get();
  if (!screens) return;
  BasePopup* popup = screens->popupManager ? screens->popupManager->GetCurrentPopup() : nullptr;
  if (!popup) {
    _pressed = false;
  } else if (!_pressed) {
    // The win popup leads on through its next-level button; a popup over a lost board ends the level as lost.
    if (dynamic_cast<PopupWin*>(popup)) {
      EndLevel(true);
      if (!Finished()) _pressed = Press(*popup->gameObject(), BuiltInFunction::NextGame);
    } else if (Lost(controller) && EndLevel(false) && !Finished()) {
      AfterLoss(controller);
      _pressed = true;
    } else if (!_started && popup->close) {
      // What the home screen offers before the first level (the daily check-in) is closed unanswered.
      _pressed = popup->close->Click();
    }
    return;
  }
  if (!_started) {
    if (screens->CurrentScreen() && screens->CurrentScreen() == screens->startScreen.Get())
      StartFromHome(root, controller);
    return;
  }
  // In play once its board stands: a start that failed while building the board leaves the state Playing over an
  // empty board, and the start watch must still count that level as not started.
  if (!_playing && controller.GameState() == Mobrix::GameState::Playing && !controller.ActiveVehicleViews().empty())
    _playing = LevelResult{controller.Level() + 1, false, 0, 0, 0.0f};
  if (_playing && BoardIdle(controller)) BeginDrag(controller);
}

void Autoplayer::StartFromHome(RootView& root, Mobrix::GameController& controller) {
  _started = true;
  if (_levels && controller.Level() != _levels->first - 1) {
    controller.StartLevel(_levels->first - 1);
    return;
  }
  if (BaseScreen* home = root.screenRoot->startScreen.Get()) Press(*home->gameObject(), BuiltInFunction::Play);
}

bool Autoplayer::EndLevel(bool won) {
  if (!_playing) return false;
  LevelResult result = *_playing;
  result.won = won;
  if (won) result.stars = BaseFrameworkView::PlayerData().levelProgress[result.level - 1];
  _results.push_back(result);
  _playing.reset();
  return true;
}

void Autoplayer::AfterLoss(Mobrix::GameController& controller) {
  const int lost = _results.back().level - 1;
  controller.StartLevel(_levels ? lost + 1 : lost);
}

bool Autoplayer::BoardIdle(Mobrix::GameController& controller) const {
  if (controller.GameState() != Mobrix::GameState::Playing || controller.BoardBusy.Value() || !controller.ValidInput())
    return false;
  for (const engine::Ref<Mobrix::VehicleView>& vehicle : controller.ActiveVehicleViews())
    if (vehicle && vehicle->Busy) return false;
  return true;
}

std::optional<IntInt> Autoplayer::WayOut(Mobrix::GameController& controller) const {
  if (!_careful) return controller.FindWayOut();
  // The hint's order (vehicles in turn, Top, Right, Bottom, Left on each one's axis), skipping every way out the
  // walker is about to cross: the careful player waits for her when there is no other.
  const std::vector<engine::Ref<Mobrix::VehicleView>>& vehicles = controller.ActiveVehicleViews();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    Mobrix::VehicleView* vehicle = vehicles[i].Get();
    for (int direction = 0; vehicle && direction < 4; ++direction) {
      if (direction % 2 != vehicle->descriptor.direction % 2 ||
          !vehicle->CheckDepartable(Mobrix::BoardGeometry::FromBaseDirection(direction)) ||
          !_walkers.Clear(controller, *vehicle, direction))
        continue;
      return IntInt(static_cast<int>(i), direction);
    }
  }
  return std::nullopt;
}

void Autoplayer::BeginDrag(Mobrix::GameController& controller) {
  const std::optional<IntInt> wayOut = WayOut(controller);
  engine::Camera* camera = controller.cam.Get();
  if (!wayOut || !camera) return;
  Mobrix::VehicleView* vehicle = controller.ActiveVehicleViews().at(static_cast<std::size_t>(wayOut->value)).Get();
  const engine::Vector3 drag =
      Mobrix::VehicleView::GetVector(Mobrix::BoardGeometry::FromBaseDirection(wayOut->value2)) * kDragLength;
  const engine::PointerDrag pixels = engine::PointerDrag::Through(*camera, vehicle->transform()->position(), drag);
  _dragFrom = pixels.from;
  _dragTo = pixels.to;
  _dragged = engine::Ref<Mobrix::VehicleView>(vehicle);
  engine::Input::Down(_dragFrom);
  _dragStep = 1;
}

bool Autoplayer::ContinueDrag() {
  switch (_dragStep) {
    case 1:
      engine::Input::Move(_dragTo);
      _dragStep = 2;
      return true;
    case 2:
      engine::Input::Up();
      _dragStep = 3;
      return true;
    case 3:
      // The drag counts as a move once the vehicle is on its way.
      if (_playing && _dragged && _dragged->Busy) ++_playing->moves;
      _dragged = nullptr;
      _dragStep = 0;
      return false;
    default:
      return false;
  }
}

void Autoplayer::PrintResult(std::ostream& out, const LevelResult& result) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(result.seconds));
  out << "level " << result.level << ": " << (result.won ? "won" : "lost") << ", " << result.stars << " stars, "
      << result.moves << " moves, " << seconds << " s\n";
}

void Autoplayer::PrintSummary(std::ostream& out) const {
  int won = 0;
  for (const LevelResult& result : _results) won += result.won ? 1 : 0;
  out << "levels";
  if (_levels) out << " " << _levels->first << "-" << _levels->last;
  out << ": " << won << " won, " << static_cast<int>(_results.size()) - won << " lost";
  if (_levels && !Finished())
    out << ", " << _levels->last - _levels->first + 1 - static_cast<int>(_results.size()) << " not played";
  out << "\n";
}

}  // namespace tovan::host
