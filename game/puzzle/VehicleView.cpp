/*
 * Drives a vehicle from its parking place down its lane, onto the shared road and past the check
 * point. Departing starts two routines: IeDeparting moves along the lane and tests for obstacles
 * until the road gate, while MoveAlongRoadSpline waits for _onTheRoad and then takes over. Arrival
 * sets _finishFlag and _onTheRoad together; a bump or crash sets _finishFlag alone, which ends
 * both routines. SetMoveView has to supply the lane before a departure. Box casts into the shared
 * _hits buffer serve both the drive and the way-out questions.
 */
#include "game/puzzle/VehicleView.h"

#include <cmath>
#include <string>

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"
#include "common/grid/PointExtension.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/SplineExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"

namespace Mobrix {

namespace {

constexpr float kShakeTime = 0.15f;
constexpr int kGateFreeChecks = 5;
constexpr float kGateExtraWait = 0.15f;
constexpr float kFinishPoll = 0.1f;
// World z beyond which the end of the road run returns the vehicle; it is also the pass line on a
// board without a check point.
constexpr float kReturnBeyondZ = 20.0f;
constexpr float kFlyingTime = 0.5f;
// SetData and the road join must ask for the same number, so that the samples prepared at level
// start are the ones the join searches.
constexpr int kRoadSamples = 1000;
/// How far ahead the way-out tests look for a blocker, and the first, short look that finds most of them.
constexpr float kLaneReach = 10.0f;
constexpr float kLaneNearReach = 1.0f;

int VehicleLayer() { return engine::LayerMask::NameToLayer("vehicle"); }

void Play(SoundEnum sound) { tovan::ShortHand::PlaySound(static_cast<int>(sound)); }

}  // namespace

// The board lies in the ground plane, with Top along +z and Right along +x. Any other direction
// gives zero.
engine::Vector3 VehicleView::GetVector(tovan::PointDirection direction) {
  switch (direction) {
    case tovan::PointDirection::Top:
      return {0.0f, 0.0f, 1.0f};
    case tovan::PointDirection::Right:
      return {1.0f, 0.0f, 0.0f};
    case tovan::PointDirection::Bottom:
      return {0.0f, 0.0f, -1.0f};
    case tovan::PointDirection::Left:
      return {-1.0f, 0.0f, 0.0f};
    default:
      return engine::Vector3::zero();
  }
}

void VehicleView::Register() {
  ObjectView::Register();
  Disposer().Add(
      highlight.Subscribe([this](const bool& on) { tovan::TovanExtensions::OnChanged(highlightToggles, on); }));
  gameObject()->SetLayer(VehicleLayer());
  // A reference that is already set is kept; the lookup fills an empty one.
  if (!hitCollider) hitCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  if (!body) body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

// Undoes what Broke does to the body: it is kinematic again, so forces no longer move it, and has
// no spin left. Both renting and returning call it.
void VehicleView::ResetBody() {
  if (!body) return;
  body->SetKinematic(true);
  body->angularVelocity = engine::Vector3::zero();
  body->angularDrag = 0.0f;
}

void VehicleView::OnRent() {
  ObjectView::OnRent();
  Busy = false;
  SetHighlight(false);
  tovan::ShortHand::PlaySoundLimit(sound.value, sound.value2);
  SetMoving(false);
  IsReadyMagnetize = false;
  // OnMagnetizePickup switches the collider off, so a reused vehicle needs it back on to be found
  // by casts.
  if (hitCollider) hitCollider->SetEnabled(true);
  _onTheRoad = false;
  Finished = false;
  ResetBody();
  // A crash puts the vehicle on the "flying" layer until a timer ends, and it may be rented again
  // before that.
  gameObject()->SetLayer(VehicleLayer());
}

void VehicleView::SetData(const ObjectDescriptor& desc) {
  ObjectView::SetData(desc);
  // The road's samples are made at level start, not in the frame the first vehicle reaches it.
  if (IBoardHost* host = Host(); host != nullptr && host->SplineContainer() != nullptr)
    static_cast<void>(host->SplineContainer()->SamplePath(kRoadSamples));
  _escaped = false;
  _onTheRoad = false;
  for (const engine::Ref<tovan::BaseRxAnimator>& animator : onRentAnims)
    if (animator) animator->Animator_In();
  const float width = CollSize.x;
  const float length = CollSize.y;
  // The casts use the identity rotation, so a vehicle lying along x swaps its extents instead of
  // turning the box. With width 1 and length 4, an even direction gives half extents (0.5, 1, 2)
  // and an odd one (2, 1, 0.5). The quarter box halves the lengthwise extent and so spans half the
  // vehicle.
  if (desc.direction % 2 == 0) {
    _halfExtends = {width / 2.0f, 1.0f, length / 2.0f};
    _quarterExtends = {width / 2.0f, 1.0f, length / 4.0f};
  } else {
    _halfExtends = {length / 2.0f, 1.0f, width / 2.0f};
    _quarterExtends = {length / 4.0f, 1.0f, width / 2.0f};
  }
}

void VehicleView::ChangeColor(int c) {
  // A negative colour is outside the palette either way; kept as it is, INT_MIN does not overflow.
  int color = c > 0 ? c - 1 : c;
  // Positive colours count from 1 and were shifted above, so 3 becomes 2. Zero asks for a random
  // entry, or colour 0 when the list is empty.
  if (c == 0) {
    color = randomColor.empty()
                ? 0
                : randomColor[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomColor.size())))];
  }
  ObjectView::ChangeColor(color);
}

void VehicleView::Return() {
  // A vehicle still driving on the road stays its own until it has left it (the road's end returns it): clearing
  // the board for the next level must not hand it out, with another colour, while it is still in sight.
  if (_onTheRoad) return;
  ObjectView::Return();
  if (splineAnimate) {
    // Detaches the follower, so a pooled vehicle holds on to no lane or road.
    splineAnimate->SetContainer(nullptr);
    splineAnimate->SetPlaying(false);
  }
  ResetBody();
}

void VehicleView::SetMoving(bool on) { tovan::TovanExtensions::OnChanged(onMovings, on); }

void VehicleView::RentEmoji() {
  tovan::PoolManager* pools = PoolManager();
  if (pools == nullptr) return;
  tovan::EffectView* emoji = pools->RentFx(static_cast<int>(EffectEnum::Emoji));
  emoji->BindToTransform(transform());
  emoji->SetIndex(0);
}

void VehicleView::RentEffectAt(EffectEnum effect, engine::Vector3 position) {
  if (tovan::PoolManager* pools = PoolManager()) pools->RentFxWorld(static_cast<int>(effect), nullptr, position);
}

void VehicleView::GetHitFrom(tovan::PointDirection toPointDirection) {
  // A vehicle still driving down its lane counts as parked here, so a hit cancels its departure.
  // Once it has escaped, a hit brings up the emoji and the drive goes on.
  const bool parked = !_escaped && !_onTheRoad;
  if (parked) {
    _departing.Dispose();
    // Both routines must end: without the lane routine, the road routine would go on waiting for
    // _onTheRoad.
    _roadRun.Set(rx::Disposable{});
    SetMoving(false);
    Busy = false;
  }
  RentEmoji();
  if (parked) ObjectView::GetHitFrom(toPointDirection);
}

void VehicleView::NotPleasedEmoji() { RentEmoji(); }

void VehicleView::OnMagnetizePickup() {
  IsReadyMagnetize = false;
  SetHighlight(false);
  // With the collider off, the casts of other vehicles no longer meet this one.
  if (hitCollider) hitCollider->SetEnabled(false);
}

// Puts the follower on the lane at startT, from where IeDeparting reads its progress. A null lane
// clears the reference and leaves the follower as it is.
void VehicleView::SetMoveView(MoveView* moveView, float startT) {
  _moveView = engine::Ref<MoveView>(moveView);
  if (moveView != nullptr && splineAnimate)
    splineAnimate->SetAtT(moveView->GetRuntimeSplineView()->Spline(), startT, false);
}

void VehicleView::TestDeparting(int direction) { Departing(DirectionOf(direction)); }

void VehicleView::Departing(tovan::PointDirection toPointDirection) {
  engine::Debug::Log(engine::EnumName(toPointDirection), this);
  tovan::IntegerSerializableDictionary& counters = PlayerData().logEachGame;
  counters.Set(1, counters[1] + 1);
  Busy = true;
  // Ends a departure still running, so that two routines do not move the vehicle at once.
  _departing.Dispose();
  // Routines of this view, ended with its object; started without a chain, so a departure allocates nothing.
  _departing = rx::StartOwnedRoutine(*this, IeDeparting(toPointDirection));
  static_cast<void>(tovan::SubjectController::AddToGameDisposable(_departing));
  static_cast<void>(tovan::SubjectController::AddToScreenChangeDisposable(_departing));
  // Started after the departure, so in the frame the lane ends it steps after it and goes on at once.
  _roadRun.Set(rx::StartOwnedRoutine(*this, MoveAlongRoadSpline()));
}

// The end that meets an obstacle first: with length 4, at z = 10 and facing +z, this is z = 12
// going forward and z = 8 going backward.
engine::Vector3 VehicleView::LeadingEnd() const {
  const float side = _isBackward ? -1.0f : 1.0f;
  return transform()->position() + transform()->forward() * (Length() / 2.0f * side);
}

// Casts a box over the half of the vehicle that leads in `direction`. With length 4 the centre
// lies 1 ahead and the box reaches 1 either way, so it covers 0 to 2 from the middle. The span
// shows _hits itself, so the next cast overwrites it; use the result before casting again.
std::span<const engine::RaycastHit> VehicleView::CastHalfBox(engine::Vector3 position, engine::Vector3 direction,
                                                             int layer, float maxDistance) {
  const engine::Vector3 center = position + direction.normalized() * (Length() / 4.0f);
  const int count = engine::Physics::BoxCastNonAlloc(center, _quarterExtends, direction, _hits,
                                                     engine::Quaternion::identity(), maxDistance, layer);
  return std::span<const engine::RaycastHit>(_hits.data(), static_cast<std::size_t>(count));
}

// One hit is taken to be this vehicle's own collider, so an overlap needs at least two.
bool VehicleView::IsOverlapForward(engine::Vector3 position, engine::Vector3 direction, int layer, float maxDistance) {
  return CastHalfBox(position, direction, layer, maxDistance).size() > 1;
}

// Tests the leading half where this frame's step would put it, with no reach beyond that.
std::span<const engine::RaycastHit> VehicleView::CheckOverlapForward(engine::Vector3 position,
                                                                     engine::Vector3 direction, engine::Vector3 step) {
  return CastHalfBox(position + step, direction, Host()->LayerStop(), 0.0f);
}

// Compares game objects, so several colliders on this vehicle still count as itself. No hits at
// all gives true.
bool VehicleView::HitsOnlySelf(std::span<const engine::RaycastHit> hits) const {
  for (const engine::RaycastHit& hit : hits)
    if (hit.collider != nullptr && hit.collider->gameObject() != gameObject()) return false;
  return true;
}

engine::Routine VehicleView::IeDeparting(tovan::PointDirection toPointDirection) {
  const engine::Vector3 v = GetVector(toPointDirection);
  // A direction other than the vehicle's own facing is driven in reverse.
  _isForwardMove = toPointDirection == pointDirection;
  _isBackward = !_isForwardMove;
  // The road routine gives up when it finds this flag set, so one left from an earlier bump has to
  // be cleared at the start.
  _finishFlag = false;
  _escaped = false;
  SetMoving(true);
  const int layerStop = Host()->LayerStop();

  // Unstick: a vehicle whose leading half already overlaps a neighbour first moves toward its front by the first
  // twentieth of its length that frees it.
  const engine::Vector3 start = transform()->position();
  if (IsOverlapForward(start, v, layerStop, 0.0f)) {
    const float side = _isForwardMove ? 1.0f : -1.0f;
    // With length 4 the tries are 0.2, 0.4 and so on up to 3.8. In reverse `v` points to the rear,
    // and the negative side turns the shift toward the front. If no try is free, the vehicle stays
    // where it is.
    for (int k = 1; k < 20; ++k) {
      const engine::Vector3 candidate = start + v * (Length() * static_cast<float>(k) / 20.0f * side);
      if (!IsOverlapForward(candidate, v, layerStop, 0.0f)) {
        transform()->SetPosition(candidate);
        break;
      }
    }
  }
  // Half the length is the distance from the centre to the leading end; with length 4 and an
  // adjustment of 0.5 this passes 1.5.
  _moveView->Recalculate(Length() / 2.0f - Host()->BoardSetting().adjustEscapeLength);

  while (true) {
    // Arrival, bump and crash all end here. After an arrival the moving marks stay on, because the
    // road routine drives the vehicle further.
    if (_finishFlag) {
      Busy = false;
      if (!_onTheRoad) SetMoving(false);
      co_return;
    }
    const float t = splineAnimate->NormalizedTime();
    const float f = _moveView->DeltaLength();
    // Either end of the lane counts, as a reversing vehicle runs toward t = 0. With f = 0.1 the
    // gate opens its test at t of 0.9 and above or 0.1 and below. Setting _escaped first lets the
    // gate run once per departure and stops GetHitFrom from cancelling a vehicle that waits there.
    if (!_escaped && (t >= 1.0f - f || t <= f)) {
      _escaped = true;
      // The road gate, in this routine rather than a routine of its own, so that reaching it allocates nothing.
      const engine::Vector3 joining = _isBackward ? _moveView->StartPoint() : _moveView->EndPoint();
      CheckPoint probe = Host()->CreateCheckPoints(*this, joining);
      if (probe.IsBusy()) {
        RentEmoji();
        // The road must stay free for several checks in a row; a passing vehicle starts the count again.
        int freeChecks = 0;
        while (freeChecks < kGateFreeChecks) {
          freeChecks = probe.IsBusy() ? 0 : freeChecks + 1;
          co_await engine::NextFrame{};
        }
        co_await engine::WaitForSeconds{kGateExtraWait};
      }
      Play(SoundEnum::DriftSound);
    }
    // Read after any wait at the gate, so the step uses the current frame's time and not one from
    // before the pause.
    const float dt = engine::Time::deltaTime();
    // Past the gate there are no more obstacle tests; the free road was what the gate waited for.
    if (!_escaped) {
      // Kept from before the move, because IeBump shakes the vehicle around this spot.
      const engine::Vector3 probePosition = transform()->position();
      const engine::Vector3 step = v * (Host()->CurrentSetting()->moveSpeed * dt);
      bool hit = false;
      bool crash = false;
      // Each blocker found is told of the hit, not just the first. Nothing in this loop may cast
      // into _hits, which the span is still reading.
      for (const engine::RaycastHit& found : CheckOverlapForward(probePosition, v, step)) {
        ObjectView* other = found.collider != nullptr ? found.collider->GetComponent<ObjectView>() : nullptr;
        if (other == nullptr || other == this) continue;
        // Vehicles already on the road never block a departing one.
        if (auto* vehicle = dynamic_cast<VehicleView*>(other); vehicle != nullptr && vehicle->OnTheRoad()) continue;
        other->GetHitFrom(toPointDirection);
        hit = true;
        if (auto* obstacle = dynamic_cast<ImpedimentView*>(other); obstacle != nullptr && obstacle->Mighty())
          crash = true;
      }
      // Tested before the bump, so one mighty obstacle among several blockers makes it a crash.
      // Both helpers set _finishFlag, and `continue` takes the loop to its exit without moving the
      // vehicle.
      if (crash) {
        co_await IeCrash();
        continue;
      }
      if (hit) {
        co_await IeBump(probePosition, v);
        continue;
      }
    }
    // Both flags change with no wait between them, so the road routine cannot see the finish
    // without the arrival and give up.
    if (splineAnimate->Move(_isBackward, dt)) {
      _finishFlag = true;
      _onTheRoad = true;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine VehicleView::IeBump(engine::Vector3 probePosition, engine::Vector3 direction) {
  RentEffectAt(EffectEnum::Collide, LeadingEnd());
  Play(SoundEnum::CarHit);
  // Set before the first wait, so the road routine stops while the shake is still playing.
  _finishFlag = true;
  Play(SoundEnum::HornShort);
  co_await engine::NextFrame{};
  const Mobrix::BoardSetting& setting = Host()->BoardSetting();
  float elapsed = 0.0f;
  while (elapsed < kShakeTime) {
    elapsed += engine::Time::deltaTime();
    // Each offset starts from the fixed probePosition, so frame errors do not add up. At 0.075
    // seconds the curve is read at 0.5; the last step may read it a little past 1.
    transform()->SetPosition(probePosition +
                             direction * (setting.standDamp * setting.dampCurve.Evaluate(elapsed / kShakeTime)));
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
}

engine::Routine VehicleView::IeCrash() {
  RentEffectAt(EffectEnum::Crash, LeadingEnd());
  Play(SoundEnum::Crash);
  _finishFlag = true;
  Host()->OnCrash();
  // The throw comes a frame later, and the reference is tested then because the vehicle may be
  // gone by that time.
  tovan::TovanExtensions::ExecuteInNextFrame(
      [self = engine::Ref<VehicleView>(this)] {
        if (self) self->Broke();
      },
      *this);
  co_await engine::NextFrame{};
}

void VehicleView::Broke() {
  const Mobrix::BoardSetting& setting = Host()->BoardSetting();
  if (body) {
    // Must come before the forces, which a kinematic body ignores.
    body->SetKinematic(false);
    const engine::Vector3 range = setting.crashForce;
    // The push goes either way sideways but upward by at least half its range: a y of 10 gives 5
    // to 10.
    body->AddForce({engine::Random::Range(-range.x, range.x), engine::Random::Range(0.5f * range.y, range.y),
                    engine::Random::Range(-range.z, range.z)});
    body->AddTorque(transform()->forward() * engine::Random::Range(-setting.torqueForce, setting.torqueForce));
  }
  // WayOutLayers leaves this layer out, so a thrown vehicle does not block the way-out test of
  // others until the timer puts it back.
  gameObject()->SetLayer(engine::LayerMask::NameToLayer("flying"));
  _layerReset.Set(tovan::TovanExtensions::Timer(kFlyingTime, [self = engine::Ref<VehicleView>(this)] {
    if (!self) return;
    self->gameObject()->SetLayer(VehicleLayer());
    if (tovan::PoolManager* pools = PoolManager())
      pools->RentFx(static_cast<int>(EffectEnum::Crash), self->transform(), engine::Vector3::zero());
  }));
}

engine::Routine VehicleView::MoveAlongRoadSpline() {
  while (!_onTheRoad) {
    // The lane ended in a bump or crash, so there is no road run to make.
    if (_finishFlag) co_return;
    co_await engine::NextFrame{};
  }
  // A callback from an earlier run would otherwise still be in place while the follower runs the
  // exit curve.
  splineAnimate->onFinish = nullptr;
  // A reversing vehicle first follows the exit curve from 0 to 1. Waiting before each Move gives
  // the step the new frame's time.
  if (_isBackward) {
    splineAnimate->SetContainerAt(_moveView->GetRuntimeSplineView()->Spline2(), 0.0f);
    while (splineAnimate->NormalizedTime() < 1.0f) {
      co_await engine::NextFrame{};
      splineAnimate->Move(false, engine::Time::deltaTime());
    }
  }
  // The follower is this vehicle's own component, so it never calls back once the vehicle is gone; capturing only
  // `this` also keeps the callback off the heap.
  splineAnimate->onFinish = [this] {
    // A run that ends at or below this z is ignored and the vehicle stays out of the pool.
    if (transform()->position().z <= kReturnBeyondZ) return;
    Busy = false;
    // Cleared before Return, which refuses a vehicle still marked as on the road.
    _onTheRoad = false;
    Return();
  };
  // Comes before the road lookup, so it also happens on a board without a road.
  Host()->Eat(*this);
  if (tovan::RootView* root = tovan::RootView::rootView(); root != nullptr && root->audioManager)
    root->audioManager->PlayPool(static_cast<int>(SoundEnum::CarDriving), false);

  spline::SplineContainer* road = Host()->SplineContainer();
  if (road == nullptr) co_return;
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 forward = transform()->forward();
  engine::Vector3 joining;
  float t = 0.0f;
  SplineExtensions::GetNearest(*road, position + forward * 0.05f, joining, t, kRoadSamples);
  // When the join lies at a greater z than the vehicle, a second search starts further ahead and
  // wins if its z is closer. From z = 5, a first join at 5.6 loses to one at 5.2. Point and t must
  // change together, since the follower later starts at that t.
  if (joining.z > position.z) {
    engine::Vector3 further;
    float furtherT = 0.0f;
    SplineExtensions::GetNearest(*road, position + forward * 1.2f, further, furtherT, kRoadSamples);
    if (std::fabs(further.z - position.z) < std::fabs(joining.z - position.z)) {
      joining = further;
      t = furtherT;
    }
  }
  joining.y = 0.0f;
  // A follower without speed glides in at once rather than dividing by zero.
  const float speed = splineAnimate->MaxSpeed();
  // The glide keeps the follower's speed: a distance of 1 at speed 5 takes 0.2 seconds. A duration
  // of 0 skips the loop and its division.
  const float duration = speed > 0.0f ? engine::Vector3::Distance(position, joining) / speed : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    transform()->SetPosition(engine::Vector3::Lerp(position, joining, engine::Mathf::Clamp01(elapsed / duration)));
  }
  // Lands exactly on the sample, so the follower takes over at t without a jump.
  transform()->SetPosition(joining);
  const float checkZ = GetSplineAndMoving(t, false);
  while (!Finished) {
    co_await engine::WaitForSeconds{kFinishPoll};
    CheckPassed(checkZ);
  }
}

float VehicleView::GetSplineAndMoving(float startAtT, bool reverse) {
  // IeDeparting lowered Busy on arrival; the road run raises it again until onFinish.
  Busy = true;
  SetMoving(true);
  splineAnimate->StartAtT(Host()->SplineContainer(), startAtT, reverse);
  const engine::Transform* checkPoint = Host()->Board().checkPoint.Get();
  return checkPoint != nullptr ? checkPoint->position().z : kReturnBeyondZ;
}

// Standing exactly on the line is not yet past it. Finished is set before the host's check, so the
// flag already holds during that call, and later polls return early.
void VehicleView::CheckPassed(float checkZ) {
  if (Finished || transform()->position().z <= checkZ) return;
  Finished = true;
  Host()->CheckBoardWin(false);
}

int VehicleView::WayOutLayers() { return engine::LayerMask::GetMask("vehicle", "block"); }

// Casts the whole vehicle's box rather than its leading half. A single hit is taken as the vehicle
// itself, and colliders without an ObjectView do not block, unlike in LaneFree.
bool VehicleView::CheckDepartable(tovan::PointDirection toPointDirection) {
  const int count =
      engine::Physics::BoxCastNonAlloc(transform()->position(), _halfExtends, GetVector(toPointDirection), _hits,
                                       engine::Quaternion::identity(), kWayOutReach, WayOutLayers());
  if (count < 2) return true;
  for (int i = 0; i < count; ++i) {
    const engine::Collider* collider = _hits[static_cast<std::size_t>(i)].collider;
    const ObjectView* view = collider != nullptr ? collider->GetComponent<ObjectView>() : nullptr;
    if (view != nullptr && view != this) return false;
  }
  return true;
}

int VehicleView::GetMoveOutDirection() {
  tovan::PointDirection directions[] = {pointDirection, tovan::PointExtension::Reverse(pointDirection)};
  // The swap matters when both lanes are free, as the first free one is returned. With one free
  // lane the order changes nothing, and with none the result is -1.
  if (engine::Random::Range(0, 2) == 1) std::swap(directions[0], directions[1]);
  const int layerStop = Host()->LayerStop();
  for (tovan::PointDirection direction : directions) {
    if (LaneFree(transform()->position(), GetVector(direction), layerStop))
      return static_cast<int>(tovan::PointExtension::ToBaseDirection(direction));
  }
  return -1;
}

bool VehicleView::LaneFree(engine::Vector3 position, engine::Vector3 direction, int layer) {
  // A blocked lane is mostly blocked at the bumper: the short cast meets a few colliders where the whole lane's meets
  // a dozen. Whatever it hits within its reach the whole cast hits too, so the answer is the same.
  return HitsOnlySelf(CastHalfBox(position, direction, layer, kLaneNearReach)) &&
         HitsOnlySelf(CastHalfBox(position, direction, layer, kLaneReach));
}

// One free end is enough to be movable. This looks at the host's LayerBlock, whereas the drive
// itself tests LayerStop.
bool VehicleView::CheckUnmovable() {
  const int layer = Host()->LayerBlock();
  const engine::Vector3 position = transform()->position();
  return !LaneFree(position, GetVector(pointDirection), layer) &&
         !LaneFree(position, GetVector(tovan::PointExtension::Reverse(pointDirection)), layer);
}

// The box is centred on the vehicle, so with length 4 it covers 1 either way and a neighbour
// touching just the ends is not reported. The local buffer leaves _hits alone.
bool VehicleView::CheckOverlap() {
  std::array<engine::Collider*, 16> found{};
  const int count = engine::Physics::OverlapBoxNonAlloc(transform()->position(), _quarterExtends, found,
                                                        engine::Quaternion::identity(), Host()->LayerStop());
  for (int i = 0; i < count; ++i)
    if (found[static_cast<std::size_t>(i)]->gameObject() != gameObject()) return true;
  return false;
}

void VehicleView::LogCustomInt(int value) {
  if (value != 1) return;
  // Asked before Broke, which moves the vehicle to another layer and sets its body loose.
  engine::Debug::Log(CheckUnmovable() ? "True" : "False", this);
  Broke();
}

}  // namespace Mobrix
