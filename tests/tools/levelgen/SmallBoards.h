// SmallBoards: the hand-made boards of the generator's tests, on the smaller road, and the piece types they use.
#pragma once

#include <utility>
#include <vector>

#include "tools/levelgen/BoardModel.h"

namespace tovan::levelgen::testboards {

constexpr ObjectType Car = ObjectType::Car;
constexpr ObjectType Block = ObjectType::Blocker;
constexpr ObjectType Walker = ObjectType::Human;

// The smaller road: x within [-1.2, 5.2], z within [-1.2, 7.2]. Cells are 0.2 apart; a car of key 1 is 0.8 x 2.2,
// of key 0 0.8 x 1.6, a block 0.8 x 0.8.
inline Board MakeBoard(std::vector<Piece> pieces, std::vector<Route> routes = {}) {
  return Board{*RoadBounds(0), std::move(pieces), std::move(routes)};
}

}  // namespace tovan::levelgen::testboards
