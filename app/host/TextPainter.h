// TextPainter: interface texts drawn with DejaVu Sans through SDL_ttf, each rendered once and kept while it shows.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <string>
#include <unordered_map>

#include "app/host/Painter.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace tovan::host {

/// Where a text sits in its box: 0 left or top, 1 centre, 2 right or bottom.
struct TextPlacement {
  int column = 0;
  int row = 0;
};

class TextPainter {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  /// Starts SDL_ttf; without the font file, texts are left out (told once on stderr).
  explicit TextPainter(Painter& painter);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  /// Draws UTF-8 `text` at `pixelSize`, wrapped to the box's width, placed in the box (engine screen pixels).
  void Draw(const std::string& text, int pixelSize, engine::Rect box, TextPlacement placement, engine::Color color);
  /// Drops the renderings not drawn since the last call; the host calls it once a frame.
  void EndFrame();

 private:
  struct Rendering {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool used = false;
  };

  TTF_Font* FontOf(int pixelSize);
  Rendering* RenderingOf(const std::string& text, int pixelSize, int wrapPixels, int column);

  Painter& _painter;
  bool _started = false;
  bool _fontMissing = false;
  std::map<int, TTF_Font*> _fonts;
  std::unordered_map<std::string, Rendering> _renderings;
};

}  // namespace tovan::host
