// InputBridge: the window's mouse and touch events as the engine's primary pointer (engine::Input).
#pragma once

#include <SDL.h>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"

namespace tovan::host {

/// The left mouse button, or the first finger down, is the pointer: Down, Move and Up in the engine's screen
/// pixels (from the bottom left; a pointer on a pixel is at its centre). Mouse moves without a press move it too,
/// as a mouse does. Other buttons and further fingers are ignored, and so are the mouse events SDL makes up from
/// touches, so that one finger is not seen twice.
class InputBridge {
 public:
  /// Feeds the event if it is the pointer's; `screenPixels` is the window's drawing size. Returns whether it was.
  bool Handle(const SDL_Event& event, engine::Vector2Int screenPixels);

  /// Converts a point in SDL's window coordinates (y from the top) to the engine's screen pixels.
  static engine::Vector2 FromWindow(float x, float y, engine::Vector2Int screenPixels);

 private:
  bool HandleMouse(const SDL_Event& event, engine::Vector2Int screenPixels);
  bool HandleFinger(const SDL_Event& event, engine::Vector2Int screenPixels);

  std::optional<SDL_FingerID> _finger;
};

}  // namespace tovan::host
