// BackgroundBoard2D: a tiled 2D board background: a checkerboard of cell tiles and, at every cell corner, an edge
// piece chosen by which of the four cells around it are filled.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/grid/Point.h"
#include "common/maps/Array2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/math/Vector2.h"

namespace Mobrix {

/// One background tile: the renderer that shows its sprite.
class BackgroundTile2D : public engine::Behaviour {
 public:
  TOVAN_TYPE(BackgroundTile2D, engine::Behaviour)

  engine::Ref<engine::SpriteRenderer> Renderer;
};

class BackgroundBoard2D : public engine::Behaviour {
 public:
  TOVAN_TYPE(BackgroundBoard2D, engine::Behaviour)

  using Sprite = std::shared_ptr<const engine::Sprite>;

  bool InitTile = false;
  engine::Ref<engine::Transform> TileParent;
  /// Builds a tile: an object with a BackgroundTile2D.
  engine::Prefab TileTemplate;
  Sprite OddTileSprite;
  Sprite EvenTileSprite;
  std::vector<engine::Ref<BackgroundTile2D>> Tiles;
  bool InitBoundaryTile = false;
  engine::Ref<engine::Transform> BoundaryTileParent;
  engine::Prefab BoundaryTileTemplate;
  /// One edge piece per corner mask value 0 to 15.
  std::array<Sprite, 16> BoundaryTileSprites{};
  std::vector<engine::Ref<BackgroundTile2D>> BoundaryTiles;

  /// The (cols + 1) x (rows + 1) corner mask map: corner (i, j) has bit 0 for cell (i - 1, j - 1), bit 1 for
  /// (i, j - 1), bit 2 for (i, j) and bit 3 for (i - 1, j), each set when that cell is on the map and filled.
  static tovan::Array2D<int> GetMaskMap(const tovan::Array2D<bool>& fillMap);

  /// Takes the boundary tiles already under BoundaryTileParent (when InitBoundaryTile is set) and hides them all.
  void Load();
  void InitBoard(const tovan::Array2D<bool>& map) { InitBoard(map, {1.0f, 1.0f}); }
  /// Lays the cell tiles (every cell, filled or not) and the corner pieces, `size` being the world size of a cell.
  void InitBoard(const tovan::Array2D<bool>& map, engine::Vector2 size);
  /// Hides every boundary tile and every tile that still exists.
  void Clear();
  /// Destroys every boundary tile at once and forgets them.
  void Delete();
  /// A cell tile for `point`: a hidden one reused or a new copy, named and placed, with the checkerboard sprite.
  engine::Ref<BackgroundTile2D> GetATile(const tovan::Point& point);
  /// A corner tile for `point`, named and placed.
  engine::Ref<BackgroundTile2D> GetABgTile(const tovan::Point& point);

  /// A 10 x 10 board, every cell filled.
  void Test();
  /// A 10 x 10 board with only the four middle cells filled.
  void Test2();

 protected:
  void Start() override { Load(); }

 private:
  engine::Ref<BackgroundTile2D> TakeTile(std::vector<engine::Ref<BackgroundTile2D>>& tiles,
                                         const engine::Prefab& prefab, engine::Transform* parent,
                                         const tovan::Point& point);
};

}  // namespace Mobrix
