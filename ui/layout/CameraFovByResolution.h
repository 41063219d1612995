// CameraFovByResolution and CameraSizeByResolution: the camera's field of view, or orthographic size, and
// optionally its height, chosen by the device's aspect.
#pragma once

#include <vector>

#include "ui/layout/ByResolution.h"

namespace tovan {

struct CameraFovByResolutionCondition {
  float aspect = 0.0f;
  float fov = 60.0f;
  float posY = 0.0f;
  float addPosYIosNotch = 0.0f;
};

struct CameraSizeByResolutionCondition {
  float aspect = 0.0f;
  float size = 5.0f;
  float posY = 0.0f;
  float addPosYIosNotch = 0.0f;
};

/// The part both share: the lens record applied to the camera on the same object.
class CameraLensByResolution : public ByResolution {
 public:
  TOVAN_TYPE(CameraLensByResolution, ByResolution)

  /// Also set the object's local y.
  bool usePos = false;

 protected:
  void Start() override;
  virtual bool HasRecords() const = 0;
  /// Sets the camera's lens to `value`, writes the debug line and, with `usePos`, the height.
  void ApplyLens(float value, float posY, float recordAspect, bool orthographic);
  /// `Cam`'s lens value, for recording.
  float CurrentLens(bool orthographic) const;
};

class CameraFovByResolution : public CameraLensByResolution {
 public:
  TOVAN_TYPE(CameraFovByResolution, CameraLensByResolution)

  std::vector<CameraFovByResolutionCondition> conditions;

  void Apply() override;
  void AddCurrent() override;

 protected:
  bool HasRecords() const override { return !conditions.empty(); }
};

class CameraSizeByResolution : public CameraLensByResolution {
 public:
  TOVAN_TYPE(CameraSizeByResolution, CameraLensByResolution)

  std::vector<CameraSizeByResolutionCondition> conditions;

  void Apply() override;
  void AddCurrent() override;

 protected:
  bool HasRecords() const override { return !conditions.empty(); }
};

}  // namespace tovan
