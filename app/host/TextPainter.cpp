// TextPainter: font sizes opened on demand, renderings cached by text, size, wrap width and alignment.
#include "app/host/TextPainter.h"

#include <algorithm>
#include <iostream>

namespace tovan::host {
namespace {

// Also bounds _fonts, which keeps one open font for each pixel size.
constexpr int kLargestPixelSize = 512;

int WrappedAlign(int column) {
  return column == 0 ? TTF_WRAPPED_ALIGN_LEFT : column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
}

}  // namespace

// A failed start is only reported. _started then makes FontOf return null, so each Draw ends
// without drawing, and the destructor skips TTF_Quit.
TextPainter::TextPainter(Painter& painter) : _painter(painter) {
  _started = TTF_Init() == 0;
  if (!_started) std::cerr << "tovan: cannot start SDL_ttf (" << TTF_GetError() << "); texts are not drawn\n";
}

// Fonts must be closed before TTF_Quit. The renderer must still exist here, because destroying it
// frees its textures too.
TextPainter::~TextPainter() {
  for (auto& [key, rendering] : _renderings) SDL_DestroyTexture(rendering.texture);
  for (auto& [size, font] : _fonts) TTF_CloseFont(font);
  if (_started) TTF_Quit();
}

// Opens each size once and keeps it. The first failure, at whatever size, sets _fontMissing, so
// the message is printed once and no later size is tried.
TTF_Font* TextPainter::FontOf(int pixelSize) {
  if (!_started || _fontMissing) return nullptr;
  auto found = _fonts.find(pixelSize);
  if (found != _fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
  if (!font) {
    _fontMissing = true;
    std::cerr << "tovan: cannot open the font " << kFontPath << " (" << TTF_GetError() << "); texts are not drawn\n";
    return nullptr;
  }
  return _fonts.emplace(pixelSize, font).first->second;
}

TextPainter::Rendering* TextPainter::RenderingOf(const std::string& text, int pixelSize, int wrapPixels, int column) {
  // The text goes last, so colons inside it cannot be confused with those between the numbers.
  std::string key =
      std::to_string(pixelSize) + ':' + std::to_string(wrapPixels) + ':' + std::to_string(column) + ':' + text;
  auto found = _renderings.find(key);
  if (found != _renderings.end()) return &found->second;
  TTF_Font* font = FontOf(pixelSize);
  if (!font) return nullptr;
  // Set before every rendering, since texts of different alignment share the font of their size.
  TTF_SetFontWrappedAlign(font, WrappedAlign(column));
  // Rendered white, then tinted at each draw, so a colour fade does not render it again.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapPixels));
  if (!surface) return nullptr;
  Rendering rendering{SDL_CreateTextureFromSurface(_painter.renderer(), surface), surface->w, surface->h, false};
  SDL_FreeSurface(surface);
  // A failure is not cached, so the next draw of this text tries again.
  if (!rendering.texture) return nullptr;
  return &_renderings.emplace(std::move(key), rendering).first->second;
}

void TextPainter::Draw(const std::string& text, int pixelSize, engine::Rect box, TextPlacement placement,
                       engine::Color color) {
  if (text.empty() || color.a <= 0.0f) return;
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  int wrapPixels = std::max(1, static_cast<int>(box.width));
  Rendering* rendering = RenderingOf(text, pixelSize, wrapPixels, placement.column);
  if (!rendering) return;
  rendering->used = true;
  // Column 0, 1 or 2 shifts the text by none, half or all of the spare width: 40 pixels of text in
  // a box of 100 start at 0, 30 or 60.
  float x = box.x + (box.width - static_cast<float>(rendering->width)) * 0.5f * static_cast<float>(placement.column);
  // Rows count from the top, the engine's pixels from the bottom.
  float top = box.y + box.height -
              (box.height - static_cast<float>(rendering->height)) * 0.5f * static_cast<float>(placement.row);
  SDL_FPoint corner = _painter.ToWindow(engine::Vector2(x, top));
  SDL_FRect target{corner.x, corner.y, static_cast<float>(rendering->width), static_cast<float>(rendering->height)};
  SDL_Color tint = Painter::ToSdl(color);
  // Both are set at every draw because one cached texture may serve the same text in several
  // colours within a frame.
  SDL_SetTextureColorMod(rendering->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(rendering->texture, tint.a);
  SDL_RenderCopyF(_painter.renderer(), rendering->texture, nullptr, &target);
}

// Call once after the frame's draws. A rendering used this frame has its mark cleared and
// survives; one not drawn again by the next call is destroyed, so changing texts do not pile up.
void TextPainter::EndFrame() {
  for (auto at = _renderings.begin(); at != _renderings.end();) {
    if (at->second.used) {
      at->second.used = false;
      ++at;
    } else {
      SDL_DestroyTexture(at->second.texture);
      at = _renderings.erase(at);
    }
  }
}

}  // namespace tovan::host
