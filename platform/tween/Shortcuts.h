// Shortcuts: tweens of one property of one object. The target is the tween's target: Kill(target) finds the
// tween, and it kills itself once the target is destroyed. A null target logs an error and gives an empty handle.
//
// Transforms have their own functions. Every other shortcut is a template over what the target offers, so any
// component with the accessors below plugs in by having them:
//   alpha() / SetAlpha(float)                        DOFade (canvas groups)
//   color() / SetColor(Color)                        DOFade (graphics, sprites: the alpha only), DOColor
//   fillAmount() / SetFillAmount(float)              DOFillAmount
//   anchoredPosition() / SetAnchoredPosition(Vector2) DOAnchorPos, DOAnchorPosX, DOAnchorPosY
//   size() / SetSize(Vector2)                        DOSize (sprites drawn at an explicit size)
// The target type must derive from engine::Trackable (every engine::Object does).
#pragma once

#include <concepts>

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
Tween DORotate(engine::Transform* target, engine::Vector3 endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
/// Euler angles in degrees, local rotation.
Tween DOLocalRotate(engine::Transform* target, engine::Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

namespace detail {

template <class T>
concept Target = std::derived_from<T, engine::Trackable>;

template <class T>
concept HasAlpha = Target<T> && requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};
template <class T>
concept HasColor = Target<T> && requires(T& t, engine::Color c) {
  { t.color() } -> std::convertible_to<engine::Color>;
  t.SetColor(c);
};
template <class T>
concept HasFillAmount = Target<T> && requires(T& t, float f) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(f);
};
template <class T>
concept HasAnchoredPosition = Target<T> && requires(T& t, engine::Vector2 p) {
  { t.anchoredPosition() } -> std::convertible_to<engine::Vector2>;
  t.SetAnchoredPosition(p);
};
template <class T>
concept HasSize = Target<T> && requires(T& t, engine::Vector2 s) {
  { t.size() } -> std::convertible_to<engine::Vector2>;
  t.SetSize(s);
};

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
      target, shortcut, end, duration, [axis](T& t) -> float { return engine::Vector2(t.anchoredPosition())[axis]; },
      [axis](T& t, float value) {
        engine::Vector2 position = t.anchoredPosition();
        position[axis] = value;
        t.SetAnchoredPosition(position);
      });
}

}  // namespace detail

/// A canvas group's alpha, or the alpha of a graphic's or sprite's colour (its red, green and blue stay live).
template <class T>
  requires detail::HasAlpha<T> || detail::HasColor<T>
Tween DOFade(T* target, float endAlpha, float duration) {
  if constexpr (detail::HasAlpha<T>) {
    return detail::Member(
        target, "DOFade", endAlpha, duration, [](T& t) -> float { return t.alpha(); },
        [](T& t, float a) { t.SetAlpha(a); });
  } else {
    return detail::Member(
        target, "DOFade", endAlpha, duration, [](T& t) -> float { return engine::Color(t.color()).a; },
        [](T& t, float a) {
          engine::Color color = t.color();
          color.a = a;
          t.SetColor(color);
        });
  }
}

template <detail::HasColor T>
Tween DOColor(T* target, engine::Color end, float duration) {
  return detail::Member(
      target, "DOColor", end, duration, [](T& t) -> engine::Color { return t.color(); },
      [](T& t, engine::Color c) { t.SetColor(c); });
}

/// The end is clamped to 0..1.
template <detail::HasFillAmount T>
Tween DOFillAmount(T* target, float end, float duration) {
  return detail::Member(
      target, "DOFillAmount", engine::Mathf::Clamp01(end), duration, [](T& t) -> float { return t.fillAmount(); },
      [](T& t, float f) { t.SetFillAmount(f); });
}

template <detail::HasAnchoredPosition T>
Tween DOAnchorPos(T* target, engine::Vector2 end, float duration) {
  return detail::Member(
      target, "DOAnchorPos", end, duration, [](T& t) -> engine::Vector2 { return t.anchoredPosition(); },
      [](T& t, engine::Vector2 p) { t.SetAnchoredPosition(p); });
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
      target, "DOSize", end, duration, [](T& t) -> engine::Vector2 { return t.size(); },
      [](T& t, engine::Vector2 s) { t.SetSize(s); });
}

}  // namespace tween
