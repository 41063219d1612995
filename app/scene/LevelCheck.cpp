// LevelCheck: every field of a level the board reads, held to what the board's templates, palette and roads offer.
#include "app/scene/LevelCheck.h"

#include <cstddef>
#include <span>

#include "app/scene/BoardScene.h"

namespace Mobrix::LevelCheck {
namespace {

/// How many templates the board holds for `type` (keys 0 to that count - 1).
std::size_t TemplateCount(ObjectType type) {
  switch (type) {
    case ObjectType::Car:
      return BoardScene::kVehicleSizes.size();
    case ObjectType::TrashBin:
    case ObjectType::Blocker:
    case ObjectType::Human:
      return 1;
  }
  return 0;
}

/// Whether `cell` lies on the board inside road `road`'s rectangle, cells being the board's snap distance apart
/// (half a cell of slack, so a cell on the road's edge counts whatever the rounding).
struct BoardArea {
  BoardScene::RoadPreset road;
  double snap;
};

bool OnBoard(const tovan::Point& cell, const BoardArea& area) {
  const auto& [road, snap] = area;
  const double x = snap * cell.col;
  const double z = snap * cell.row;
  const double slack = snap / 2;
  return x >= road.left - slack && x <= road.right + slack && z >= road.bottom - slack && z <= road.top + slack;
}

std::string CellText(const tovan::Point& cell) { return std::to_string(cell.col) + "/" + std::to_string(cell.row); }

std::string WhyNotPlayableItem(const ObjectDescriptor& item, const Level& level, const BoardArea& area) {
  if (item.key < 0 || static_cast<std::size_t>(item.key) >= TemplateCount(item.type))
    return "an item has no template (type " + std::to_string(static_cast<int>(item.type)) + ", key " +
           std::to_string(item.key) + ")";
  if (item.direction < 0 || item.direction > 3) return "an item faces direction " + std::to_string(item.direction);
  if (!OnBoard(item.position, area)) return "an item stands off the board at " + CellText(item.position);
  if (item.path < 0 || static_cast<std::size_t>(item.path) > level.paths.size())
    return "an item walks route " + std::to_string(item.path) + " of " + std::to_string(level.paths.size());
  return ColourProblem(item);
}

std::string WhyNotPlayableRoute(const tovan::ArrayPoint& route, const BoardArea& area) {
  if (route.cols.size() != route.rows.size() || route.cols.empty())
    return "a route has " + std::to_string(route.cols.size()) + " columns and " + std::to_string(route.rows.size()) +
           " rows";
  for (int i = 0; i < route.Length(); ++i) {
    if (!OnBoard(route[i], area)) return "a route leaves the board at " + CellText(route[i]);
  }
  return "";
}

/// Why `items` cannot stand on `level`'s board, or "".
std::string WhyNotPlayable(std::span<const ObjectDescriptor> items, const Level& level) {
  if (items.empty()) return "it has no items";
  if (level.setting < 0 || static_cast<std::size_t>(level.setting) >= BoardScene::kRoadPresets.size())
    return "the board has no road " + std::to_string(level.setting);
  const BoardArea area{BoardScene::kRoadPresets[static_cast<std::size_t>(level.setting)],
                       BoardScene::DefaultBoardSetting().snapDistance};
  for (const ObjectDescriptor& item : items) {
    if (std::string problem = WhyNotPlayableItem(item, level, area); !problem.empty()) return problem;
  }
  for (const tovan::ArrayPoint& route : level.paths) {
    if (std::string problem = WhyNotPlayableRoute(route, area); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace

std::string WhyNotPlayable(const Level& level) { return WhyNotPlayable(level.items, level); }

std::string ColourProblem(const ObjectDescriptor& item) {
  const std::size_t colours = BoardScene::kVehicleColors.size();
  if (item.type != ObjectType::Car || (item.color >= 0 && static_cast<std::size_t>(item.color) <= colours)) return "";
  return "a vehicle has colour " + std::to_string(item.color) + " of " + std::to_string(colours);
}

std::string WhyNotPlayable(const BoardState& state, const Level& level) {
  if (std::string problem = WhyNotPlayable(level); !problem.empty()) return problem;
  return WhyNotPlayable(state.objects, level);
}

}  // namespace Mobrix::LevelCheck
