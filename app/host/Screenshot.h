// Screenshot: the window's picture saved as a PNG or BMP file.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <span>
#include <string>

namespace tovan::host {

/// Saves what the renderer has drawn so far: a PNG when the path ends in ".png" (any case), else a BMP. Returns an
/// empty text on success, else why it failed.
std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

/// A PNG of 8-bit RGB pixels, rows top first, three bytes a pixel, compressed by zlib.
std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace tovan::host
