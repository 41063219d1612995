// SingleLayer: one physics layer number, set in the scene, with its mask.
#pragma once

namespace tovan {

struct SingleLayer {
  /// A physics layer number, 0..31.
  int layerIndex = 0;

  int LayerIndex() const { return layerIndex; }
  /// Stores `index`; a number outside 0..31 is refused with an error log.
  void Set(int index);
  /// 1 shifted left by the layer number; 0 (no layer), with an error log, for a number outside 0..31.
  int Mask() const;
};

}  // namespace tovan
