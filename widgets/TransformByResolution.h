// TransformByResolution: the camera rig's presets: one list of transform states per scene preset, and the short
// tween between two states of the current list that plays when a level starts.
#pragma once

#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "widgets/ByResolution.h"
#include "widgets/TransformConfigData.h"

namespace tovan {

class TransformByResolution : public ByResolution {
 public:
  TOVAN_TYPE(TransformByResolution, ByResolution)

  bool disable = false;
  /// Which parts of a state are applied.
  bool pos = true;
  bool scale = true;
  bool rotate = true;
  /// States by aspect.
  std::vector<TransformConfigData> conditions;
  /// From-preset, to-preset, seconds.
  engine::Vector3 defaultTween{0.0f, 1.0f, 0.5f};
  /// One preset list per scene preset.
  std::vector<ListTransformConfigData> listPresets;
  /// Progress of the tween over its normalised time.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Jump to the end state instead of tweening.
  bool turnOffTween = false;

  /// The current preset list; none when `currentPresetIndex` is past the lists.
  const std::vector<TransformConfigData>* CurrentPresets() const;
  /// Applies the state nearest to the aspect (unless disabled), then `others`.
  void Apply() override;
  /// Applies preset `index` of the current list (the last one for an index past its end), without the camera size.
  void ApplyPreset(int index) override;
  /// Tweens from preset `tween.value` to preset `tween.value2` of the current list in `tween.value3` seconds, once
  /// subscribed; emits once and completes at the end. A preset missing from the list is logged and the stream
  /// completes without moving anything.
  virtual rx::Observable<rx::Unit> TweenCamera(const IntIntFloat& tween);
  rx::Observable<rx::Unit> IoTween(engine::Vector3 tween) { return TweenCamera(IntIntFloat(tween)); }
  rx::Observable<rx::Unit> IoDefaultTween() { return IoTween(defaultTween); }
  /// Editor aid: plays a tween at once.
  void TestTweenCamera(engine::Vector3 tween);
  /// A routine that waits one frame.
  static engine::Routine Null();

  /// Editor aids: the live transform as the state for the current aspect, appended to the current preset list, or
  /// in place of its entry `index`.
  void AddCurrent() override;
  void AddPreset() override;
  void AddPresetTo(int index) override;

 protected:
  void Start() override;

 private:
  engine::Routine IeTween(TransformConfigData from, TransformConfigData to, float seconds);
  void ApplyCameraSize(float size) const;
  /// The live state, with the source camera's size (5 without one).
  TransformConfigData CurrentState() const;
  void LogRectPosition() const;
  rx::Disposable _testTween;
};

}  // namespace tovan
