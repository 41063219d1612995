// Window: the desktop window and its renderer, synchronised to the display, with the painter that draws into it.
#pragma once

#include <SDL.h>
#include <memory>
#include <string>

#include "app/host/Painter.h"
#include "platform/math/Vector2Int.h"

namespace tovan::host {

/// The largest window of the game's portrait shape (9:16, in whole steps of 9 by 16 pixels) within 90 % of the
/// display's usable area (`usable`, in pixels); one step where the display is smaller.
engine::Vector2Int FittedWindowPixels(engine::Vector2Int usable);

class Window {
 public:
  /// Opens a resizable window "Tovan" fitted to the first display's usable area and centred on it; null, with the
  /// reason in `problem`, when there is no display (SDL's offscreen and dummy drivers draw on none) or SDL fails.
  /// SDL's video stays initialised while a window is open.
  static std::unique_ptr<Window> Open(std::string& problem);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Painter& painter() { return _painter; }
  /// The drawing's size in pixels (the window's, unless the display scales it).
  engine::Vector2Int drawingPixels() const;
  /// The display's refresh rate in hertz; 60 when the display does not say.
  int refreshRate() const;
  /// Shows what has been drawn; waits for the display's next refresh when the renderer can.
  void Present() { SDL_RenderPresent(_renderer); }

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer), _painter(renderer) {}

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  Painter _painter;
};

}  // namespace tovan::host
