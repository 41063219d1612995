/*
 * Checks a built board vehicle by vehicle, leaving the actual tests to VehicleView. Each finding
 * is both logged and returned, so an empty result means that no active vehicle failed.
 */
#include "game/puzzle/LevelValidation.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "game/puzzle/VehicleView.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Mobrix {

std::string LevelValidation::TextForm(const VehicleView& vehicle) {
  return vehicle.name() + " (" + vehicle.GetType().FullName() + ")";
}

std::vector<std::string> LevelValidation::ValidateLevel(int level,
                                                        const std::vector<engine::Ref<VehicleView>>& vehicles) {
  std::vector<std::string> lines;
  const auto report = [&](std::string line) {
    // Logging comes before the move, which may leave `line` empty.
    engine::Debug::LogError(line);
    lines.push_back(std::move(line));
  };
  for (const auto& ref : vehicles) {
    VehicleView* vehicle = ref.Get();
    // Empty references and vehicles inactive in the scene are skipped, so they never count as
    // faulty.
    if (vehicle == nullptr || !vehicle->gameObject()->activeInHierarchy()) continue;
    if (vehicle->CheckUnmovable())
      report(engine::Format("this level {0} not valid : unmovable on", level) + TextForm(*vehicle));
    // Both tests run independently, so one vehicle can add two lines, the unmovable one first.
    if (vehicle->CheckOverlap())
      report(engine::Format("this level {0} not valid : overlap on", level) + TextForm(*vehicle) + " " + "True");
  }
  return lines;
}

}  // namespace Mobrix

#endif
