/*
 * Covers the corners of a board with pooled 3D tiles, using the corner's mask as the pool index.
 * Init returns the tiles of the previous layout before renting new ones, and Register sets up the
 * pools it rents from.
 */
#include "game/puzzle/BackgroundBoard3D.h"

#include "common/extensions/MaskMapExtensions.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"

namespace Mobrix {

void BackgroundBoard3D::Register() {
  BaseFrameworkView::Register();
  tiles.Init(container.Get(), 0.0f, false);
}

void BackgroundBoard3D::Init(const tovan::Array2D<bool>& map, float distance) {
  Clear();
  // The tiles edge the empty cells, so the fill is inverted first: on a copy, the caller keeps its map.
  tovan::Array2D<bool> empty = map;
  const tovan::Array2D<int> masks = tovan::TovanExtensions::GetMaskMap(empty, true);
  for (int col = 0; col < masks.cols(); ++col) {
    for (int row = 0; row < masks.rows(); ++row) {
      const int mask = masks(col, row);
      // Mask 0 rents a tile too: on a fully filled map every corner draws from pool 0.
      BackgroundTile3D* tile = tiles.PoolAt(mask).Rent(
          container.Get(), {static_cast<float>(col) * distance, 0.0f, static_cast<float>(row) * distance});
      if (tile) tile->gameObject()->SetName(engine::Format("point {0}:{1} : {2}", col, row, mask));
    }
  }
  if (container) {
    const float cols = static_cast<float>(map.cols());
    const float rows = static_cast<float>(map.rows());
    // For 7 x 6 cells at distance 1 this is (-3.5, 0, -2): corners span -3.5 to 3.5 in x and -2 to
    // 4 in z.
    container->SetLocalPosition({-cols * 0.5f * distance, 0.0f, (rows - 2.0f) * -0.5f * distance});
  }
}

void BackgroundBoard3D::Clear() {
  if (tiles.IsInitialized()) tiles.ReturnAll();
}

void BackgroundBoard3D::Test() {
  tovan::Array2D<bool> map(7, 6);
  for (const tovan::PointParameter& cell : testBoard) {
    if (map.Contains(cell.col, cell.row)) map(cell.col, cell.row) = true;
  }
  Init(map, 1.0f);
}

}  // namespace Mobrix
