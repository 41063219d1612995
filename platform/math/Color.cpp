// Color: HSV conversion and the byte form.
#include "platform/math/Color.h"

namespace engine {
namespace {

// Converts float colours to bytes and between RGB and HSV. Both HSV directions split the hue
// circle into six sectors: RGBToHSV picks an offset from the largest channel, and HSVToRGB picks a
// channel order from the sector number.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f), 0, 255));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
  float delta = max - Mathf::Min({rgb.r, rgb.g, rgb.b});
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Sector offsets: red at 0, green at 2, blue at 4 sixths of the circle.
  float sixths = 0.0f;
  if (max == rgb.r) {
    sixths = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sixths = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sixths / 6.0f;
  // Only the red case goes negative, when blue exceeds green: (1, 0, 0.5) gives -0.5 sixths, so
  // about -0.083, which wraps to 0.917.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result(v, v, v);
  if (s != 0.0f) {
    float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    int sector = Mathf::FloorToInt(sixths);
    float f = sixths - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // f is the position inside the sector. Hue 1/12 with s = v = 1 gives sixths = 0.5, sector 0, p
    // = 0 and t = 0.5, so (1, 0.5, 0).
    switch (sector % 6) {
      case 0:
        result = {v, t, p};
        break;
      case 1:
        result = {q, v, p};
        break;
      case 2:
        result = {p, v, t};
        break;
      case 3:
        result = {p, q, v};
        break;
      case 4:
        result = {t, p, v};
        break;
      default:
        result = {v, p, q};
        break;
    }
  }
  if (!hdr) result = {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b)};
  return result;
}

}  // namespace engine
