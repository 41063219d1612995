// GameController's touch step: a press selects the nearest idle vehicle under the finger, a drag along the vehicle's
// axis past the threshold sends it and counts a move; on the first levels a hand points at a vehicle that can leave.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "common/extensions/RandomExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/render/Camera.h"
#include "platform/rx/FrameSources.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"

namespace Mobrix {

namespace {

// Drag compares each frame's pointer movement with this, so a finger held still costs no plane
// raycast.
constexpr float kMovedPixels = 0.01f;

/// Posts a once-per-installation event, guarded by the preference of its name.
void PostOnce(const char* name) {
  if (engine::PlayerPrefs::GetInt(name, 0) != 0) return;
  if (auto* analytics = tovan::Kernel::ResolveDirty<tovan::FireBaseController>()) analytics->LogEvent(name);
  engine::PlayerPrefs::SetInt(name, 1);
}

}  // namespace

// May still be null when there is no main camera either; OnInputUpdate_Select checks for that
// before using it.
engine::Camera* GameController::InputCamera() const { return cam ? cam.Get() : engine::Camera::main(); }

void GameController::OnInputUpdate() {
  GameControllerBase::OnInputUpdate();
  OnInputUpdate_Select();
}

// Compares distances instead of relying on the order of the hits. Escaped vehicles are passed
// over, so one standing behind them can still be picked, but a busy one is returned and then
// refused by Select. Of two equal distances the first found wins.
VehicleView* GameController::RayCastItem(const engine::Ray& ray) {
  const int count = engine::Physics::RaycastNonAlloc(ray, _rayHits, engine::Mathf::Infinity, layerInputSelect.Mask());
  VehicleView* nearest = nullptr;
  float nearestDistance = engine::Mathf::Infinity;
  for (int i = 0; i < count; ++i) {
    const engine::RaycastHit& hit = _rayHits[static_cast<std::size_t>(i)];
    if (!hit.collider) continue;
    auto* vehicle = hit.collider->gameObject()->GetComponent<VehicleView>();
    if (!vehicle || vehicle->Escaped() || hit.distance >= nearestDistance) continue;
    nearest = vehicle;
    nearestDistance = hit.distance;
  }
  return nearest;
}

// A press runs Select and, if that leaves a vehicle in _current, goes straight on to Drag in the
// same frame, so the drag gets its starting point from the press itself. Later frames with the
// button held only call Drag.
void GameController::OnInputUpdate_Select() {
  engine::Camera* camera = InputCamera();
  if (!camera) return;
  const bool wentDown = engine::Input::GetMouseButtonDown(0);
  if (wentDown) Select(RayCastItem(camera->ScreenPointToRay(engine::Input::mousePosition())));
  if ((wentDown || engine::Input::GetMouseButton(0)) && _current) {
    Drag(*camera, wentDown);
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    ClearSelection();
    _lastMouse = NoMouse();
  }
}

// A press on nothing, or on a busy vehicle, drops the selection, so the drag that follows moves
// nothing.
void GameController::Select(VehicleView* vehicle) {
  if (!vehicle || vehicle->Busy) {
    ClearSelection();
    return;
  }
  if (Level() == 0) PostOnce("my_first_action");
  if (vehicle == _current.Get()) return;
  if (VehicleView* previous = _current.Get()) previous->SetHighlight(false);
  _current = vehicle;
  tovan::ShortHand::PlaySound(static_cast<int>(SoundEnum::TouchItem));
  // While Magnetize has the vehicles marked, a press lifts the vehicle instead of selecting it.
  // _current is emptied so that the same press does not go on to Drag it.
  if (vehicle->IsReadyMagnetize) {
    LiftByMagnet(*vehicle);
    vehicle->SetHighlight(false);
    _current = nullptr;
  }
}

void GameController::ClearSelection() {
  if (VehicleView* current = _current.Get()) current->SetHighlight(false);
  _current = nullptr;
}

void GameController::Drag(engine::Camera& camera, bool wentDown) {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  if ((mouse - _lastMouse).magnitude() <= kMovedPixels) return;
  _lastMouse = mouse;
  engine::RaycastHit hit;
  if (!hitPlane || !hitPlane->Raycast(camera.ScreenPointToRay(mouse), hit, rayDistance)) return;
  // The anchor is set by the press alone. Later frames measure the whole way from it rather than
  // frame by frame, so a slow drag reaches the threshold as surely as a quick one.
  if (wentDown) _mouseDownPlanePos = hit.point;
  VehicleView& vehicle = *_current;
  const tovan::Point step = BoardGeometry::ToNormalizedPoint(
      hit.point.x - _mouseDownPlanePos.x, hit.point.z - _mouseDownPlanePos.z, boardSetting.moveThreshold,
      BoardGeometry::IsHorizontal(vehicle.descriptor.direction));
  // Still short of the threshold: the vehicle stays selected and the next movement is measured
  // from the same anchor.
  if (step == tovan::Point::Zero()) return;

  _isLooking.reset();
  StopFocusCar();
  vehicle.Departing(BoardGeometry::ToPointDirection(step));
  StopFocusCar();
  tovan::TovanExtensions::Timer(
      0.5f, [this] { GetFocusOnACar(); }, *this);
  // One retry handle for the whole run: a new drag replaces the last one instead of adding another.
  rx::Disposable retry =
      rx::Interval(1.0f).Where([this](long) { return !_onFocusCar; }).First().Subscribe([this](long) {
        GetFocusOnACar();
      });
  _focusCarRetry.Set(retry);
  std::ignore = tovan::SubjectController::AddToGameDisposable(retry);
  vehicle.SetHighlight(false);
  // Emptying the selection ends this drag while the button is still down, so one press sends one
  // vehicle and costs one move.
  _current = nullptr;
  _lastMouse = NoMouse();
  CountMove();
}

// A count below 1 is left alone, which covers both an unlimited level (-1) and a spent one (0).
// With 1 left, the count becomes 0 and OnOutOfMoves runs while the vehicle just sent may still be
// driving.
void GameController::CountMove() {
  if (!CurrentGameSave || CurrentGameSave->Get(kMoves) < 1) return;
  const int left = CurrentGameSave->Get(kMoves) - 1;
  CurrentGameSave->Set(kMoves, left);
  if (left == 0) OnOutOfMoves();
  UpdateGameSaveDisplay();
}

// ---- Tutorial hand ----

void GameController::GetFocusOnACar() {
  // The limit is exclusive: with tutorialLevelTo at 3, levels 0, 1 and 2 show the hand.
  if (!currentGameSetting || Level() >= currentGameSetting->tutorialLevelTo) return;
  const auto departable = GetADepartableCar();
  if (!departable) return;
  VehicleView* vehicle = departable->first.Get();
  engine::Debug::Log(std::to_string(departable->second));
  if (board.tutorialHand) {
    board.tutorialHand->transform()->SetLocalPosition(vehicle->transform()->position());
    board.tutorialHand->OnChanged(departable->second);
  }
  _onFocusCar = true;
}

std::optional<std::pair<engine::Ref<VehicleView>, int>> GameController::GetADepartableCar() {
  // The member list is reused to spare an allocation per search. Its raw pointers are refilled on
  // each call and are not meant to be read between calls.
  std::vector<VehicleView*>& idle = _idleVehicles;
  idle.clear();
  for (const engine::Ref<VehicleView>& vehicle : _activeVehicleViews) {
    if (vehicle && !vehicle->Busy) idle.push_back(vehicle.Get());
  }
  // Shuffled so that the hand does not favour the vehicles at the front of the list.
  tovan::TovanExtensions::Shuffle(idle);
  for (VehicleView* vehicle : idle) {
    const int direction = vehicle->GetMoveOutDirection();
    // A negative direction means that this vehicle cannot leave now.
    if (direction >= 0) return std::make_pair(engine::Ref<VehicleView>(vehicle), direction);
  }
  return std::nullopt;
}

void GameController::StopFocusCar() {
  // Directions from GetADepartableCar start at 0, so -1 stands for no direction.
  if (board.tutorialHand) board.tutorialHand->OnChanged(-1);
}

}  // namespace Mobrix
