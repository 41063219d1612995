// ScrollRect: dragging, gliding, springing back and the normalised position.
#include "platform/engine/ui/ScrollRect.h"

#include <limits>

#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

/// How far an elastic content follows a pointer that has dragged it `overStretch` past an edge: less and less.
float RubberDelta(float overStretch, float viewSize) {
  // The result keeps the sign of the overshoot and stays below the view size however far the
  // pointer goes: 100 units past the edge of a 100-unit view give (1 - 1 / 1.55) * 100, about
  // 35.5.
  return (1.0f - 1.0f / (Mathf::Abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}

/// A critically damped spring from `current` toward `target` over about `smoothTime` seconds; `speed` carries over.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaSeconds) {
  // The floor keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaSeconds;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float step = (speed + omega * change) * deltaSeconds;
  speed = (speed - omega * step) * decay;
  float result = target + (change + step) * decay;
  // The step has carried past the target: land on it and drop the speed, so the spring does not
  // swing out on the other side.
  if ((target - current > 0.0f) == (result > target)) {
    speed = 0.0f;
    return target;
  }
  return result;
}

}  // namespace

// May be null when neither rectangle exists, so callers check it before use.
RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport.Get() : RectTransform::Of(this); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = ViewRect();
  if (!view) return {};
  Rect area = view->rect();
  return {area.min(), area.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = ViewRect();
  if (!content || !view) return {};
  // Starting from inverted infinities lets the first corner set both ends.
  Vector2 min(Mathf::Infinity, Mathf::Infinity);
  Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& corner : content->GetWorldCorners()) {
    Vector3 local = view->InverseTransformPoint(corner);
    min = Vector2::Min(min, Vector2(local.x, local.y));
    max = Vector2::Max(max, Vector2(local.x, local.y));
  }
  Vector2 size = max - min;
  Vector2 centre = (min + max) * 0.5f;
  Vector2 viewSize = ViewBounds().size();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess <= 0.0f) continue;
    // Grows a small content to the view's size around its pivot. With pivot 0, a content spanning
    // 0 to 60 in a 100-unit view has an excess of 40; its centre moves from 30 to 50, giving 0 to
    // 100 with the left edge unmoved.
    centre[axis] -= excess * (content->pivot()[axis] - 0.5f);
    size[axis] = viewSize[axis];
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds view = ViewBounds();
  Bounds shown = ContentBounds();
  float hidden = shown.size()[axis] - view.size()[axis];
  // Nothing is hidden, so the division below has no meaning; the answer is just which side the
  // content lies on.
  if (hidden <= 0.0f) return view.min[axis] > shown.min[axis] ? 1.0f : 0.0f;
  return (view.min[axis] - shown.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float position, int axis) {
  if (!content) return;
  Bounds view = ViewBounds();
  Bounds shown = ContentBounds();
  float hidden = shown.size()[axis] - view.size()[axis];
  // The inverse of NormalizedPosition: with 200 units hidden and both lower edges at 0, a position
  // of 0.25 needs a shift of -50. Adding it to the anchored position relies on the content being
  // unscaled in the viewport's space.
  float shift = view.min[axis] - position * hidden - shown.min[axis];
  // Tiny shifts are dropped, and then the velocity on this axis is kept too.
  if (Mathf::Abs(shift) <= 0.01f) return;
  Vector2 anchored = content->anchoredPosition();
  anchored[axis] += shift;
  content->SetAnchoredPosition(anchored);
  _velocity[axis] = 0.0f;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds shown = ContentBounds();
  const bool moves[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    // With a view of 0 to 100 and a content of 0 to 300, a delta of 20 would open a gap at the
    // lower edge, so the offset is -20. A delta of -250 puts the upper edge at 50, so the offset
    // is 50. The content is at least view-sized here, so one correction per axis is enough.
    float minOffset = view.min[axis] - (shown.min[axis] + delta[axis]);
    float maxOffset = view.max[axis] - (shown.max[axis] + delta[axis]);
    if (minOffset < -0.001f) {
      offset[axis] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

// Needs a content; callers check for it. An axis that is switched off keeps its current
// coordinate, whatever was computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  Vector2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!content || !view || !isActiveAndEnabled()) return;
  auto cursor =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera());
  // When the pointer misses the view's plane the drag does not begin, and OnDrag and OnEndDrag
  // then ignore the rest of the gesture.
  if (!cursor) return;
  _pointerStartLocalCursor = *cursor;
  _contentStartPosition = content->anchoredPosition();
  _dragging = true;
  _onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!_dragging || !content || !view || !isActiveAndEnabled()) return;
  auto cursor =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera());
  if (!cursor) return;
  // Measured from the start of the drag, not from the last event, so rounding and edge corrections
  // do not add up. The cursor is in the viewport's space, which does not move with the content.
  Vector2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vector2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content back on the edge; this lets it out again by the
      // damped amount. An offset of -100 in a 100-unit view leaves it about 35.5 past the edge.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentAnchoredPosition(position);
  _onDrag.Invoke(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (!_dragging) return;
  _dragging = false;
  _onEndDrag.Invoke(eventData);
}

void ScrollRect::OnEnable() { RememberState(); }

void ScrollRect::OnDisable() {
  // Ends the drag without an end-drag event; a later OnEndDrag finds the flag cleared and returns.
  _dragging = false;
  _velocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float deltaSeconds = Time::unscaledDeltaTime();
  if (deltaSeconds > 0.0f) {
    if (!_dragging) Glide(deltaSeconds);
    if (_dragging && inertia) {
      // The previous position comes from the last RememberState, so this must run before the state
      // is stored again below.
      Vector2 measured = (content->anchoredPosition() - _previousPosition) / deltaSeconds;
      // Blends the new speed in gradually: a 0.02-second frame gives it a weight of 0.2, so one
      // jerky frame does not decide the glide after release.
      _velocity = Vector2::Lerp(_velocity, measured, deltaSeconds * 10.0f);
    }
  }
  if (ViewBounds() == _previousViewBounds && ContentBounds() == _previousContentBounds &&
      content->anchoredPosition() == _previousPosition) {
    return;
  }
  // Stored before the listeners run, so a content move made by a listener counts as a change in
  // the next frame.
  RememberState();
  _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Glide(float deltaSeconds) {
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (offset == Vector2::zero() && _velocity == Vector2::zero()) return;
  Vector2 start = content->anchoredPosition();
  Vector2 position = start;
  for (int axis = 0; axis < 2; ++axis) {
    // A reference, so the spring and the slowdown carry their speed into the next frame.
    float& speed = _velocity[axis];
    if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
      position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaSeconds);
      if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
    } else if (inertia) {
      // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 100 falls
      // to about 36.7 after half a second, in one step or many.
      speed *= Mathf::Pow(decelerationRate, deltaSeconds);
      // Exponential decay would not reach zero by itself; below one unit per second the glide
      // ends.
      if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
      position[axis] += speed * deltaSeconds;
    } else {
      speed = 0.0f;
    }
  }
  // The correction is worked out for the whole move at once, as the content itself has not moved
  // yet.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
  SetContentAnchoredPosition(position);
}

void ScrollRect::RememberState() {
  _previousViewBounds = ViewBounds();
  _previousContentBounds = ContentBounds();
  if (content) _previousPosition = content->anchoredPosition();
}

}  // namespace engine::ui
