/*
 * Turns a board's fill map into a grid of its corners, one larger each way, packing the four cells
 * that touch each corner into a number from 0 to 15.
 */
#include "common/extensions/MaskMapExtensions.h"

#include "common/grid/Point.h"
#include "common/maps/MapExtensions.h"

namespace tovan::TovanExtensions {

Array2D<int> GetMaskMap(Array2D<bool>& fillMap, bool reverse) {
  if (reverse) {
    for (bool& filled : fillMap.items()) filled = !filled;
  }
  Array2D<int> masks(fillMap.cols() + 1, fillMap.rows() + 1);
  // The cells around a corner, in bit order.
  static constexpr Point kAround[] = {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}};
  for (int i = 0; i < masks.cols(); ++i) {
    for (int j = 0; j < masks.rows(); ++j) {
      int mask = 0;
      for (int bit = 0; bit < 4; ++bit) {
        // At corner (0, 0) only bit 2 can be set.
        if (MyArrayExtensions::GetAtPointNull(fillMap, Point(i, j) + kAround[bit])) mask |= 1 << bit;
      }
      masks(i, j) = mask;
    }
  }
  return masks;
}

}  // namespace tovan::TovanExtensions
