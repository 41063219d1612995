// BackgroundBoard3D: a board background of 3D tiles: at every cell corner a tile chosen by which of the four cells
// around it are empty, rented from one pool per corner mask.
#pragma once

#include <vector>

#include "common/grid/PointParameter.h"
#include "common/maps/Array2D.h"
#include "kernel/pools/PoolCollection.h"
#include "kernel/pools/PoolItem.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Mobrix {

/// A pooled background tile; the template's mask value is its pool's index.
class BackgroundTile3D : public tovan::PoolItem {
 public:
  TOVAN_TYPE(BackgroundTile3D, tovan::PoolItem)
};

class BackgroundBoard3D : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(BackgroundBoard3D, tovan::BaseFrameworkView)

  engine::Ref<engine::Transform> container;
  /// One template per corner mask value 0 to 15, in that order.
  tovan::PoolCollection<BackgroundTile3D> tiles;
  /// The filled cells of Test's 7 x 6 board.
  std::vector<tovan::PointParameter> testBoard;
  int test123 = 0;

  /// Returns every tile, then rents one per corner of `map` (cells `distance` apart) from the pool of the corner's
  /// mask over the empty cells, names it "point col:row : mask" and centres the board under `container`. The
  /// caller's map is left as it was.
  void Init(const tovan::Array2D<bool>& map, float distance);
  /// Returns every tile.
  void Clear();
  /// A 7 x 6 board with the cells of `testBoard` filled, one unit apart.
  void Test();

 protected:
  /// The pools under `container`, reusable at once, not keyed.
  void Register() override;
};

}  // namespace Mobrix
