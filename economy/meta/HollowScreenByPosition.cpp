// HollowScreenByPosition: placing the four panels around the hole.
#include "economy/meta/HollowScreenByPosition.h"

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

namespace {
/// Sprite pixels in one world unit at scale 1.
constexpr float kPixelsPerUnit = 100.0f;
}  // namespace

// Frames a block of board cells with four panels, or closes them up again. Show moves the whole
// object onto the first cell, so the panel positions are offsets from that cell's centre. Both
// methods work from the same panels and skip those that are not set.
void HollowScreenByPosition::Show() {
  const float s = tovan::Point::PointSize;
  const float cols = static_cast<float>(AddCol);
  const float rows = static_cast<float>(AddRow);
  transform()->SetLocalPosition(Point.GetPos());
  const float spanX = s * engine::Mathf::Max(cols - 0.5f, 0.0f);
  const float spanY = s * engine::Mathf::Max(rows - 0.5f, 0.0f);
  if (Bottom) Bottom->SetLocalPosition({spanX, Outer - 0.5f * s, 0.0f});
  if (Top) Top->SetLocalPosition({spanX, s * (rows + 0.5f) - Outer, 0.0f});
  // Scale that stretches the sprite over the hole's columns: cell size 1, SpriteSize 50 and AddCol
  // 2 give 1 * 2 * 3 = 6. SpriteSize must not be 0.
  const float width = s * (kPixelsPerUnit / static_cast<float>(SpriteSize)) * (cols + 1.0f);
  const float height = Bottom ? Bottom->localScale().y : 0.0f;
  if (Bottom) Bottom->SetLocalScale({width, height, 0.0f});
  if (Top) Top->SetLocalScale({width, height, 0.0f});
  if (Left) Left->SetLocalPosition({Outer - 0.5f * s, spanY, 0.0f});
  if (Right) Right->SetLocalPosition({s * (cols + 0.5f) - Outer, spanY, 0.0f});
}

void HollowScreenByPosition::Black() {
  transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (Left) Left->SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (Right) Right->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Only the width drops to zero; the height is kept because Show reads it back from Bottom.
  const float height = Bottom ? Bottom->localScale().y : 0.0f;
  if (Bottom) Bottom->SetLocalScale({0.0f, height, 0.0f});
  if (Top) Top->SetLocalScale({0.0f, height, 0.0f});
}

}  // namespace tovan
