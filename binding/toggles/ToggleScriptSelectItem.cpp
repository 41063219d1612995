// The select items' moves.
#include "binding/toggles/ToggleScriptSelectItem.h"

#include <cmath>

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace tovan {

// Moves an item between the off and on looks of one data set entry. Trigger first passes the value
// through TakeValue, which records it or drops a repeat. The newer item then tweens from wherever
// it stands, while the older one runs its progress from one end look to the other. Both keep their
// move in the base's single coroutine, with _busy marking it as under way.
bool BaseSelectItem::TakeValue(bool val) {
  // _hasLast lets the first value through: _last starts as false, so a first off would otherwise
  // count as a repeat.
  if (useLast && _hasLast && val == _last) return false;
  _last = val;
  _hasLast = true;
  return true;
}

const BlockTweenDataSet& BaseSelectItem::Entry() const {
  return dataSet[CheckedListIndex("select item: entry", index, dataSet.size())];
}

void BaseSelectItem::StopTween() {
  _tween.Stop();
  // A stopped routine never reaches its own reset, so the flag is cleared here; the older item
  // would otherwise go on ignoring values.
  _busy = false;
}

void BaseSelectItem::Run(engine::Routine routine) {
  if (isActiveAndEnabled()) _tween = StartCoroutine(std::move(routine));
}

void BaseSelectItem::OnDisable() {
  StopTween();
  ToggleScript::OnDisable();
}

void ToggleScriptSelectItem::Trigger(bool val) {
  if (!TakeValue(val)) return;
  StopTween();
  // A custom item has its value recorded and any move stopped, but its position and scale are left
  // alone.
  if (custom) return;
  const BlockTweenDataSet& entry = Entry();
  // Starting from the current place lets a value that arrives mid-move turn the item around
  // without a jump.
  const engine::Vector3 from = transform()->localPosition();
  const engine::Vector3 to = val ? entry.onLocalPos + localPos : entry.offLocalPos;
  const engine::Vector3 fromScale = transform()->localScale();
  const engine::Vector3 toScale = val ? entry.onScale : entry.offScale;
  // No speed means no move: the look applies at once.
  if (motionSpeed <= 0.0f) {
    Place(from, to, fromScale, toScale, 1.0f);
    return;
  }
  _busy = true;
  Run(Move(from, to, fromScale, toScale));
}

void ToggleScriptSelectItem::Place(engine::Vector3 from, engine::Vector3 to, engine::Vector3 fromScale,
                                   engine::Vector3 toScale, float x) {
  transform()->SetLocalPosition(from + (to - from) * x);
  transform()->SetLocalScale(fromScale + (toScale - fromScale) * x);
}

engine::Routine ToggleScriptSelectItem::Move(engine::Vector3 from, engine::Vector3 to, engine::Vector3 fromScale,
                                             engine::Vector3 toScale) {
  for (float x = 0.0f; x < 1.0f;) {
    co_await engine::NextFrame{};
    // The clamp makes the last step land exactly on the target: at speed 20 with frames of 0.02 s,
    // x goes 0.4, 0.8, 1.
    x = engine::Mathf::Clamp01(x + engine::Time::deltaTime() * motionSpeed);
    Place(from, to, fromScale, toScale, x);
  }
  _busy = false;
}

void ToggleScriptSelectItem::SetAddLocalPos(float x, float y, float z, bool reset) {
  const engine::Vector3 offset{x, y, z};
  localPos = reset ? offset : localPos + offset;
}

void ToggleScriptSelectItem::Release() {
  ClearLast();
  StopTween();
  const BlockTweenDataSet& entry = Entry();
  transform()->SetLocalScale(entry.offScale);
  transform()->SetLocalPosition(entry.offLocalPos);
}

void ToggleScriptSelectItemOld::Set(float t) {
  t = engine::Mathf::Clamp01(t);
  const BlockTweenDataSet& entry = Entry();
  transform()->SetLocalPosition(entry.offLocalPos + (entry.onLocalPos + localPos - entry.offLocalPos) * t);
  transform()->SetLocalScale(entry.offScale + (entry.onScale - entry.offScale) * t);
}

void ToggleScriptSelectItemOld::Trigger(bool val) {
  if (!TakeValue(val)) return;
  if (custom) {
    StopTween();
    _t = val ? 1.0f : 0.0f;
    Set(_t);
    return;
  }
  if (_busy) return;
  StopTween();
  Run(Tween());
}

engine::Routine ToggleScriptSelectItemOld::Tween() {
  _busy = true;
  const bool on = CurrentValue();
  _t = on ? 0.0f : 1.0f;
  const engine::Vector3 position = transform()->localPosition();
  const float length = engine::Vector2(position.x, position.y).magnitude();
  // The rate falls with the distance from the parent's origin; at the origin there is nothing to
  // divide by, so speed is used as it is.
  float rate = length > 0.0f ? speed / length : speed;
  // Raises a low rate: at distance 2 and speed 1, 0.5 becomes the default 1.5, so the move takes
  // about 0.67 s.
  if (rate < maxTime) rate = maxTime;
  Set(_t);
  co_await engine::NextFrame{};
  while ((on && _t < 1.0f) || (!on && _t > 0.0f)) {
    _t += (on ? 1.0f : -1.0f) * engine::Time::deltaTime() * rate;
    // An overshoot snaps to the end: on, 0.9 + 0.15 becomes 1; off, 0.1 - 0.15 gives -0.05, which
    // the next line lifts to 0.
    if (std::fabs(_t) >= 1.0f) _t = on ? 1.0f : 0.0f;
    if (!on && _t < 0.0f) _t = 0.0f;
    Set(_t);
    co_await engine::NextFrame{};
  }
  // Once the item has settled at off the extra offset is dropped, so the next on needs it set
  // again.
  if (_t <= 0.01f) localPos = {0.0f, 0.0f, 0.0f};
  _busy = false;
}

void ToggleScriptSelectItemOld::Release() {
  StopTween();
  transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace tovan
