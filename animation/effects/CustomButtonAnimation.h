// CustomButtonAnimation: a toggle that makes buttons react to the pointer: its targets grow toward a pressed scale
// while the toggle is on and shrink back while it is off, on real time (so also while the game is paused).
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class CustomButtonAnimation : public ToggleScript,
                              public engine::ui::IPointerEnterHandler,
                              public engine::ui::IPointerExitHandler,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerClickHandler {
 public:
  TOVAN_TYPE(CustomButtonAnimation, ToggleScript)

  /// The pressed scale.
  engine::Vector3 scaleOut{1.1f, 1.1f, 1.1f};
  /// Real seconds of a full change; 0 or less changes at once.
  float time = 0.05f;
  /// Scaled; this object when empty.
  std::vector<engine::Ref<engine::Transform>> targets;
  /// Every rest scale is startScale instead of the scale at creation (always so next to a move-scale-fade
  /// animator, which owns the scale at rest).
  bool fixStartScaleOne = false;
  engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
  /// A value equal to the last one is ignored.
  bool useLast = false;
  /// Kept with the settings; not read.
  bool onlyWhenChange = false;
  /// A change is running.
  bool busy = false;

  void LoadComponent() override {}
  /// With `custom` the scale jumps; otherwise a change starts unless one is running (which then turns toward the
  /// new value by itself).
  void Trigger(bool val) override;
  /// The blend of every target from its rest scale to scaleOut by `t` (clamped to 0..1).
  void Set(float t);
  void Set() { Set(_t); }

  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  /// Both put the targets back at rest and the toggle off.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rest();
  engine::Routine Scale();

  std::vector<engine::Vector3> _startScales;
  std::vector<engine::Ref<engine::Transform>> _realTargets;
  rx::Disposable _tween;
  bool _last = false;
  /// 0 at rest, 1 pressed.
  float _t = 0.0f;
};

}  // namespace tovan
