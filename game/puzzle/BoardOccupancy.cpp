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
  const int below = object->collidersBelow();
  if (below == 0) return;
  engine::BoxCollider* footprint = view.coll.Get();
  if (footprint && footprint->gameObject() == object && footprint->isActiveAndEnabled() && below == 1) {
    Add(footprint, view, below);
    return;
  }
  const std::size_t before = _entries.size();
  const engine::Type& colliderType = engine::Type::Of<engine::Collider>();
  for (const auto& component : object->components()) {
    if (!colliderType.IsAssignableFrom(component->GetType())) continue;
    auto* collider = static_cast<engine::Collider*>(component.get());
    if (collider->isActiveAndEnabled()) Add(collider, view, below);
  }
  // Its colliders are all below it: an entry without one keeps its place in the walk of Update.
  if (_entries.size() == before) Add(nullptr, view, below);
}

void BoardOccupancy::Add(engine::Collider* collider, const ObjectView& view, int below) {
  Entry& entry = _entries.emplace_back();
  entry.collider = collider;
  entry.view = &view;
  entry.viewId = view.GetInstanceID();
  entry.below = below;
  if (collider) Place(entry, collider->bounds());
}

void BoardOccupancy::Place(Entry& entry, const engine::Bounds& bounds) {
  // Widened a little, as the physics grid widens its queries: the cast's own test decides.
  const engine::Vector3 lo = bounds.min() - engine::Vector3::one() * kMargin;
  const engine::Vector3 hi = bounds.max() + engine::Vector3::one() * kMargin;
  entry.minX = lo.x, entry.minZ = lo.z, entry.maxX = hi.x, entry.maxZ = hi.z;
}

void BoardOccupancy::Update(const BoardSetup& board) {
  if (!DropLeft(board)) {
    Take(board);
    return;
  }
  if (FollowMoves()) Index();
}

bool BoardOccupancy::DropLeft(const BoardSetup& board) {
  // Objects leave from anywhere in the rent order and come only at its end: the entries of those still here come
  // in the same order, and the ones skipped over belong to objects gone.
  // A gone entry stays listed in its cells until the next index: it is skipped there, never read through.
  const auto drop = [](Entry& entry) { entry = {nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, kGone, 0}; };
  std::size_t at = 0;
  bool same = true;
  board.objects.ForActives([&](const ObjectView* view) {
    const int below = view->gameObject()->collidersBelow();
    if (!same || below == 0) return;
    const std::int64_t id = view->GetInstanceID();
    for (; at < _entries.size() && _entries[at].viewId != id; ++at) drop(_entries[at]);
    if (at == _entries.size() || _entries[at].below != below) {
      same = false;
      return;
    }
    while (at < _entries.size() && _entries[at].viewId == id) ++at;
  });
  for (; same && at < _entries.size(); ++at) drop(_entries[at]);
  return same;
}

bool BoardOccupancy::FollowMoves() {
  bool moved = false;
  engine::Bounds bounds;
  for (Entry& entry : _entries) {
    // A collider switched off without its object's count changing meets no cast, as the cast's own test says.
    if (entry.collider == nullptr || !engine::Physics::PlacedBounds(*entry.collider, bounds)) continue;
    const Entry before = entry;
    Place(entry, bounds);
    moved = moved || entry.minX != before.minX || entry.minZ != before.minZ || entry.maxX != before.maxX ||
            entry.maxZ != before.maxZ;
  }
  return moved;
}

void BoardOccupancy::Index() {
  std::erase_if(_entries, [](const Entry& entry) { return entry.viewId == kGone; });
  _columns = _rows = 0;
  _starts.clear();
  _items.clear();
  _tested.assign(_entries.size(), 0);
  const auto placed = [](const Entry& entry) { return entry.collider != nullptr; };
  const auto first = std::find_if(_entries.begin(), _entries.end(), placed);
  if (first == _entries.end()) return;
  float minX = first->minX, minZ = first->minZ, maxX = first->maxX, maxZ = first->maxZ;
  for (const Entry& entry : _entries) {
    if (!placed(entry)) continue;
    minX = std::min(minX, entry.minX), minZ = std::min(minZ, entry.minZ);
    maxX = std::max(maxX, entry.maxX), maxZ = std::max(maxZ, entry.maxZ);
  }
  _originX = std::floor(minX);
  _originZ = std::floor(minZ);
  const float width = std::floor(maxX) - _originX + 1.0f, depth = std::floor(maxZ) - _originZ + 1.0f;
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
    if (!placed(entry)) continue;
    for (int z = entry.z0; z <= entry.z1; ++z) {
      for (int x = entry.x0; x <= entry.x1; ++x) ++_starts[static_cast<std::size_t>(z * _columns + x) + 1];
    }
  }
  for (std::size_t i = 1; i < _starts.size(); ++i) _starts[i] += _starts[i - 1];
  _items.resize(_starts.back());
  for (std::uint32_t index = 0; index < _entries.size(); ++index) {
    const Entry& entry = _entries[index];
    if (!placed(entry)) continue;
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
        if (_tested[index] == _query || entry.collider == nullptr || entry.view == &vehicle) continue;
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
