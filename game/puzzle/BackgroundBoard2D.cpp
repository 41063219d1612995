/*
 * Lays out a board from two sets of tiles: one per cell, with a checkerboard sprite, and one per
 * cell corner, with a sprite picked by the corner's mask. InitBoard first hides what is shown
 * through Clear, then fetches its tiles with GetATile and GetABgTile, which both go through
 * TakeTile and reuse hidden tiles before making new ones. A tile's active flag thus records
 * whether it is free, so hiding must come before a new layout. Load gathers boundary tiles already
 * under their parent for the same reuse.
 */
#include "game/puzzle/BackgroundBoard2D.h"

#include <string>

#include "common/extensions/MaskMapExtensions.h"
#include "common/grid/PointExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Mobrix {

tovan::Array2D<int> BackgroundBoard2D::GetMaskMap(const tovan::Array2D<bool>& fillMap) {
  tovan::Array2D<bool> copy = fillMap;
  // False leaves the fill as it is, so the bits mark filled cells; BackgroundBoard3D passes true
  // to mark the empty ones.
  return tovan::TovanExtensions::GetMaskMap(copy, false);
}

void BackgroundBoard2D::Load() {
  if (!InitBoundaryTile) return;
  BoundaryTiles.clear();
  if (BoundaryTileParent) {
    for (BackgroundTile2D* tile : BoundaryTileParent->gameObject()->GetComponentsInChildren<BackgroundTile2D>(false)) {
      tile->gameObject()->SetActive(false);
      BoundaryTiles.emplace_back(tile);
    }
  }
  Clear();
}

void BackgroundBoard2D::InitBoard(const tovan::Array2D<bool>& map, engine::Vector2 size) {
  Clear();
  const float cols = static_cast<float>(map.cols());
  const float rows = static_cast<float>(map.rows());
  if (InitTile) {
    if (TileTemplate) {
      for (int col = 0; col < map.cols(); ++col) {
        for (int row = 0; row < map.rows(); ++row) GetATile({col, row});
      }
    }
    // Half a cell is added because tiles sit at cell centres: 4 columns of width 1 give -1.5. The
    // float division keeps the half for odd counts.
    if (TileParent) TileParent->SetLocalPosition({size.x * (-cols / 2 + 0.5f), size.y * (-rows / 2 + 0.5f), 0.0f});
  }
  if (InitBoundaryTile) {
    const tovan::Array2D<int> masks = GetMaskMap(map);
    for (int col = 0; col < masks.cols(); ++col) {
      for (int row = 0; row < masks.rows(); ++row) {
        engine::Ref<BackgroundTile2D> tile = GetABgTile({col, row});
        // In the map of Test2, corner (4, 5) touches filled cells (4, 4), bit 1, and (4, 5), bit
        // 2, so it takes sprite 6; corner (5, 5) has all four filled and takes 15.
        if (tile && tile->Renderer)
          tile->Renderer->sprite = BoundaryTileSprites[static_cast<std::size_t>(masks(col, row))];
      }
    }
    // No half cell here: corners run from 0 to cols, so 4 columns of width 1 start at -2 and end
    // at 2.
    if (BoundaryTileParent) BoundaryTileParent->SetLocalPosition({size.x * -cols / 2, size.y * -rows / 2, 0.0f});
  }
}

void BackgroundBoard2D::Clear() {
  for (const engine::Ref<BackgroundTile2D>& tile : BoundaryTiles) {
    if (tile) tile->gameObject()->SetActive(false);
  }
  for (const engine::Ref<BackgroundTile2D>& tile : Tiles) {
    if (tile) tile->gameObject()->SetActive(false);
  }
}

void BackgroundBoard2D::Delete() {
  for (const engine::Ref<BackgroundTile2D>& tile : BoundaryTiles) {
    if (tile) engine::Object::DestroyImmediate(tile->gameObject());
  }
  // The list must be emptied too, or it would keep references to destroyed objects. Cell tiles in
  // Tiles are left alone.
  BoundaryTiles.clear();
}

engine::Ref<BackgroundTile2D> BackgroundBoard2D::GetATile(const tovan::Point& point) {
  engine::Ref<BackgroundTile2D> tile = TakeTile(Tiles, TileTemplate, TileParent.Get(), point);
  // Without an EvenTileSprite the tile keeps the sprite it already has.
  if (tile && tile->Renderer && EvenTileSprite) {
    // The even cells take the sprite named odd: the sprites were drawn the other way round.
    tile->Renderer->sprite = tovan::PointExtension::IsEven(point) ? OddTileSprite : EvenTileSprite;
  }
  return tile;
}

engine::Ref<BackgroundTile2D> BackgroundBoard2D::GetABgTile(const tovan::Point& point) {
  return TakeTile(BoundaryTiles, BoundaryTileTemplate, BoundaryTileParent.Get(), point);
}

engine::Ref<BackgroundTile2D> BackgroundBoard2D::TakeTile(std::vector<engine::Ref<BackgroundTile2D>>& tiles,
                                                          const engine::Prefab& prefab, engine::Transform* parent,
                                                          const tovan::Point& point) {
  engine::Ref<BackgroundTile2D> tile;
  for (const engine::Ref<BackgroundTile2D>& candidate : tiles) {
    // Tests the tile's own flag, so a tile in use under an inactive parent is not taken for a free
    // one.
    if (candidate && !candidate->gameObject()->activeSelf()) {
      tile = candidate;
      break;
    }
  }
  if (!tile) {
    engine::GameObject* made = prefab ? prefab.Instantiate(parent) : nullptr;
    BackgroundTile2D* component = made ? made->GetComponent<BackgroundTile2D>() : nullptr;
    // Reached when no hidden tile is left and the prefab is unset or yields no BackgroundTile2D;
    // callers must expect null.
    if (!component) return nullptr;
    tile = component;
    tiles.push_back(tile);
  }
  tile->gameObject()->SetActive(true);
  if (parent) tile->transform()->SetParent(parent, false);
  tile->gameObject()->SetName("Tile " + std::to_string(point.col) + "/" + std::to_string(point.row));
  // Set after the parent, since the position is relative to it.
  tile->transform()->SetLocalPosition(point.GetPos());
  return tile;
}

void BackgroundBoard2D::Test() { InitBoard(tovan::Array2D<bool>(10, 10, true)); }

void BackgroundBoard2D::Test2() {
  tovan::Array2D<bool> map(10, 10);
  for (const tovan::Point& cell : {tovan::Point(4, 4), tovan::Point(4, 5), tovan::Point(5, 4), tovan::Point(5, 5)}) {
    map(cell.col, cell.row) = true;
  }
  InitBoard(map);
}

}  // namespace Mobrix
