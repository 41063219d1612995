// LevelValidation: the developer checks of a built board: every vehicle must be able to move along its axis and
// must not stand inside another object. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace Mobrix {

class VehicleView;

class LevelValidation {
 public:
  /// "Name (Mobrix.VehicleView)": how the checks name a vehicle.
  static std::string TextForm(const VehicleView& vehicle);
  /// Logs an error per unmovable and per overlapping active vehicle of level `level` (0-based); the lines logged.
  static std::vector<std::string> ValidateLevel(int level, const std::vector<engine::Ref<VehicleView>>& vehicles);
};

}  // namespace Mobrix

#endif
