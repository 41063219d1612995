// Board helpers: the start delay that brings board objects in from the top-right corner, and two layout helpers
// for decorative items (a centred row, and random placement in a box keeping items apart).
#pragma once

#include <vector>

#include "binding/scripts/CanvasPositionCopyToWorld.h"
#include "kernel/remote/ParameterScript.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Mobrix {

class ParameterScriptFloatMobrix : public tovan::ParameterScriptFloatBase {
 public:
  TOVAN_TYPE(ParameterScriptFloatMobrix, tovan::ParameterScriptFloatBase)

  /// Units of distance from the top-right item per extra second of delay.
  static constexpr float kUnitsPerSecond = 20.0f;

  float startDelay = 1.0f;

  /// Index 0: startDelay plus a second per 20 units from the board's top-right item; any other index 0.
  float GetValue(int i) override;
};

class ArrangeScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ArrangeScript, engine::Behaviour)

  std::vector<engine::Ref<engine::Transform>> targets;
  float gap = 0.0f;

  /// A row along local x, `gap` apart, centred on the origin.
  void Arrange();
};

class ItemSpawner : public engine::Behaviour {
 public:
  TOVAN_TYPE(ItemSpawner, engine::Behaviour)

  /// Extra draws when a position falls too close to one already used.
  static constexpr int kMaxRedraws = 50;

  /// World markers placed where interface elements are laid out; `from` and `to` may be among them.
  std::vector<engine::Ref<tovan::CanvasPositionCopyToWorld>> copies;
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  float minDistanceSpawn = 3.0f;
  std::vector<engine::Vector3> usedPosition;

  /// A random turn and a position from GetPos.
  void Arrange(engine::Transform& item);
  /// A uniform draw in the box between `from` and `to`, drawn again while any used position is closer than
  /// minDistanceSpawn (at most kMaxRedraws times; the last draw stands). The result joins the used positions.
  engine::Vector3 GetPos();
  /// Forgets the used positions and lays the markers out again.
  void Clear();
  /// Every copier puts its world object where its interface element stands.
  void UpdatePos();
};

}  // namespace Mobrix
