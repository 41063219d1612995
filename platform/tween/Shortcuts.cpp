// Shortcuts: the transform tweens (position, scale, rotation).
#include "platform/tween/Shortcuts.h"

#include "platform/math/Quaternion.h"

namespace tween {
namespace {

using engine::Transform;
using engine::Vector3;

// The vector comes back by value, so editing it moves nothing until it goes through SetPosition
// with the same `local` flag.
Vector3 Position(const Transform& t, bool local) { return local ? t.localPosition() : t.position(); }
void SetPosition(Transform& t, bool local, Vector3 position) {
  if (local) {
    t.SetLocalPosition(position);
  } else {
    t.SetPosition(position);
  }
}

// The lambdas capture `local` by value because the tween's plugin keeps them and runs them long
// after this call has returned. A null target is caught in Member, which logs `shortcut`.
Tween Move(Transform* target, const char* shortcut, bool local, Vector3 end, float duration) {
  return detail::Member(
      target, shortcut, end, duration, [local](Transform& t) { return Position(t, local); },
      [local](Transform& t, Vector3 position) { SetPosition(t, local, position); });
}

/// One axis of the position; the others stay live, so tweens of different axes can run together.
Tween MoveAxis(Transform* target, const char* shortcut, bool local, int axis, float end, float duration) {
  return detail::Member(
      target, shortcut, end, duration, [local, axis](Transform& t) { return Position(t, local)[axis]; },
      [local, axis](Transform& t, float value) {
        // Read again at every step: while DOMoveX and DOMoveY run together, the x step writes back
        // the y that the other tween has just set. A position kept from the start would undo it.
        Vector3 position = Position(t, local);
        position[axis] = value;
        SetPosition(t, local, position);
      });
}

/// Blends Euler angles from the ones read at the start; in the Fast mode each angle takes its shortest way.
class RotatePlugin final : public detail::Plugin {
 public:
  RotatePlugin(Vector3 endEuler, RotateMode mode, bool local) : _end(endEuler), _mode(mode), _local(local) {}

  // Must run before Apply, which blends from the `_start` and `_change` set here. The unchecked
  // cast holds because Rotate creates this plugin only with a Transform, and Tween::SetTarget
  // refuses to replace a target.
  void Start(engine::Trackable* target) override {
    auto& t = static_cast<Transform&>(*target);
    _start = _local ? t.localEulerAngles() : t.eulerAngles();
    _change = _end - _start;
    if (_mode == RotateMode::Fast) {
      // From 350 to 10 the plain difference is -340; DeltaAngle gives 20, so the blend ends at
      // 370, the same orientation as 10. FastBeyond360 keeps the plain difference.
      for (int axis = 0; axis < 3; ++axis) _change[axis] = engine::Mathf::DeltaAngle(_start[axis], _end[axis]);
    }
  }

  void Apply(engine::Trackable* target, float eased) override {
    auto& t = static_cast<Transform&>(*target);
    // Blending angles rather than quaternions keeps whole turns: a change of 720 at `eased` 0.25
    // is 180 degrees on the way, where a quaternion blend would see no difference between start
    // and end.
    engine::Quaternion rotation = engine::Quaternion::Euler(_start + _change * eased);
    if (_local) {
      t.SetLocalRotation(rotation);
    } else {
      t.SetRotation(rotation);
    }
  }

 private:
  Vector3 _end;
  Vector3 _start;
  Vector3 _change;
  RotateMode _mode;
  bool _local;
};

Tween Rotate(Transform* target, const char* shortcut, bool local, Vector3 endEuler, float duration, RotateMode mode) {
  // Rotate calls Create directly, without Member's null check. Create takes null as a tween
  // without a target, and the plugin would then dereference it.
  if (!target) {
    detail::LogMissingTarget(shortcut);
    return {};
  }
  return detail::Create<RotatePlugin>(target, duration, endEuler, mode, local);
}

}  // namespace

Tween DOMove(Transform* target, Vector3 end, float duration) { return Move(target, "DOMove", false, end, duration); }
Tween DOMoveX(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOMoveX", false, 0, end, duration);
}
Tween DOMoveY(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOMoveY", false, 1, end, duration);
}
Tween DOMoveZ(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOMoveZ", false, 2, end, duration);
}

Tween DOLocalMove(Transform* target, Vector3 end, float duration) {
  return Move(target, "DOLocalMove", true, end, duration);
}
Tween DOLocalMoveX(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOLocalMoveX", true, 0, end, duration);
}
Tween DOLocalMoveY(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOLocalMoveY", true, 1, end, duration);
}
Tween DOLocalMoveZ(Transform* target, float end, float duration) {
  return MoveAxis(target, "DOLocalMoveZ", true, 2, end, duration);
}

Tween DOScale(Transform* target, Vector3 end, float duration) {
  return detail::Member(
      target, "DOScale", end, duration, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vector3 scale) { t.SetLocalScale(scale); });
}
// Gives all three axes the same end, but each still blends from its own start, so a scale of (1,
// 2, 1) becomes uniform only at the end.
Tween DOScale(Transform* target, float end, float duration) {
  return DOScale(target, Vector3(end, end, end), duration);
}

Tween DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
  return Rotate(target, "DORotate", false, endEuler, duration, mode);
}
Tween DOLocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
  return Rotate(target, "DOLocalRotate", true, endEuler, duration, mode);
}

}  // namespace tween
