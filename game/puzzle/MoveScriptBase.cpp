/*
 * Walks an obstacle along its route as a coroutine that plays one tween per leg. StartPath
 * replaces the running walk, and the subclass's IeDoingPath decides the order of the points.
 */
#include "game/puzzle/MoveScriptBase.h"

#include "common/math/RotateExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"
#include "platform/tween/Shortcuts.h"

namespace Mobrix {

void MoveScriptBase::StartPath(std::vector<engine::Vector3> path) {
  // The old walk is ended before its leg is killed, so it cannot begin another leg. Path is set
  // before subscribing because the coroutine reads it.
  _disposable.Dispose();
  _leg.Kill();
  Path = std::move(path);
  _disposable =
      rx::FromCoroutine([this] { return IeDoingPath(); }).TakeUntilDisable(this).Subscribe([](const rx::Unit&) {});
}

void MoveScriptBase::Stop() { _disposable.Dispose(); }

engine::Routine MoveScriptLady::IeDoingPath() {
  if (!Path.empty()) transform()->SetPosition(Path.front());
  // A route needs two points and a pace to be walked; otherwise the walker stands at its first point.
  if (Path.size() < 2 || speed <= 0.0f) co_return;
  const int last = static_cast<int>(Path.size()) - 1;
  int i = 1;
  bool turning = false;
  while (true) {
    const engine::Vector3 target = Path[static_cast<std::size_t>(i)];
    engine::Transform* self = transform();
    self->SetLocalRotation(tovan::RotateExtensions::GetRotate(self->position(), target));
    // Dividing by speed keeps the pace equal on long and short legs: 6 units at speed 2 take 3
    // seconds, plus the delay.
    const float duration = engine::Vector3::Distance(self->position(), target) / speed;
    _leg = tween::DOMove(self, target, duration).SetDelay(delay).SetEase(curve);
    co_await _leg.WaitForCompletion();
    // With three points the targets run 1, 2, 1, 0, 1, 2: the last point sets `turning`, and point
    // 0 clears it.
    if (i == last) turning = true;
    int step = 1;
    if (turning && i == 0) {
      turning = false;
    } else if (turning) {
      step = -1;
    }
    i += step;
  }
}

}  // namespace Mobrix
