// VehicleView: a parked vehicle, the one board object the player moves: its departure along its lane with the
// one-step-ahead probe, the bump and the crash, the road gate and the road run, and the geometric tests the
// boosters and hints ask of it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "game/puzzle/EffectEnum.h"
#include "game/puzzle/MoveView.h"
#include "game/puzzle/MySplineAnimate.h"
#include "game/puzzle/ObjectView.h"
#include "model/ValueRecords.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace Mobrix {

class VehicleView : public ObjectView {
 public:
  TOVAN_TYPE(VehicleView, ObjectView)

  /// Played through the limited player (at most once per value2 seconds) when the vehicle is rented.
  tovan::IntFloat sound;
  /// The selection highlight; pushed to `highlightToggles`.
  rx::BoolReactiveProperty highlight;
  std::vector<engine::Ref<tovan::ToggleScript>> highlightToggles;
  /// Played in when the vehicle receives its level item.
  std::vector<engine::Ref<tovan::BaseRxAnimator>> onRentAnims;
  /// On while the vehicle moves (wheels, exhaust).
  std::vector<engine::Ref<tovan::ToggleScript>> onMovings;
  engine::Ref<MySplineAnimate> splineAnimate;
  /// Kinematic except after a crash.
  engine::Ref<engine::Rigidbody> body;
  /// What the touch ray and the probes see.
  engine::Ref<engine::Collider> hitCollider;
  /// Colours an item of colour 0 draws from.
  std::vector<int> randomColor;

  void OnRent() override;
  void SetData(const ObjectDescriptor& desc) override;
  /// 0 draws from `randomColor` (0 when it is empty); c > 0 shows colour c - 1.
  void ChangeColor(int c) override;
  /// Back to the pool, unless the vehicle is still on the road: it returns itself at the road's end.
  void Return() override;
  void GetHitFrom(tovan::PointDirection toPointDirection) override;
  void LogCustomInt(int value) override;

  /// Binds the vehicle to its lane at normalised position `startT`, without moving.
  void SetMoveView(MoveView* moveView, float startT);
  /// Sends the vehicle along its lane toward its facing or its reverse.
  void Departing(tovan::PointDirection toPointDirection);
  /// Departs toward entry `direction` of Top, Right, Bottom, Left.
  void TestDeparting(int direction);

  bool Highlight() const { return highlight.Value(); }
  void SetHighlight(bool on) { highlight.SetValue(on); }
  bool Busy = false;
  bool IsReadyMagnetize = false;
  bool Escaped() const { return _escaped; }
  bool OnTheRoad() const { return _onTheRoad; }
  /// Passed the board's check point on the road.
  bool Finished = false;
  MoveView* GetMoveView() const { return _moveView.Get(); }

  /// Lifted by the magnet: no longer selectable nor seen by the probes.
  void OnMagnetizePickup();
  void NotPleasedEmoji();
  /// The hint's test: no other board object lies in the vehicle's footprint toward `toPointDirection`.
  bool CheckDepartable(tovan::PointDirection toPointDirection);
  /// The hint's cast: the half box along the lane over this reach, on the vehicle and block layers.
  static constexpr float kWayOutReach = 100.0f;
  static int WayOutLayers();
  /// A free way out along the axis, in random order, as a base direction; -1 when both are blocked.
  int GetMoveOutDirection();
  /// Blocked toward both ends of its axis.
  bool CheckUnmovable();
  /// Its middle overlaps another collider.
  bool CheckOverlap();
  /// Throws the crashed vehicle; it flies on its own layer for half a second.
  void Broke();

  /// Top (0, 0, 1), Right (1, 0, 0), Bottom (0, 0, -1), Left (-1, 0, 0); any other value the zero vector.
  static engine::Vector3 GetVector(tovan::PointDirection direction);

  const engine::Vector3& HalfExtents() const { return _halfExtends; }
  const engine::Vector3& QuarterExtents() const { return _quarterExtends; }

 protected:
  void Register() override;

 private:
  engine::Routine IeDeparting(tovan::PointDirection toPointDirection);
  engine::Routine IeBump(engine::Vector3 probePosition, engine::Vector3 direction);
  engine::Routine IeCrash();
  /// The road run: the exit curve, scoring, the glide onto the road and the finish poll. It starts with the
  /// departure and waits for the lane's end, so no routine is made in the middle of a departure; a departure that
  /// ends on the board ends it too.
  engine::Routine MoveAlongRoadSpline();
  /// Starts the road follower at `startAtT`; gives the z the vehicle must pass to be finished.
  float GetSplineAndMoving(float startAtT, bool reverse);
  /// Finished once past `checkZ`, which asks the controller for a win.
  void CheckPassed(float checkZ);

  float Length() const { return CollSize.y; }
  engine::Vector3 LeadingEnd() const;
  /// The colliders the half box toward `direction` (placed at `position`) meets over `maxDistance` on `layer`.
  std::span<const engine::RaycastHit> CastHalfBox(engine::Vector3 position, engine::Vector3 direction, int layer,
                                                  float maxDistance);
  bool IsOverlapForward(engine::Vector3 position, engine::Vector3 direction, int layer, float maxDistance);
  /// Hits of the half box toward `direction` moved one `step` further.
  std::span<const engine::RaycastHit> CheckOverlapForward(engine::Vector3 position, engine::Vector3 direction,
                                                          engine::Vector3 step);
  bool HitsOnlySelf(std::span<const engine::RaycastHit> hits) const;
  /// Nothing but the vehicle itself within the way-out tests' reach of its half box toward `direction`.
  bool LaneFree(engine::Vector3 position, engine::Vector3 direction, int layer);
  void SetMoving(bool on);
  void RentEmoji();
  void RentEffectAt(EffectEnum effect, engine::Vector3 position);
  void ResetBody();

  engine::Vector3 _halfExtends;
  engine::Vector3 _quarterExtends;
  engine::Ref<MoveView> _moveView;
  rx::Disposable _departing;
  rx::SerialDisposable _roadRun;
  rx::SerialDisposable _layerReset;
  bool _isBackward = false;
  bool _isForwardMove = false;
  bool _escaped = false;
  bool _onTheRoad = false;
  bool _finishFlag = false;
  std::array<engine::RaycastHit, 16> _hits{};
};

}  // namespace Mobrix
