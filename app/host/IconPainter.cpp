// IconPainter: each icon as a few discs and convex polygons in units of its radius.
#include "app/host/IconPainter.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;

constexpr std::pair<std::string_view, Icon> kIconNames[] = {
    {"coin", Icon::Coin},       {"gem", Icon::Gem},     {"clock", Icon::Clock}, {"star", Icon::Star},
    {"booster", Icon::Booster}, {"arrow", Icon::Arrow}, {"flag", Icon::Flag},   {"face", Icon::Face},
};

Color IconAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
Color IconDarker(Color color) { return IconAlpha(color * IconPainter::kShadeShare, color.a); }
Color IconLighter(Color color) {
  return Color::Lerp(color, IconAlpha(Color::white(), color.a), IconPainter::kShineShare);
}

/// The gem's outline: a flat table on top, the girdle's corners, the point at the bottom.
constexpr Vector2 kGemTableLeft{-0.45f, 0.6f}, kGemTableRight{0.45f, 0.6f};
constexpr Vector2 kGemGirdleLeft{-0.9f, 0.15f}, kGemGirdleRight{0.9f, 0.15f};
constexpr Vector2 kGemInnerLeft{-0.3f, 0.15f}, kGemInnerRight{0.3f, 0.15f};
constexpr Vector2 kGemPoint{0.0f, -0.85f};

}  // namespace

std::optional<Icon> IconPainter::Named(std::string_view name) {
  for (const auto& [named, icon] : kIconNames)
    if (named == name) return icon;
  return std::nullopt;
}

Color IconPainter::MainColor(Icon icon) {
  switch (icon) {
    case Icon::Coin:
      return {1.0f, 0.78f, 0.18f, 1.0f};
    case Icon::Gem:
      return {0.2f, 0.85f, 0.8f, 1.0f};
    case Icon::Clock:
      return {0.95f, 0.95f, 0.9f, 1.0f};
    case Icon::Star:
      return {1.0f, 0.88f, 0.1f, 1.0f};
    case Icon::Booster:
      return {0.6f, 0.3f, 0.9f, 1.0f};
    case Icon::Arrow:
      return {0.25f, 0.75f, 0.35f, 1.0f};
    case Icon::Flag:
      return {0.92f, 0.22f, 0.2f, 1.0f};
    case Icon::Face:
      return {1.0f, 0.84f, 0.25f, 1.0f};
  }
  return Color::white();
}

void IconPainter::Draw(Icon icon, Vector2 centre, float radius, Color color, float turnRadians) {
  if (radius <= 0.0f || color.a <= 0.0f) return;
  _centre = centre;
  _radius = radius;
  _color = color;
  _cosSin = {std::cos(turnRadians), std::sin(turnRadians)};
  switch (icon) {
    case Icon::Coin:
      return Coin();
    case Icon::Gem:
      return Gem();
    case Icon::Clock:
      return Clock();
    case Icon::Star:
      return Star();
    case Icon::Booster:
      return Booster();
    case Icon::Arrow:
      return Arrow();
    case Icon::Flag:
      return Flag();
    case Icon::Face:
      return Face();
  }
}

Vector2 IconPainter::At(Vector2 unit) const {
  const Vector2 turned(unit.x * _cosSin.x - unit.y * _cosSin.y, unit.x * _cosSin.y + unit.y * _cosSin.x);
  return _centre + turned * _radius;
}

void IconPainter::Polygon(std::span<const Vector2> unit, Color color) {
  _points.clear();
  for (Vector2 point : unit) _points.push_back(At(point));
  _painter.FillConvex(_points, color);
}

void IconPainter::Coin() {
  // A darker rim, the face, a thin embossed ring inside it and a shine towards the top left.
  _painter.Disc(_centre, _radius, IconDarker(_color));
  _painter.Disc(_centre, _radius * 0.8f, _color);
  _painter.Disc(_centre, _radius * 0.58f, IconDarker(IconLighter(_color)));
  _painter.Disc(_centre, _radius * 0.52f, _color);
  _painter.Disc(At({-0.42f, 0.42f}), _radius * 0.14f, IconLighter(_color));
}

void IconPainter::Star() {
  // Five points, the inner corners at 0.45 of the radius; a star is seen whole from its centre.
  _points.clear();
  for (int corner = 0; corner < 10; ++corner) {
    const float angle = engine::Mathf::PI * (0.5f + 0.2f * static_cast<float>(corner));
    const float reach = corner % 2 == 0 ? 1.0f : 0.45f;
    _points.push_back(At({reach * std::cos(angle), reach * std::sin(angle)}));
  }
  _painter.FillFan(_centre, _points, _color);
}

void IconPainter::Gem() {
  // The crown's table and sides, then three facets of the pavilion: lit on the right, shaded on the left.
  const Vector2 crown[] = {kGemGirdleLeft, kGemTableLeft, kGemTableRight, kGemGirdleRight};
  Polygon(crown, IconLighter(_color));
  const Vector2 table[] = {kGemInnerLeft, kGemTableLeft, kGemTableRight, kGemInnerRight};
  Polygon(table, Color::Lerp(_color, IconLighter(_color), 0.5f));
  const Vector2 left[] = {kGemGirdleLeft, kGemInnerLeft, kGemPoint};
  Polygon(left, IconDarker(_color));
  const Vector2 middle[] = {kGemInnerLeft, kGemInnerRight, kGemPoint};
  Polygon(middle, _color);
  const Vector2 right[] = {kGemInnerRight, kGemGirdleRight, kGemPoint};
  Polygon(right, Color::Lerp(_color, IconLighter(_color), 0.6f));
}

void IconPainter::Clock() {
  // A dark case, the face, twelve and three o'clock marks, and the hands at ten past ten.
  const Color ink = IconAlpha(kInk, _color.a);
  _painter.Disc(_centre, _radius, ink);
  _painter.Disc(_centre, _radius * 0.82f, _color);
  for (const Vector2 mark : {Vector2(0.0f, 1.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, -1.0f), Vector2(-1.0f, 0.0f)})
    _painter.Line(At(mark * 0.7f), At(mark * 0.56f), _radius * 0.1f, ink);
  _painter.Line(_centre, At({-0.34f, 0.2f}), _radius * 0.13f, ink);
  _painter.Line(_centre, At({0.38f, 0.44f}), _radius * 0.09f, ink);
  _painter.Disc(_centre, _radius * 0.1f, ink);
}

void IconPainter::Booster() {
  // A disc with a rim, and a lightning bolt of two slanted strokes meeting across the middle.
  _painter.Disc(_centre, _radius, IconDarker(_color));
  _painter.Disc(_centre, _radius * 0.84f, _color);
  const Color bolt = IconAlpha(kBolt, _color.a);
  const Vector2 upper[] = {{0.05f, 0.7f}, {0.45f, 0.7f}, {0.2f, 0.05f}, {-0.4f, 0.05f}};
  Polygon(upper, bolt);
  const Vector2 lower[] = {{-0.2f, 0.05f}, {0.4f, 0.05f}, {-0.15f, -0.75f}};
  Polygon(lower, bolt);
}

void IconPainter::Arrow() {
  // A disc with a white arrow pointing ahead: a move.
  _painter.Disc(_centre, _radius, IconDarker(_color));
  _painter.Disc(_centre, _radius * 0.84f, _color);
  const Color white = IconAlpha(Color::white(), _color.a);
  const Vector2 shaft[] = {{-0.55f, -0.14f}, {0.1f, -0.14f}, {0.1f, 0.14f}, {-0.55f, 0.14f}};
  Polygon(shaft, white);
  const Vector2 head[] = {{0.05f, -0.45f}, {0.6f, 0.0f}, {0.05f, 0.45f}};
  Polygon(head, white);
}

void IconPainter::Flag() {
  // A pole with its knob, and the flag flying to the right of it with a darker fold along its foot.
  const Color ink = IconAlpha(kInk, _color.a);
  _painter.Line(At({-0.5f, -0.95f}), At({-0.5f, 0.85f}), _radius * 0.14f, ink);
  _painter.Disc(At({-0.5f, 0.88f}), _radius * 0.12f, ink);
  const Vector2 cloth[] = {{-0.45f, -0.2f}, {0.75f, -0.05f}, {0.75f, 0.75f}, {-0.45f, 0.8f}};
  Polygon(cloth, _color);
  const Vector2 fold[] = {{-0.45f, -0.2f}, {0.75f, -0.05f}, {0.75f, 0.05f}, {-0.45f, -0.08f}};
  Polygon(fold, IconDarker(_color));
}

void IconPainter::Face() {
  // A round face with its eyes and a straight, cross mouth.
  const Color ink = IconAlpha(kInk, _color.a);
  _painter.Disc(_centre, _radius, IconDarker(_color));
  _painter.Disc(_centre, _radius * 0.88f, _color);
  _painter.Disc(At({-0.32f, 0.22f}), _radius * 0.13f, ink);
  _painter.Disc(At({0.32f, 0.22f}), _radius * 0.13f, ink);
  _painter.Line(At({-0.35f, -0.38f}), At({0.35f, -0.38f}), _radius * 0.12f, ink);
}

}  // namespace tovan::host
