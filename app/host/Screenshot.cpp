// Screenshot: reading the renderer back, and the PNG container around the rows compressed by zlib.
#include "app/host/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <vector>
#include <zlib.h>

#include "platform/storage/Files.h"

namespace tovan::host {
namespace {

// Writes the highest byte first whatever the machine's byte order: 0x01020304 becomes 01 02 03 04.
void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// The length counts the data alone, but the checksum covers type and data, so the two are joined
// before crc32 runs.
void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string typed(type);
  typed.append(data);
  out.append(typed);
  const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
  PutBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(typed.size()))));
}

/// The rows as one zlib stream at the best compression: flat colours shrink to almost nothing.
std::string Compressed(std::string_view raw) {
  // On the way in, size is the buffer's capacity; compress2 replaces it with the length written,
  // which the resize below trims to.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  // With a buffer of the bound's size, running out of memory is the only failure.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::bad_alloc();
  out.resize(size);
  return out;
}

// The length test comes first because size() - 4 would wrap around on a shorter path. The lambda
// takes unsigned char since tolower is undefined for negative values.
bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".png";
}

}  // namespace

// The caller must pass at least width * height * 3 bytes with no padding between rows, as the rows
// are read by that stride.
std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgb) {
  // Every row starts with filter type 0 (none).
  std::string raw;
  auto rowBytes = static_cast<std::size_t>(width) * 3;
  // The extra byte per row holds the filter type: a 2 by 2 picture takes 2 * (6 + 1) = 14 bytes.
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(rgb.data()) + row * rowBytes, rowBytes);
  }
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // Appended as a list of characters, because a C string would end at the first zero byte.
  header.append({'\x08', '\x02', '\x00', '\x00', '\x00'});  // 8-bit RGB, deflate, no filter method, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Compressed(raw));
  PutChunk(png, "IEND", {});
  return png;
}

std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return SDL_GetError();
  // The surface is owned here, so every return below frees it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!surface) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    return SDL_GetError();
  }
  if (!EndsWithPng(path)) return SDL_SaveBMP(surface.get(), path.c_str()) == 0 ? "" : SDL_GetError();
  // The surface's pitch may be larger than width * 3, so rows are copied one by one into the
  // packed form EncodePng reads.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int row = 0; row < height; ++row) {
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
    std::copy(source, source + width * 3, rgb.begin() + static_cast<std::ptrdiff_t>(row) * width * 3);
  }
  return engine::Files::WriteAllText(path, EncodePng(width, height, rgb)) ? "" : "the file could not be written";
}

}  // namespace tovan::host
