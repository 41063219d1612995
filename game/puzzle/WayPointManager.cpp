/*
 * Keeps a waypoint graph in two forms, live pooled objects joined by references and plain records
 * joined by ids, and converts between them. Registration makes the pool that renting and loading
 * depend on. Saving walks the live list and turns each link into an id; loading rents waypoints
 * from records, resolves ids back into links, then makes the links two-way. Nearest-waypoint
 * queries read the same live list, so they see whatever was last loaded or gathered from the
 * children.
 */
#include "game/puzzle/WayPointManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Mobrix {

WayPointData WayPoint::GetData() const {
  WayPointData data{id, transform()->localPosition(), {}};
  for (const engine::Ref<WayPoint>& other : connects1) {
    if (other) data.connects.push_back(other->id);
  }
  return data;
}

void WayPointManager::Register() {
  IndexBindingScript::Register();
  _pool = std::make_unique<tovan::Pool<WayPoint>>(templates, nullptr, 0.0f);
  std::vector<WayPoint*> listed;
  for (const engine::Ref<WayPoint>& point : wayPoints) {
    if (point) listed.push_back(point.Get());
  }
  _pool->AddList(listed);
}

WayPoint* WayPointManager::Rent() { return _pool ? _pool->Rent(transform(), engine::Vector3::zero()) : nullptr; }

std::vector<engine::Ref<WayPoint>> WayPointManager::ActiveWayPoints() const {
  return _pool ? _pool->ActiveItems() : std::vector<engine::Ref<WayPoint>>{};
}

// The index is checked before anything is returned to the pool, so a rejected call leaves the
// current graph standing.
void WayPointManager::Load(int index) {
  if (!_pool || index < 0 || index >= static_cast<int>(database.size())) {
    engine::Debug::LogError(engine::Format("WayPointManager: no saved graph {0} among {1}", index, database.size()),
                            this);
    return;
  }
  _pool->ReturnAll();
  const std::vector<WayPointData>& records = database[static_cast<std::size_t>(index)].data;
  for (const WayPointData& record : records) {
    WayPoint* point = _pool->Rent(transform(), record.pos);
    if (!point) continue;
    point->id = record.id;
    // A rented waypoint may have been used before, so links left from an earlier graph are dropped
    // here.
    point->connects1.clear();
  }
  // Links need a second pass because a record may name a later one: if record 0 connects to id 5
  // and id 5 is record 3, that waypoint exists only once the first loop is done. Where ids repeat,
  // the first match takes the link.
  const std::vector<engine::Ref<WayPoint>> active = ActiveWayPoints();
  for (std::size_t k = 0; k < records.size() && k < active.size(); ++k) {
    for (int connected : records[k].connects) {
      const auto found = std::find_if(active.begin(), active.end(), [&](const engine::Ref<WayPoint>& point) {
        return point && point->id == connected;
      });
      // An id that names no waypoint is left out rather than kept as an empty link.
      if (found != active.end()) active[k]->connects1.push_back(*found);
    }
  }
  wayPoints = active;
  Add2Direction();
}

// With A linking to B and B to nothing, B gains A; a second run finds that link and adds no
// duplicate.
void WayPointManager::Add2Direction() {
  for (const engine::Ref<WayPoint>& point : wayPoints) {
    if (!point) continue;
    // The list may grow while it is walked when a point links to itself: walk a copy.
    const std::vector<engine::Ref<WayPoint>> connections = point->connects1;
    for (const engine::Ref<WayPoint>& other : connections) {
      if (!other) continue;
      std::vector<engine::Ref<WayPoint>>& back = other->connects1;
      const bool linked =
          std::any_of(back.begin(), back.end(), [&](const engine::Ref<WayPoint>& p) { return p.Get() == point.Get(); });
      if (!linked) back.push_back(point);
    }
  }
}

// A negative index appends too, since only an index inside the list replaces an entry.
void WayPointManager::Add(int index) {
  WayPointDatabase graph = GetData();
  if (index >= 0 && index < static_cast<int>(database.size())) {
    database[static_cast<std::size_t>(index)] = std::move(graph);
  } else {
    database.push_back(std::move(graph));
  }
}

WayPointDatabase WayPointManager::GetData() const {
  WayPointDatabase graph;
  for (const engine::Ref<WayPoint>& point : wayPoints) {
    if (point) graph.data.push_back(point->GetData());
  }
  return graph;
}

void WayPointManager::LoadChildren() {
  wayPoints.clear();
  for (WayPoint* point : gameObject()->GetComponentsInChildren<WayPoint>(false)) wayPoints.emplace_back(point);
}

void WayPointManager::SetIdAndRename() {
  for (std::size_t i = 0; i < wayPoints.size(); ++i) {
    if (!wayPoints[i]) continue;
    // An empty slot still uses up its number: slots 0, empty, 2 give ids 0 and 2. Live links are
    // references and survive renumbering, while graphs already saved keep the old ids.
    wayPoints[i]->id = static_cast<int>(i);
    wayPoints[i]->gameObject()->SetName("WayPoint (" + std::to_string(i) + ")");
  }
}

WayPoint* WayPointManager::ClosestToTarget(engine::Vector3 target) const {
  WayPoint* closest = nullptr;
  float best = 0.0f;
  for (const engine::Ref<WayPoint>& point : wayPoints) {
    if (!point) continue;
    const float distance = engine::Vector3::Distance(point->transform()->position(), target);
    // The first waypoint is taken whatever its distance, so the starting 0 in `best` is never
    // compared.
    if (!closest || distance < best) {
      closest = point.Get();
      best = distance;
    }
  }
  return closest;
}

tovan::LazySequence<engine::Vector3> WayPointManager::FindPos(engine::Vector3 from, engine::Vector3 target) const {
  // Each waypoint is looked up when its position is read; the manager must outlive the sequence.
  return tovan::LazySequence<engine::Vector3>([this, from, target]() -> tovan::Generator<engine::Vector3> {
    for (engine::Vector3 place : {from, target}) {
      // Both places can yield the same waypoint, giving its position twice; without waypoints the
      // sequence is empty.
      if (WayPoint* point = ClosestToTarget(place)) co_yield point->transform()->position();
    }
  });
}

}  // namespace Mobrix
