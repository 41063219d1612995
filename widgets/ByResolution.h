// ByResolution: the base of the adjusters that set a view for the device's aspect ratio from records made per
// aspect, applied after one another through `others`.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/AspectRecords.h"
#include "widgets/PresetSettingView.h"

namespace engine {
class Camera;
}

namespace tovan {

class ByResolution : public PresetSettingView {
 public:
  TOVAN_TYPE(ByResolution, PresetSettingView)

  /// The camera whose aspect counts; the screen root's player camera when unset.
  engine::Ref<engine::Camera> sourceCamera;
  /// Apply each time the view is enabled.
  bool applyOnEnable = false;
  /// Adjusters applied after this one.
  std::vector<engine::Ref<ByResolution>> others;
  bool testFunction2 = false;

  /// `sourceCamera`, else the screen root's player camera; none without either.
  virtual engine::Camera* Cam() const;
  /// `Cam`'s pixel width over its height; the main camera's without one.
  float Aspect() const;

  /// Editor aid: records the current state on this adjuster and on `others`.
  virtual void AddCurrentOther();
  /// Editor aid: records the current state for the current aspect.
  virtual void AddCurrent() = 0;
  /// Applies the record nearest to the aspect, then `others`.
  virtual void Apply() = 0;
  void StartAction() override { Apply(); }

 protected:
  void OnEnable() override;
  void ApplyOthers();
  void AddCurrentOthers();
};

}  // namespace tovan
