// InterfaceRenderer: the canvases over the world: images as coloured rectangles, texts in DejaVu Sans.
#pragma once

#include <string_view>
#include <vector>

#include "app/host/IconPainter.h"
#include "app/host/Painter.h"
#include "app/host/TextPainter.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan::host {

/// What is drawn, and how:
/// - canvases that sort themselves (roots, and nested ones that override sorting) in turn: camera and world
///   canvases first, overlays last, each kind by sorting order, then creation order; a canvas draws its elements
///   depth-first, parents under children, earlier siblings under later ones;
/// - an enabled Image on an active object is its rectangle in its drawn colour (the canvas groups' alpha included),
///   times its sprite's shade when it has a sprite; a Filled image of the horizontal or vertical kind only up to its
///   fill amount (radial fills show as a vertical fill of the same amount);
/// - an enabled RawImage is its rectangle in its drawn colour times its texture's shade (by the texture's name);
/// - an enabled Text or RichTextLabel (its markup removed) is wrapped to its rectangle's width and placed by its
///   alignment, at its font size times the pixels one canvas unit covers there (the canvas scaler's factor on a
///   scaled overlay);
/// - overlays place their elements in screen pixels; other canvases go through their event camera.
/// Rectangles that do not span the screen's width or height have rounded corners; an image that takes the pointer
/// on or under a Selectable (a button's face) stands on a darker lip along its bottom; an image whose sprite is
/// named "disc" is round (a pill when not square), in its drawn colour without a shade; one whose sprite names an
/// icon (IconPainter::Named) is that icon, upright in the largest disc its rectangle holds, its colours times the
/// drawn colour.
/// Rotated rectangles are drawn turned, texts upright within the rectangle's screen box.
class InterfaceRenderer {
 public:
  explicit InterfaceRenderer(Painter& painter) : _painter(painter), _text(painter), _icons(painter) {}

  /// The sprite name of an image drawn as a disc (or a pill, when its rectangle is not square) in its colour.
  static constexpr std::string_view kDiscSprite = "disc";

  void Draw();

 private:
  void DrawCanvas(const engine::ui::Canvas& canvas);
  void DrawElement(const engine::GameObject& element, const engine::ui::Canvas& sorting, const engine::Camera* camera);
  void DrawImage(const engine::ui::Image& image, const engine::ui::RectTransform& area, const engine::Camera* camera);
  void DrawRawImage(const engine::ui::RawImage& image, const engine::ui::RectTransform& area,
                    const engine::Camera* camera);
  /// How a rectangle is drawn: with rounded corners unless it spans the screen; a control's face over a darker copy
  /// of itself a little lower, as a button stands out; a disc as round as its shorter side allows.
  enum class Face { Plain, Control, Disc };
  /// The local rectangle `part` of `area`, filled in `color`.
  void DrawQuad(engine::Rect part, const engine::ui::RectTransform& area, const engine::Camera* camera,
                engine::Color color, Face face = Face::Plain);
  void DrawText(const engine::ui::TextGraphic& text, const engine::ui::RectTransform& area,
                const engine::Camera* camera);

  Painter& _painter;
  TextPainter _text;
  IconPainter _icons;
  std::vector<engine::ui::Canvas*> _canvases;
};

}  // namespace tovan::host
