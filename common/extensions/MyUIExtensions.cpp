// MyUIExtensions: the fades and moves on the tween library.
#include "common/extensions/MyUIExtensions.h"

#include <utility>

#include "platform/tween/Shortcuts.h"

namespace tovan::MyUIExtensions {
namespace {

tween::Tween Configure(tween::Tween tween, float delay, std::function<void()> onComplete, engine::Ease ease) {
  tween = tween.SetEase(ease).SetDelay(delay);
  // An empty callback is not registered, which lets callers leave out onComplete.
  return onComplete ? tween.OnComplete(std::move(onComplete)) : tween;
}

// A larger `speed` means a slower move: 3 cells at 0.2 last 0.6 seconds. The distance is measured
// from the current local position, so any starting position must be set before this is called.
// Depth is ignored.
float MoveDuration(const engine::Transform* transform, const Point& to, float speed) {
  engine::Vector3 start = transform->localPosition();
  engine::Vector3 target = to.GetPos();
  engine::Vector2 distance(target.x - start.x, target.y - start.y);
  return distance.magnitude() / Point::PointSize * speed;
}

}  // namespace

void CopySizeOf(engine::ui::RectTransform* rt, const engine::ui::RectTransform* copyOf) {
  engine::Vector2 middle(0.5f, 0.5f);
  rt->SetPivot(middle);
  rt->SetAnchorMin(middle);
  rt->SetAnchorMax(middle);
  engine::Rect size = copyOf->rect();
  // With both anchors at the same point, the size delta is the size itself, so the anchors are set
  // first.
  rt->SetSizeDelta(engine::Vector2(size.width, size.height));
  rt->SetPosition(copyOf->position());
  // The positions are the pivots: move by the other's pivot offset from its centre so the centres match.
  engine::Vector2 pivot = copyOf->pivot();
  // For a pivot of (0, 0) and a size of 100 by 40 the shift is (50, 20); for a centred pivot it is
  // zero.
  rt->SetLocalPosition(rt->localPosition() +
                       engine::Vector3(size.width * (0.5f - pivot.x), size.height * (0.5f - pivot.y), 0.0f));
}

tween::Tween FadeIn(engine::ui::Image* img, float time, float delay, std::function<void()> onComplete,
                    engine::Ease ease) {
  engine::Color color = img->color();
  color.a = 0.0f;
  // Applied at once, not when the tween starts, so the image stays invisible through the delay.
  // Its colour channels are kept.
  img->SetColor(color);
  return Configure(tween::DOFade(img, 1.0f, time), delay, std::move(onComplete), ease);
}

tween::Tween FadeOut(engine::ui::Image* img, float time, float delay, std::function<void()> onComplete,
                     engine::Ease ease) {
  // Starts from whatever alpha the image has, unlike FadeIn.
  return Configure(tween::DOFade(img, 0.0f, time), delay, std::move(onComplete), ease);
}

tween::Tween MoveTo(engine::Transform* transform, const Point& to, float speed, float delay,
                    std::function<void()> onComplete, engine::Ease ease) {
  float duration = MoveDuration(transform, to, speed);
  return Configure(tween::DOLocalMove(transform, to.GetPos(), duration), delay, std::move(onComplete), ease);
}

tween::Tween MoveTo(engine::Transform* transform, const Point& from, const Point& to, float speed, float delay,
                    std::function<void()> onComplete, engine::Ease ease) {
  // Must come before the call below, which takes the duration from the transform's current
  // position.
  transform->SetLocalPosition(from.GetPos());
  return MoveTo(transform, to, speed, delay, std::move(onComplete), ease);
}

tween::Tween MoveTo(engine::Transform* transform, const Point& to, engine::Vector2 scaleTo, float speed, float delay,
                    std::function<void()> onComplete, engine::Ease ease) {
  float duration = MoveDuration(transform, to, speed);
  // The returned tween and onComplete belong to the move alone. With a duration of 0.6 and a delay
  // of 0.5, the scale is done at 0.6 seconds and the move at 1.1.
  tween::DOScale(transform, engine::Vector3(scaleTo.x, scaleTo.y, 0.0f), duration);
  return Configure(tween::DOLocalMove(transform, to.GetPos(), duration), delay, std::move(onComplete), ease);
}

tween::Tween MoveTo(engine::Transform* transform, const Point& from, const Point& to, engine::Vector2 scaleTo,
                    float speed, float delay, std::function<void()> onComplete, engine::Ease ease) {
  transform->SetLocalPosition(from.GetPos());
  return MoveTo(transform, to, scaleTo, speed, delay, std::move(onComplete), ease);
}

}  // namespace tovan::MyUIExtensions
