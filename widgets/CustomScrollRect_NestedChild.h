// CustomScrollRect_NestedChild: a scroll view inside another that hands the drags along the other's axis to it (a
// vertical list inside a sideways pager).
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollRect.h"

namespace tovan {

class CustomScrollRect_NestedChild : public engine::ui::ScrollRect {
 public:
  TOVAN_TYPE(CustomScrollRect_NestedChild, engine::ui::ScrollRect)

  void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  engine::ui::ScrollRect* ParentScroll() const { return _parentScroll.Get(); }

 protected:
  void Awake() override;

 private:
  /// Whether a drag moving by `delta` is the parent's.
  bool IsParentsDrag(engine::Vector2 delta) const;

  engine::Ref<engine::ui::ScrollRect> _parentScroll;
  bool _draggingParent = false;
};

}  // namespace tovan
