// CameraFovByResolution and CameraSizeByResolution: the camera's field of view, or orthographic size, and
// optionally its height, chosen by the device's aspect.
#pragma once

#include <vector>

#include "kernel/core/SdkExtenstions.h"
#include "widgets/ByResolution.h"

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

  /// The record nearest to the aspect onto the camera, then `others`.
  template <class Record>
  void ApplyNearest(const std::vector<Record>& records, float Record::*lens, bool orthographic) {
    if (const Record* record = NearestRecord(records, Aspect()))
      ApplyLens(record->*lens, record->posY, record->aspect, orthographic);
    ApplyOthers();
  }
  /// Editor aid: `others` first, then the live lens and height into the record of this aspect.
  template <class Record>
  void RecordCurrent(std::vector<Record>& records, float Record::*lens, bool orthographic) {
    AddCurrentOthers();
    Record& record = RecordForAspect(records, Aspect());
    record.*lens = CurrentLens(orthographic);
    record.posY = CurrentHeight();
    SdkExtenstions::SetDirty(this);
  }

 private:
  float CurrentHeight() const;
};

class CameraFovByResolution : public CameraLensByResolution {
 public:
  TOVAN_TYPE(CameraFovByResolution, CameraLensByResolution)

  std::vector<CameraFovByResolutionCondition> conditions;

  void Apply() override { ApplyNearest(conditions, &CameraFovByResolutionCondition::fov, false); }
  void AddCurrent() override { RecordCurrent(conditions, &CameraFovByResolutionCondition::fov, false); }

 protected:
  bool HasRecords() const override { return !conditions.empty(); }
};

class CameraSizeByResolution : public CameraLensByResolution {
 public:
  TOVAN_TYPE(CameraSizeByResolution, CameraLensByResolution)

  std::vector<CameraSizeByResolutionCondition> conditions;

  void Apply() override { ApplyNearest(conditions, &CameraSizeByResolutionCondition::size, true); }
  void AddCurrent() override { RecordCurrent(conditions, &CameraSizeByResolutionCondition::size, true); }

 protected:
  bool HasRecords() const override { return !conditions.empty(); }
};

}  // namespace tovan
