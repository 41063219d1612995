/*
 * Computes a start delay from an object's distance to the board's top-right item, centres a row of
 * targets, and scatters items at random. The scatter remembers the positions it has used until
 * Clear.
 */
#include "game/puzzle/BoardHelpers.h"

#include <algorithm>

#include "game/puzzle/GameController.h"
#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

namespace Mobrix {

float ParameterScriptFloatMobrix::GetValue(int i) {
  if (i != 0) return 0.0f;
  // With startDelay 1, an object 40 units away waits 3 seconds.
  return startDelay +
         engine::Vector3::Distance(transform()->position(), GameController::FurthestTopRight()) / kUnitsPerSecond;
}

void ArrangeScript::Arrange() {
  const float n = static_cast<float>(targets.size());
  // Three targets with gap 2 land at -2, 0 and 2. A null target still counts, leaving its slot
  // empty.
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i]) targets[i]->SetLocalPosition({static_cast<float>(i) * gap - (n - 1.0f) * gap / 2.0f, 0.0f, 0.0f});
}

void ItemSpawner::Arrange(engine::Transform& item) {
  // Separate locals fix the order of the draws, as C++ does not fix the order in which function
  // arguments are evaluated.
  const float x = engine::Random::Range(0.0f, 360.0f);
  const float y = engine::Random::Range(0.0f, 360.0f);
  const float z = engine::Random::Range(0.0f, 360.0f);
  item.SetRotation(engine::Quaternion::Euler(x, y, z));
  item.SetPosition(GetPos());
}

engine::Vector3 ItemSpawner::GetPos() {
  const engine::Vector3 a = from->position();
  const engine::Vector3 b = to->position();
  const auto draw = [&] {
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    const float z = engine::Random::Range(a.z, b.z);
    return engine::Vector3(x, y, z);
  };
  // Redraw while the draw crowds any used position, so placed items keep their distance.
  const auto crowded = [&](const engine::Vector3& p) {
    return std::any_of(usedPosition.begin(), usedPosition.end(), [&](const engine::Vector3& used) {
      return engine::Vector3::Distance(used, p) < minDistanceSpawn;
    });
  };
  engine::Vector3 position = draw();
  // The cap ends the loop even when the box has no free spot left; a position may then be closer
  // than minDistanceSpawn and is still recorded.
  for (int redraw = 0; redraw < kMaxRedraws && crowded(position); ++redraw) position = draw();
  usedPosition.push_back(position);
  return position;
}

void ItemSpawner::Clear() {
  usedPosition.clear();
  // The markers may include from and to, so this also refreshes the box for later draws.
  UpdatePos();
}

void ItemSpawner::UpdatePos() {
  for (const engine::Ref<tovan::CanvasPositionCopyToWorld>& copier : copies)
    if (copier) copier->SetPos();
}

}  // namespace Mobrix
