// MapListPoint: an editor map of points with its spawn cells; its collection, and the data asset holding one map
// with its items.
#pragma once

#include <memory>
#include <vector>

#include "common/grid/ListPoint.h"
#include "common/grid/PointParameter.h"
#include "common/grid/StoredRecord.h"

namespace tovan {

struct MapListPoint {
  ListPoint map;
  /// Shared records: a clone of the map holds the same spawn records, so a change to one shows in both.
  std::vector<std::shared_ptr<PointParameter>> spawns;

  /// A new map with a clone of `map` and a new list of the same spawn records.
  MapListPoint Clone() const { return {map.Clone(), spawns}; }

  using StoredSelf = MapListPoint;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("map", self.map);
    visit("spawns", self.spawns);
  }
};

struct MapListPointCollection {
  std::vector<MapListPoint> maps;

  using StoredSelf = MapListPointCollection;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("maps", self.maps);
  }
};

/// A data asset: one map and its item lists.
struct MapDataAsset {
  MapListPoint map;
  std::vector<ListPoint> items;

  using StoredSelf = MapDataAsset;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("map", self.map);
    visit("items", self.items);
  }
};

}  // namespace tovan
