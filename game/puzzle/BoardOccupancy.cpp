#include "game/puzzle/BoardOccupancy.h"

#include <algorithm>
#include <cmath>

#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/VehicleView.h"
#include "platform/core/Type.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"

namespace Mobrix {

void BoardOccupancy::Take(const BoardSetup& board) {
  _entries.clear();
  board.objects.ForActives([this](const ObjectView* view) { Add(*view); });
  Index();
}

void BoardOccupancy::Add(const ObjectView& view) {
  // A collider counts for the cast as the view on its own object; colliders of children have none. Mostly the
  // footprint is the one collider in play at or below the object: its components need no walk.
  engine::GameObject* object = view.gameObject();
  engine::BoxCollider* footprint = view.coll.Get();
  if (footprint && footprint->gameObject() == object && footprint->isActiveAndEnabled() &&
      object->collidersBelow() == 1) {
    Add(*footprint, view);
    return;
  }
  const engine::Type& colliderType = engine::Type::Of<engine::Collider>();
  for (const auto& component : object->components()) {
    if (!colliderType.IsAssignableFrom(component->GetType())) continue;
    auto* collider = static_cast<engine::Collider*>(component.get());
    if (collider->isActiveAndEnabled()) Add(*collider, view);
  }
}

void BoardOccupancy::Add(engine::Collider& collider, const ObjectView& view) {
  // Widened a little, as the physics grid widens its queries: the cast's own test decides.
  const engine::Bounds bounds = collider.bounds();
  const engine::Vector3 lo = bounds.min() - engine::Vector3::one() * kMargin;
  const engine::Vector3 hi = bounds.max() + engine::Vector3::one() * kMargin;
  // Cells are fixed once every box is known; until then the entry keeps its box in whole world units.
  _entries.push_back({&collider, &view, lo.x, lo.z, hi.x, hi.z, static_cast<int>(std::floor(lo.x)),
                      static_cast<int>(std::floor(lo.z)), static_cast<int>(std::floor(hi.x)),
                      static_cast<int>(std::floor(hi.z))});
}

void BoardOccupancy::Index() {
  _columns = _rows = 0;
  _starts.clear();
  _items.clear();
  _tested.assign(_entries.size(), 0);
  if (_entries.empty()) return;
  int x0 = _entries[0].x0, z0 = _entries[0].z0, x1 = _entries[0].x1, z1 = _entries[0].z1;
  for (const Entry& entry : _entries) {
    x0 = std::min(x0, entry.x0), z0 = std::min(z0, entry.z0);
    x1 = std::max(x1, entry.x1), z1 = std::max(z1, entry.z1);
  }
  _originX = static_cast<float>(x0);
  _originZ = static_cast<float>(z0);
  const float width = static_cast<float>(x1 - x0 + 1), depth = static_cast<float>(z1 - z0 + 1);
  _cell = std::max(kCellSize, std::sqrt(width * depth / static_cast<float>(kMaxCells)));
  _columns = static_cast<int>(std::ceil(width / _cell)) + 1;
  _rows = static_cast<int>(std::ceil(depth / _cell)) + 1;
  for (Entry& entry : _entries) {
    entry.x0 = CellX(entry.minX), entry.z0 = CellZ(entry.minZ), entry.x1 = CellX(entry.maxX),
    entry.z1 = CellZ(entry.maxZ);
  }
  // Counted, then filled: one array for every cell's list.
  _starts.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1, 0);
  for (const Entry& entry : _entries) {
    for (int z = entry.z0; z <= entry.z1; ++z) {
      for (int x = entry.x0; x <= entry.x1; ++x) ++_starts[static_cast<std::size_t>(z * _columns + x) + 1];
    }
  }
  for (std::size_t i = 1; i < _starts.size(); ++i) _starts[i] += _starts[i - 1];
  _items.resize(_starts.back());
  for (std::uint32_t index = 0; index < _entries.size(); ++index) {
    const Entry& entry = _entries[index];
    for (int z = entry.z0; z <= entry.z1; ++z) {
      for (int x = entry.x0; x <= entry.x1; ++x) _items[_starts[static_cast<std::size_t>(z * _columns + x)]++] = index;
    }
  }
  // The fill moved each start to the next cell's: shift them back.
  for (std::size_t i = _starts.size() - 1; i > 0; --i) _starts[i] = _starts[i - 1];
  _starts[0] = 0;
}

int BoardOccupancy::CellX(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - _originX) / _cell)), 0, std::max(_columns - 1, 0));
}

int BoardOccupancy::CellZ(float z) const {
  return std::clamp(static_cast<int>(std::floor((z - _originZ) / _cell)), 0, std::max(_rows - 1, 0));
}

bool BoardOccupancy::Departable(VehicleView& vehicle, tovan::PointDirection toward) {
  engine::BoxCollider* own = vehicle.coll.Get();
  // Read once per query: the world position walks the hierarchy, the mask looks the layers up by name.
  _cast = {vehicle.transform()->position(), vehicle.HalfExtents(), VehicleView::GetVector(toward),
           VehicleView::WayOutLayers()};
  const engine::Vector3 center = _cast.center, half = _cast.half, along = _cast.along;
  // The cast's answer counts its hits: without the vehicle's own among them one other object does not block. That
  // case (a vehicle whose collider is off) is the cast's to answer.
  if (own == nullptr || _columns == 0 || !Meets(*own)) {
    return vehicle.CheckDepartable(toward);
  }
  const engine::Vector3 reach = along * VehicleView::kWayOutReach;
  const engine::Vector3 margin = engine::Vector3::one() * kMargin;
  const engine::Vector3 far0 =
      center - half - margin + engine::Vector3(std::min(reach.x, 0.0f), 0.0f, std::min(reach.z, 0.0f));
  const engine::Vector3 far1 =
      center + half + margin + engine::Vector3(std::max(reach.x, 0.0f), 0.0f, std::max(reach.z, 0.0f));
  _swept = {far0.x, far0.z, far1.x, far1.z};
  const CellRange lane{CellX(far0.x), CellZ(far0.z), CellX(far1.x), CellZ(far1.z)};
  ++_query;
  // Outward from the vehicle, one row of cells across the lane at a time: the nearest object ends the walk.
  const bool alongX = along.x != 0.0f;
  const int first = alongX ? (along.x > 0 ? lane.x0 : lane.x1) : (along.z > 0 ? lane.z0 : lane.z1);
  const int last = alongX ? (along.x > 0 ? lane.x1 : lane.x0) : (along.z > 0 ? lane.z1 : lane.z0);
  const int step = first <= last ? 1 : -1;
  for (int at = first;; at += step) {
    const CellRange row = alongX ? CellRange{at, lane.z0, at, lane.z1} : CellRange{lane.x0, at, lane.x1, at};
    if (Blocked(vehicle, row)) return false;
    if (at == last) return true;
  }
}

bool BoardOccupancy::Meets(const engine::Collider& collider) const {
  return engine::Physics::BoxCastMeets(collider, _cast.center, _cast.half, _cast.along, engine::Quaternion::identity(),
                                       VehicleView::kWayOutReach, _cast.layers);
}

bool BoardOccupancy::Blocked(const VehicleView& vehicle, const CellRange& range) {
  for (int z = range.z0; z <= range.z1; ++z) {
    for (int x = range.x0; x <= range.x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(z * _columns + x);
      for (std::uint32_t i = _starts[cell]; i < _starts[cell + 1]; ++i) {
        const std::uint32_t index = _items[i];
        const Entry& entry = _entries[index];
        if (_tested[index] == _query || entry.view == &vehicle) continue;
        _tested[index] = _query;
        if (entry.maxX < _swept.minX || entry.minX > _swept.maxX || entry.maxZ < _swept.minZ ||
            entry.minZ > _swept.maxZ) {
          continue;
        }
        if (Meets(*entry.collider)) return true;
      }
    }
  }
  return false;
}

}  // namespace Mobrix
