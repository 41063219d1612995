// FigurePainter: proportions measured in the shorter half side, so that a long bus keeps a car's windows and lamps.
#include "app/host/FigurePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Color kHeadlightColor{1.0f, 0.95f, 0.72f, 1.0f};
constexpr Color kTailLightColor{0.72f, 0.07f, 0.07f, 1.0f};
constexpr Color kSkinColor{0.96f, 0.78f, 0.62f, 1.0f};
constexpr Color kHairColor{0.32f, 0.19f, 0.1f, 1.0f};
constexpr Color kShoeColor{0.18f, 0.18f, 0.24f, 1.0f};
constexpr Color kConeColor{0.96f, 0.46f, 0.1f, 1.0f};
constexpr Color kStripeColor{0.97f, 0.97f, 0.95f, 1.0f};

// Alpha is kept, so only the brightness changes: a factor below 1 darkens, one above 1 lightens.
Color Shaded(Color color, float factor) { return Color(color.r * factor, color.g * factor, color.b * factor, color.a); }

/// The lengths that place a vehicle's parts: its half width, and the unit its windows and lamps are measured in
/// along it, as a fraction of its half length.
struct Proportions {
  float halfWidth;
  float unit;

  // A box with half width 10 and half length 40 gets min(20, 10) / 40 = 0.25, so one unit is one
  // half width. A short one, 10 by 12, gets 6 / 12 = 0.5, the largest unit possible, which keeps
  // front and rear glass apart. The 1e-3 floor avoids dividing by zero for a box of no length.
  explicit Proportions(const ScreenBox& box)
      : halfWidth(box.across.magnitude()),
        unit(std::min(box.ahead.magnitude() * 0.5f, halfWidth) / std::max(box.ahead.magnitude(), 1e-3f)) {}
  /// The t of a point `units` behind the front, and in front of the back.
  float FromFront(float units) const { return 1.0f - units * unit; }
  float FromBack(float units) const { return -1.0f + units * unit; }
};

}  // namespace

// The points go to FillConvex in the order given, so `st` must run around a convex outline.
// _points is cleared and refilled on each call to reuse its storage.
void FigurePainter::Quad(const ScreenBox& box, std::span<const Vector2> st, Color color) {
  _points.clear();
  for (Vector2 point : st) _points.push_back(box.At(point));
  _painter.FillConvex(_points, color);
}

void FigurePainter::Shadow(const ScreenBox& box, float radius) {
  // The shift follows the screen's axes, not the box's, so shadows fall the same way whichever way
  // a figure faces. Half sides of 10 and 40 give 2.2.
  const float drop = std::min(box.across.magnitude(), box.ahead.magnitude()) * 0.22f;
  _painter.RoundedBox(box.Moved({drop, -drop}), radius, kShadowColor);
}

// Paints from the ground up: each later shape covers the earlier ones, so the order of the steps
// matters.
void FigurePainter::Vehicle(const ScreenBox& box, Color color) {
  const Proportions p(box);
  const float w = p.halfWidth;
  Shadow(box, w * 0.45f);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float t : {p.FromFront(0.55f), p.FromBack(0.55f)}) {
      // Reaches from 0.7 to 1.1 half widths off the middle line; the body painted next hides all
      // but the outer part.
      const ScreenBox wheel{box.At({side * 0.9f, t}), box.across * 0.2f, box.ahead * (0.28f * p.unit)};
      _painter.RoundedBox(wheel, w * 0.06f, kTyreColor);
    }
  }
  // The front corners are rounder than the back ones: the shape says which way the vehicle faces.
  _painter.RoundedBox(box, w * 0.35f, w * 0.6f, Shaded(color, 0.78f));
  // Keeps the rim even on a long vehicle: at 10 by 40 the roof ends 0.025 * 40 = 1 short of the
  // front, and 0.1 * 10 = 1 short of the side.
  const float inset = 0.1f * p.unit;
  const ScreenBox top{box.centre, box.across * 0.9f, box.ahead * (1.0f - inset)};
  _painter.RoundedBox(top, w * 0.3f, w * 0.5f, color);
  const std::array<Vector2, 4> windscreen{{{-0.72f, p.FromFront(1.05f)},
                                           {0.72f, p.FromFront(1.05f)},
                                           {0.6f, p.FromFront(0.62f)},
                                           {-0.6f, p.FromFront(0.62f)}}};
  Quad(box, windscreen, kGlassColor);
  const std::array<Vector2, 4> rear{
      {{-0.62f, p.FromBack(0.42f)}, {0.62f, p.FromBack(0.42f)}, {0.7f, p.FromBack(0.7f)}, {-0.7f, p.FromBack(0.7f)}}};
  Quad(box, rear, kGlassColor);
  for (const float side : {-1.0f, 1.0f}) {
    // Unlike the other windows, the side glass stretches with the vehicle. At the largest unit,
    // 0.5, it still runs from -0.575 to 0.425, so its ends cannot cross.
    _painter.FillConvex(
        std::array<Vector2, 4>{box.At({side * 0.64f, p.FromBack(0.85f)}), box.At({side * 0.78f, p.FromBack(0.85f)}),
                               box.At({side * 0.78f, p.FromFront(1.15f)}), box.At({side * 0.64f, p.FromFront(1.15f)})},
        kGlassColor);
    _painter.Disc(box.At({side * 0.6f, p.FromFront(0.14f)}), w * 0.13f, kHeadlightColor);
    const ScreenBox tail{box.At({side * 0.6f, p.FromBack(0.07f)}), box.across * 0.17f, box.ahead * (0.05f * p.unit)};
    _painter.RoundedBox(tail, 0.0f, kTailLightColor);
  }
}

void FigurePainter::Walker(const ScreenBox& box, Color color, float stridePhase) {
  const float w = box.across.magnitude();
  const float swing = std::sin(stridePhase);
  _painter.Disc(box.centre + Vector2(w * 0.2f, -w * 0.2f), w * 0.85f, kShadowColor);
  for (const float side : {-1.0f, 1.0f}) {
    const ScreenBox foot{box.At({side * 0.36f, side * swing * 0.55f}), box.across * 0.17f, box.ahead * 0.28f};
    _painter.RoundedBox(foot, w * 0.17f, kShoeColor);
  }
  // The minus sign moves each hand against the foot on its side: at a phase of half pi the right
  // foot is at 0.55 and the right hand at -0.4.
  for (const float side : {-1.0f, 1.0f})
    _painter.Disc(box.At({side * 0.92f, -side * swing * 0.4f}), w * 0.17f, kSkinColor);
  const ScreenBox shoulders{box.centre, box.across * 0.85f, box.ahead * 0.42f};
  _painter.RoundedBox(shoulders, w * 0.42f, color);
  _painter.Disc(box.At({0.0f, -0.04f}), w * 0.4f, kHairColor);
  _painter.Disc(box.At({0.0f, 0.2f}), w * 0.2f, kSkinColor);
}

void FigurePainter::Bin(const ScreenBox& box, Color color) {
  // The shorter half side keeps the bin round, and inside a box that is not square.
  const float w = std::min(box.across.magnitude(), box.ahead.magnitude());
  Shadow(box, w);
  _painter.Disc(box.centre, w, Shaded(color, 0.7f));
  _painter.Disc(box.centre, w * 0.84f, color);
  _painter.Disc(box.centre, w * 0.6f, Shaded(color, 1.12f));
  const ScreenBox handle{box.centre, box.across * 0.42f, box.ahead * 0.1f};
  _painter.RoundedBox(handle, w * 0.1f, Shaded(color, 0.5f));
}

void FigurePainter::Blocker(const ScreenBox& box, Color color) {
  const float w = std::min(box.across.magnitude(), box.ahead.magnitude());
  Shadow(box, w * 0.3f);
  _painter.RoundedBox(box, w * 0.25f, color);
  // Discs shrink in turn, each leaving a ring of the one below: for w = 50 the radii are 38, 27,
  // 18 and 7.
  _painter.Disc(box.centre, w * 0.76f, kConeColor);
  _painter.Disc(box.centre, w * 0.54f, kStripeColor);
  _painter.Disc(box.centre, w * 0.36f, kConeColor);
  _painter.Disc(box.centre, w * 0.14f, Shaded(kConeColor, 1.1f));
}

}  // namespace tovan::host
