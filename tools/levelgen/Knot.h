// Knot: a small group of vehicles and blocks placed on purpose so that the order of the moves matters: a vehicle
// that can leave only after two others, or a ring of vehicles each blocking the next that one key vehicle opens.
#pragma once

#include <vector>

#include "tools/levelgen/BoardModel.h"

namespace tovan::levelgen {

enum class KnotKind {
  None,
  /// A vehicle with a block behind it and two crossing vehicles ahead: it leaves only once both have gone.
  Lock,
  /// Four vehicles in a ring, each nosed into the side of the next, every way back shut by a block but the key's:
  /// the key backs out first, and each vehicle frees the one before it in the ring.
  Ring,
};

/// How the knot is laid: turned by quarter turns, mirrored, which ring member is the key, and for a lock where the
/// two crossing vehicles stand along it (cells off its axis) and which way each faces.
struct KnotShape {
  int quarterTurns = 0;
  bool mirrored = false;
  int key = 0;
  int firstOffset = 0;
  int secondOffset = 0;
  int firstKey = 0;
  int secondKey = 0;
  bool firstFacesBack = false;
  bool secondFacesBack = false;
};

/// The most cells a lock's crossing vehicle may stand off its axis and still cross its lane.
inline constexpr int kLockOffsetCells = 5;

/// The knot's pieces around cell (col, row): the vehicles first, in an order they can leave in (a lock's locked
/// vehicle last, a ring's key first), then the blocks.
std::vector<Piece> KnotPieces(KnotKind kind, const KnotShape& shape, int col, int row);

}  // namespace tovan::levelgen
