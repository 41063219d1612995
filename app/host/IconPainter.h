// IconPainter: the small pictures of counters, buttons and particles, drawn from flat shapes: a coin, a gem, a
// clock, a star, a booster's lightning, an arrow for moves, a flag for the level and a face.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/host/Painter.h"

namespace tovan::host {

enum class Icon { Coin, Gem, Clock, Star, Booster, Arrow, Flag, Face };

/// Each icon fills the disc it is given, upright (or turned by `turnRadians`), its parts in shades of its main
/// colour (darker rims and facets, lighter shines) and in fixed ink where a part must read on any colour.
class IconPainter {
 public:
  explicit IconPainter(Painter& painter) : _painter(painter) {}

  /// The icon a sprite (or a particle's material) of this name stands for: "coin", "gem", "clock", "star",
  /// "booster", "arrow", "flag", "face"; none for any other name.
  static std::optional<Icon> Named(std::string_view name);
  /// The icon's main colour when nothing tints it: a gold coin, a blue-green gem, a pale clock face, a yellow star,
  /// a purple booster disc, a green disc under the arrow, a red flag and a yellow face.
  static engine::Color MainColor(Icon icon);

  /// The icon in the disc of `radius` pixels about `centre`, its main colour being `color`.
  void Draw(Icon icon, engine::Vector2 centre, float radius, engine::Color color, float turnRadians = 0.0f);

  /// The dark ink of the clock's hands, the face's eyes and the flag's pole.
  static constexpr engine::Color kInk{0.13f, 0.12f, 0.16f, 1.0f};
  /// The booster's bolt.
  static constexpr engine::Color kBolt{1.0f, 0.86f, 0.2f, 1.0f};
  /// Darker rims and facets are this share of the main colour; lighter shines this far towards white.
  static constexpr float kShadeShare = 0.62f;
  static constexpr float kShineShare = 0.55f;

 private:
  /// The polygon of `unit` points (in units of the radius, y up) about the centre.
  void Polygon(std::span<const engine::Vector2> unit, engine::Color color);
  void Star();
  void Coin();
  void Gem();
  void Clock();
  void Booster();
  void Arrow();
  void Flag();
  void Face();
  /// A point `unit` radii from the centre, turned.
  engine::Vector2 At(engine::Vector2 unit) const;

  Painter& _painter;
  std::vector<engine::Vector2> _points;
  // The icon being drawn.
  engine::Vector2 _centre;
  float _radius = 0.0f;
  engine::Color _color;
  engine::Vector2 _cosSin{1.0f, 0.0f};
};

}  // namespace tovan::host
