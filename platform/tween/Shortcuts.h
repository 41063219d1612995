// Shortcuts: tweens of one property of one object. The target is the tween's target: Kill(target) finds the
// tween, and it kills itself once the target is destroyed. A null target logs an error and gives an empty handle.
//
// Transforms have their own functions. Every other shortcut is a template over what the target offers, so any
// component plugs in by having the property, as a public field or as an accessor pair:
//   alpha      or alpha() / SetAlpha(float)                          DOFade (canvas groups)
//   color      or color() / SetColor(Color)                          DOFade (graphics, sprites: alpha only), DOColor
//   fillAmount or fillAmount() / SetFillAmount(float)                DOFillAmount
//   anchoredPosition or anchoredPosition() / SetAnchoredPosition(Vector2)   DOAnchorPos, DOAnchorPosX, DOAnchorPosY
//   size       or size() / SetSize(Vector2)                          DOSize (sprites drawn at an explicit size)
// The target type must derive from engine::Trackable (every engine::Object does).
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"

namespace tween {

/// How a rotation tween reads its end angles. The numbers are the tweening library's.
enum class RotateMode : int {
  /// The shortest way: each angle turns by at most 180 degrees.
  Fast = 0,
  /// The angles are blended as given, so (0, 0, 720) turns twice.
  FastBeyond360 = 1,
};

Tween DOMove(engine::Transform* target, engine::Vector3 end, float duration);
Tween DOMoveX(engine::Transform* target, float end, float duration);
Tween DOMoveY(engine::Transform* target, float end, float duration);
Tween DOMoveZ(engine::Transform* target, float end, float duration);
Tween DOLocalMove(engine::Transform* target, engine::Vector3 end, float duration);
Tween DOLocalMoveX(engine::Transform* target, float end, float duration);
Tween DOLocalMoveY(engine::Transform* target, float end, float duration);
Tween DOLocalMoveZ(engine::Transform* target, float end, float duration);
/// The local scale.
Tween DOScale(engine::Transform* target, engine::Vector3 end, float duration);
Tween DOScale(engine::Transform* target, float end, float duration);
/// Euler angles in degrees, world rotation.
Tween DORotate(engine::Transform* target, engine::Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
/// Euler angles in degrees, local rotation.
Tween DOLocalRotate(engine::Transform* target, engine::Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

namespace detail {

template <class T>
concept Target = std::derived_from<T, engine::Trackable>;

// Each property a shortcut drives is read and written through accessors (`color()` and `SetColor(c)`) or as a
// public field (`color`), whichever the target has: Get<Name>(t) and Set<Name>(t, v) hide the difference.
#define TOVAN_TWEEN_PROPERTY(Name, member, setter, Value)          \
  template <class T>                                               \
  concept Name##Field = Target<T>&& requires(T & t) {              \
    requires std::is_same_v<decltype((t.member)), Value&>;         \
  };                                                               \
  template <class T>                                               \
  concept Name##Accessors = Target<T>&& requires(T & t, Value v) { \
    { t.member() } -> std::convertible_to<Value>;                  \
    t.setter(v);                                                   \
  };                                                               \
  template <class T>                                               \
  concept Has##Name = Name##Field<T> || Name##Accessors<T>;        \
  template <class T>                                               \
  Value Get##Name(T& t) {                                          \
    if constexpr (Name##Field<T>) {                                \
      return t.member;                                             \
    } else {                                                       \
      return t.member();                                           \
    }                                                              \
  }                                                                \
  template <class T>                                               \
  void Set##Name(T& t, Value v) {                                  \
    if constexpr (Name##Field<T>) {                                \
      t.member = v;                                                \
    } else {                                                       \
      t.setter(v);                                                 \
    }                                                              \
  }

TOVAN_TWEEN_PROPERTY(Alpha, alpha, SetAlpha, float)
TOVAN_TWEEN_PROPERTY(Color, color, SetColor, engine::Color)
TOVAN_TWEEN_PROPERTY(FillAmount, fillAmount, SetFillAmount, float)
TOVAN_TWEEN_PROPERTY(AnchoredPosition, anchoredPosition, SetAnchoredPosition, engine::Vector2)
TOVAN_TWEEN_PROPERTY(Size, size, SetSize, engine::Vector2)
#undef TOVAN_TWEEN_PROPERTY

/// Drives one property of a target through `get(T&)` and `set(T&, V)`; the target is read live at each step.
template <class T, class V, class Get, class Set>
class MemberPlugin final : public Plugin {
 public:
  MemberPlugin(V end, Get get, Set set) : _start(end), _end(end), _get(std::move(get)), _set(std::move(set)) {}
  void Start(engine::Trackable* target) override { _start = _get(static_cast<T&>(*target)); }
  void Apply(engine::Trackable* target, float eased) override {
    _set(static_cast<T&>(*target), detail::Lerp(_start, _end, eased));
  }

 private:
  V _start;
  V _end;
  Get _get;
  Set _set;
};

template <class T, class V, class Get, class Set>
Tween Member(T* target, const char* shortcut, V end, float duration, Get get, Set set) {
  if (!target) {
    LogMissingTarget(shortcut);
    return {};
  }
  return Create<MemberPlugin<T, V, Get, Set>>(target, duration, end, std::move(get), std::move(set));
}

/// One axis of the anchored position; the other stays live, so tweens of x and y can run together.
template <class T>
Tween AnchoredAxis(T* target, const char* shortcut, int axis, float end, float duration) {
  return Member(
      target, shortcut, end, duration, [axis](T& t) { return GetAnchoredPosition(t)[axis]; },
      [axis](T& t, float value) {
        engine::Vector2 position = GetAnchoredPosition(t);
        position[axis] = value;
        SetAnchoredPosition(t, position);
      });
}

}  // namespace detail

/// A canvas group's alpha, or the alpha of a graphic's or sprite's colour (its red, green and blue stay live).
template <class T>
requires detail::HasAlpha<T> || detail::HasColor<T> Tween DOFade(T* target, float endAlpha, float duration) {
  if constexpr (detail::HasAlpha<T>) {
    return detail::Member(
        target, "DOFade", endAlpha, duration, [](T& t) { return detail::GetAlpha(t); },
        [](T& t, float a) { detail::SetAlpha(t, a); });
  } else {
    return detail::Member(
        target, "DOFade", endAlpha, duration, [](T& t) { return detail::GetColor(t).a; },
        [](T& t, float a) {
          engine::Color color = detail::GetColor(t);
          color.a = a;
          detail::SetColor(t, color);
        });
  }
}

template <detail::HasColor T>
Tween DOColor(T* target, engine::Color end, float duration) {
  return detail::Member(
      target, "DOColor", end, duration, [](T& t) { return detail::GetColor(t); },
      [](T& t, engine::Color c) { detail::SetColor(t, c); });
}

/// The end is clamped to 0..1.
template <detail::HasFillAmount T>
Tween DOFillAmount(T* target, float end, float duration) {
  return detail::Member(
      target, "DOFillAmount", engine::Mathf::Clamp01(end), duration, [](T& t) { return detail::GetFillAmount(t); },
      [](T& t, float f) { detail::SetFillAmount(t, f); });
}

template <detail::HasAnchoredPosition T>
Tween DOAnchorPos(T* target, engine::Vector2 end, float duration) {
  return detail::Member(
      target, "DOAnchorPos", end, duration, [](T& t) { return detail::GetAnchoredPosition(t); },
      [](T& t, engine::Vector2 p) { detail::SetAnchoredPosition(t, p); });
}

template <detail::HasAnchoredPosition T>
Tween DOAnchorPosX(T* target, float end, float duration) {
  return detail::AnchoredAxis(target, "DOAnchorPosX", 0, end, duration);
}

template <detail::HasAnchoredPosition T>
Tween DOAnchorPosY(T* target, float end, float duration) {
  return detail::AnchoredAxis(target, "DOAnchorPosY", 1, end, duration);
}

template <detail::HasSize T>
Tween DOSize(T* target, engine::Vector2 end, float duration) {
  return detail::Member(
      target, "DOSize", end, duration, [](T& t) { return detail::GetSize(t); },
      [](T& t, engine::Vector2 s) { detail::SetSize(t, s); });
}

}  // namespace tween
