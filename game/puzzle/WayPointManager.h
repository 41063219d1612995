// WayPointManager: a graph of waypoints laid out under one object, saved to and loaded from lists of plain records,
// with nearest-waypoint lookups for routing between two places.
#pragma once

#include <memory>
#include <vector>

#include "common/grid/LazySequence.h"
#include "common/grid/StoredRecord.h"
#include "common/pools/PoolTemplate.h"
#include "kernel/pools/Pool.h"
#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace Mobrix {

/// One saved waypoint: its id, its local position and the ids of the waypoints it connects to.
struct WayPointData {
  int id = 0;
  engine::Vector3 pos;
  std::vector<int> connects;

  using StoredSelf = WayPointData;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("pos", self.pos);
    visit("connects", self.connects);
  }
};

/// One saved graph.
struct WayPointDatabase {
  std::vector<WayPointData> data;

  using StoredSelf = WayPointDatabase;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("data", self.data);
  }
};

class WayPoint : public tovan::PoolItem {
 public:
  TOVAN_TYPE(WayPoint, tovan::PoolItem)

  int id = 0;
  std::vector<engine::Ref<WayPoint>> connects1;

  int Id() const { return id; }
  void SetId(int value) { id = value; }
  std::vector<engine::Ref<WayPoint>>& Connects1() { return connects1; }

  /// A new record with the id, the local position and the ids of the connections in order (gone ones left out).
  WayPointData GetData() const;
};

/// NOTE: there is no edit mode in this build, so loading a graph works whenever the manager exists.
class WayPointManager : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(WayPointManager, tovan::IndexBindingScript)

  std::vector<WayPointDatabase> database;
  std::vector<engine::Ref<WayPoint>> wayPoints;
  /// The waypoint template.
  tovan::PoolTemplate<WayPoint> templates;
  int test123 = 0;
  int testLoad1as = 0;
  int testLoad2as = 0;
  int testLoadsdfsdf = 0;

  /// The pool of waypoints, made at registration.
  tovan::Pool<WayPoint>* pool() const { return _pool.get(); }

  /// A waypoint under the manager at local position zero.
  WayPoint* Rent();
  /// Replaces the graph with `database[index]`: one waypoint per record at its position with its id, connected to
  /// the waypoints its ids name, then every connection made two-way. Ids that name no waypoint are skipped. An
  /// index outside the list changes nothing and logs why.
  void Load(int index);
  /// Makes every connection go both ways.
  void Add2Direction();
  /// The current graph replaces `database[index]`, or is appended when `index` is past the end.
  void Add(int index);
  /// The current graph as records.
  WayPointDatabase GetData() const;
  /// `wayPoints` becomes the active waypoints under the manager, in hierarchy order.
  void LoadChildren();
  /// Waypoint i gets id i and the name "WayPoint (i)".
  void SetIdAndRename();
  /// The waypoint nearest `target` (the first on ties); none without waypoints.
  WayPoint* ClosestToTarget(engine::Vector3 target) const;
  /// The world positions of the waypoints nearest `from` and `target`, found as they are read.
  tovan::LazySequence<engine::Vector3> FindPos(engine::Vector3 from, engine::Vector3 target) const;

 protected:
  /// Makes the pool (no parent, no reuse delay) and adopts the waypoints already listed, which hides them.
  void Register() override;

 private:
  std::vector<engine::Ref<WayPoint>> ActiveWayPoints() const;

  std::unique_ptr<tovan::Pool<WayPoint>> _pool;
};

}  // namespace Mobrix
