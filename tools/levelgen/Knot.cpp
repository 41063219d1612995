#include "tools/levelgen/Knot.h"

namespace tovan::levelgen {
namespace {

constexpr ObjectType kCar = ObjectType::Car;
constexpr ObjectType kBlock = ObjectType::Blocker;

// A quarter turn counter-clockwise seen from above: +x (Right) becomes +z (Top).
Piece Turned(Piece piece, int quarterTurns) {
  for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
    piece = {piece.type, piece.key, -piece.row, piece.col, (piece.direction + 3) % 4};
  }
  return piece;
}

Piece Mirrored(Piece piece) {
  const int direction = piece.direction % 2 == 1 ? Reverse(piece.direction) : piece.direction;
  return {piece.type, piece.key, -piece.col, piece.row, direction};
}

// Laid around (0, 0) facing Top: two crossing cars ahead of the locked car, touching, and a block behind it.
std::vector<Piece> Lock(const KnotShape& shape) {
  return {{kCar, shape.secondKey, shape.secondOffset, 10, shape.secondFacesBack ? 3 : 1},
          {kCar, shape.firstKey, shape.firstOffset, 6, shape.firstFacesBack ? 3 : 1},
          {kCar, 0, 0, 0, 0},
          {kBlock, 0, 0, -6, 0}};
}

// Small cars 0.8 x 1.6 around an empty middle, each reaching into the next one's lane; a block in every way back
// but the key's.
std::vector<Piece> Ring(int key) {
  const Piece cars[] = {{kCar, 0, -2, -6, 1}, {kCar, 0, 6, -2, 0}, {kCar, 0, 2, 6, 3}, {kCar, 0, -6, 2, 2}};
  const Piece blocks[] = {
      {kBlock, 0, -10, -6, 0}, {kBlock, 0, 6, -10, 0}, {kBlock, 0, 10, 6, 0}, {kBlock, 0, -6, 10, 0}};
  // Each car's nose is in the side of the next one round the ring, so the car before the key is freed by the key,
  // the one before that by it, and so on: listed in that order.
  std::vector<Piece> pieces;
  for (int i = 0; i < 4; ++i) pieces.push_back(cars[(key - i + 4) % 4]);
  for (int i = 0; i < 4; ++i)
    if (i != key % 4) pieces.push_back(blocks[i]);
  return pieces;
}

}  // namespace

std::vector<Piece> KnotPieces(KnotKind kind, const KnotShape& shape, int col, int row) {
  std::vector<Piece> pieces;
  if (kind == KnotKind::Lock) pieces = Lock(shape);
  if (kind == KnotKind::Ring) pieces = Ring(shape.key);
  for (Piece& piece : pieces) {
    if (shape.mirrored) piece = Mirrored(piece);
    piece = Turned(piece, shape.quarterTurns);
    piece.col += col;
    piece.row += row;
  }
  return pieces;
}

}  // namespace tovan::levelgen
