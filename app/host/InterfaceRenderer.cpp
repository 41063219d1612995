// InterfaceRenderer: the sorting of canvases, the walk of their elements and the projection of rectangles.
#include "app/host/InterfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/host/SpriteShade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/engine/ui/Selectable.h"

namespace tovan::host {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RenderMode;

/// Overlays are drawn in screen pixels; the others through a camera (none: not drawn).
bool IsOverlay(const Canvas& canvas) {
  const Canvas* root = canvas.rootCanvas();
  return root->renderMode == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Vector2 ToScreen(Vector3 world, const engine::Camera* camera) {
  Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  return {screen.x, screen.y};
}

/// The part of the local rectangle a filled image shows; radial fills stand in as vertical ones from the bottom.
engine::Rect FilledPart(const engine::ui::Image& image, engine::Rect local) {
  if (image.type != engine::ui::ImageType::Filled) return local;
  bool horizontal = image.fillMethod == engine::ui::FillMethod::Horizontal;
  bool radial = !horizontal && image.fillMethod != engine::ui::FillMethod::Vertical;
  // Origin 1 fills from the right (horizontal) or the top (vertical).
  bool fromFar = !radial && image.fillOrigin == 1;
  float& start = horizontal ? local.x : local.y;
  float& size = horizontal ? local.width : local.height;
  if (fromFar) start += size * (1.0f - image.fillAmount());
  size *= image.fillAmount();
  return local;
}

/// A rounded corner takes this much of the shorter side, up to a most in pixels.
constexpr float kCornerShare = 0.18f;
constexpr float kMostCornerPixels = 28.0f;
/// A button's lip: its face's shape this share of its height lower, this much darker.
constexpr float kLipShare = 0.07f;
constexpr float kLipShade = 0.65f;

/// An image on a selectable or under one, taking the pointer: the face of a control.
bool IsControlFace(const engine::ui::Image& image) {
  if (!image.raycastTarget) return false;
  for (const engine::Transform* at = image.transform(); at; at = at->parent())
    if (at->gameObject()->GetComponent<engine::ui::Selectable>()) return true;
  return false;
}

/// The screen box of the local rectangle `part` of `area`.
ScreenBox BoxOf(engine::Rect part, const engine::ui::RectTransform& area, const engine::Camera* camera) {
  const Vector2 low = ToScreen(area.TransformPoint(Vector3(part.xMin(), part.yMin(), 0.0f)), camera);
  const Vector2 right = ToScreen(area.TransformPoint(Vector3(part.xMax(), part.yMin(), 0.0f)), camera);
  const Vector2 up = ToScreen(area.TransformPoint(Vector3(part.xMin(), part.yMax(), 0.0f)), camera);
  return {(right + up) * 0.5f, (right - low) * 0.5f, (up - low) * 0.5f};
}

TextPlacement PlacementOf(engine::ui::TextAnchor anchor) {
  int value = static_cast<int>(anchor);
  return {value % 3, value / 3};
}

}  // namespace

void InterfaceRenderer::Draw() {
  _canvases.clear();
  for (Canvas* canvas : Canvas::allCanvases()) {
    if (canvas->sortingCanvas() == canvas) _canvases.push_back(canvas);
  }
  std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (IsOverlay(*a) != IsOverlay(*b)) return IsOverlay(*b);
    return a->sortingOrder < b->sortingOrder;
  });
  for (const Canvas* canvas : _canvases) DrawCanvas(*canvas);
  _text.EndFrame();
}

void InterfaceRenderer::DrawCanvas(const Canvas& canvas) {
  const engine::Camera* camera = IsOverlay(canvas) ? nullptr : canvas.eventCamera();
  if (!IsOverlay(canvas) && !camera) return;
  DrawElement(*canvas.gameObject(), canvas, camera);
}

void InterfaceRenderer::DrawElement(const engine::GameObject& element, const Canvas& sorting,
                                    const engine::Camera* camera) {
  if (!element.activeInHierarchy()) return;
  // A nested canvas that sorts itself is drawn in its own turn.
  const Canvas* own = Canvas::Of(&element);
  if (own && own != &sorting && own->gameObject() == &element && own->sortingCanvas() == own) return;
  if (const engine::ui::RectTransform* area = engine::ui::RectTransform::Of(&element)) {
    for (const auto& component : element.components()) {
      auto* graphic = dynamic_cast<const engine::ui::Graphic*>(component.get());
      if (!graphic || !graphic->enabled()) continue;
      if (auto* image = dynamic_cast<const engine::ui::Image*>(graphic)) DrawImage(*image, *area, camera);
      if (auto* raw = dynamic_cast<const engine::ui::RawImage*>(graphic)) DrawRawImage(*raw, *area, camera);
      if (auto* text = dynamic_cast<const engine::ui::TextGraphic*>(graphic)) DrawText(*text, *area, camera);
    }
  }
  for (const auto& child : element.children()) DrawElement(*child, sorting, camera);
}

void InterfaceRenderer::DrawImage(const engine::ui::Image& image, const engine::ui::RectTransform& area,
                                  const engine::Camera* camera) {
  if (const std::optional<Icon> icon = image.sprite() ? IconPainter::Named(image.sprite()->name()) : std::nullopt) {
    const ScreenBox box = BoxOf(area.rect(), area, camera);
    const float radius = std::min(box.across.magnitude(), box.ahead.magnitude());
    _icons.Draw(*icon, box.centre, radius, IconPainter::MainColor(*icon) * image.drawnColor());
    return;
  }
  // The disc sprite is a shape, not a picture: no shade.
  const bool disc = image.sprite() && image.sprite()->name() == kDiscSprite;
  const Face face = disc ? Face::Disc : IsControlFace(image) ? Face::Control : Face::Plain;
  const engine::Color shade = disc ? engine::Color::white() : SpriteShade(image.spriteName());
  DrawQuad(FilledPart(image, area.rect()), area, camera, image.drawnColor() * shade, face);
}

void InterfaceRenderer::DrawRawImage(const engine::ui::RawImage& image, const engine::ui::RectTransform& area,
                                     const engine::Camera* camera) {
  const std::string name = image.texture ? image.texture->name() : std::string();
  DrawQuad(area.rect(), area, camera, image.drawnColor() * SpriteShade(name));
}

void InterfaceRenderer::DrawQuad(engine::Rect part, const engine::ui::RectTransform& area, const engine::Camera* camera,
                                 engine::Color color, Face face) {
  const ScreenBox box = BoxOf(part, area, camera);
  const float width = 2.0f * box.across.magnitude();
  const float height = 2.0f * box.ahead.magnitude();
  // What spans the screen (a background, a shade, a bar) keeps its square corners.
  const bool spans =
      width >= static_cast<float>(_painter.width()) - 1.0f || height >= static_cast<float>(_painter.height()) - 1.0f;
  const float shorter = std::min(width, height);
  const float radius = face == Face::Disc ? shorter * 0.5f
                       : spans            ? 0.0f
                                          : std::min(shorter * kCornerShare, kMostCornerPixels);
  if (face == Face::Control && !spans) {
    const engine::Color lip(color.r * kLipShade, color.g * kLipShade, color.b * kLipShade, color.a);
    _painter.RoundedBox(box.Moved({0.0f, -height * kLipShare}), radius, lip);
  }
  _painter.RoundedBox(box, radius, color);
}

void InterfaceRenderer::DrawText(const engine::ui::TextGraphic& text, const engine::ui::RectTransform& area,
                                 const engine::Camera* camera) {
  auto* rich = dynamic_cast<const engine::ui::RichTextLabel*>(&text);
  const std::string shown = rich ? rich->parsedText() : text.text();
  engine::Rect local = area.rect();
  Vector2 low = ToScreen(area.TransformPoint(Vector3(local.xMin(), local.yMin(), 0.0f)), camera);
  Vector2 high = ToScreen(area.TransformPoint(Vector3(local.xMax(), local.yMax(), 0.0f)), camera);
  // Pixels one canvas unit covers here: the scaler's factor and every scale above the text.
  Vector2 unit = ToScreen(area.TransformPoint(Vector3(0.0f, 1.0f, 0.0f)), camera) -
                 ToScreen(area.TransformPoint(Vector3::zero()), camera);
  int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * unit.magnitude()));
  engine::Rect box = engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                              std::max(low.y, high.y));
  _text.Draw(shown, pixelSize, box, PlacementOf(text.alignment()), text.drawnColor());
}

}  // namespace tovan::host
