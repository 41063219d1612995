// ScrollRect: a viewport over a larger content that the pointer drags, with inertia, elastic edges and a
// normalised position.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

enum class MovementType {
  /// The content may leave the viewport.
  Unrestricted = 0,
  /// Dragged past an edge it stretches back, and springs back when released.
  Elastic = 1,
  /// It stops at the edges.
  Clamped = 2,
};

/// The content is expected to be a direct, unscaled child of the viewport. A normalised position of (0, 0) shows the
/// content's bottom-left corner, (1, 1) its top-right one; a content smaller than the viewport counts as
/// viewport-sized, aligned by its pivot. Movement and the value-changed event happen after the frame's updates, on
/// unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  TOVAN_TYPE(ScrollRect, Behaviour)

  Ref<RectTransform> content;
  /// The visible window; this object's own rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds an elastic content takes (roughly) to spring back.
  float elasticity = 0.1f;
  /// The content glides on after a release.
  bool inertia = true;
  /// The fraction of the speed left after one second of gliding.
  float decelerationRate = 0.135f;

  /// Content units per second.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vector2::zero(); }
  bool isDragging() const { return _dragging; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

  /// The normalised position, after every frame in which the content or viewport moved or changed size.
  Event<Vector2>& onValueChanged() { return _onValueChanged; }
  /// Told after the scroll view has handled each drag event itself.
  Event<const PointerEventData&>& onBeginDrag() { return _onBeginDrag; }
  Event<const PointerEventData&>& onDrag() { return _onDrag; }
  Event<const PointerEventData&>& onEndDrag() { return _onEndDrag; }

  /// Stops the gliding.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  /// Remembers where the pointer and the content were.
  void OnBeginDrag(PointerEventData& eventData) override;
  /// Moves the content with the pointer, within the movement type's limits.
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds& other) const { return min == other.min && max == other.max; }
  };

  RectTransform* ViewRect() const;
  /// The viewport's and the content's rectangles in the viewport's space.
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float position, int axis);
  /// How far the content must move back to stay in the viewport after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void Glide(float deltaSeconds);
  void RememberState();

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStartLocalCursor;
  Vector2 _contentStartPosition;
  Vector2 _previousPosition;
  Bounds _previousViewBounds;
  Bounds _previousContentBounds;
  Event<Vector2> _onValueChanged{this};
  Event<const PointerEventData&> _onBeginDrag{this};
  Event<const PointerEventData&> _onDrag{this};
  Event<const PointerEventData&> _onEndDrag{this};
};

}  // namespace engine::ui
