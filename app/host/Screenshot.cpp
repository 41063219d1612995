// Screenshot: reading the renderer back, and the PNG container around stored deflate blocks.
#include "app/host/Screenshot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/storage/Files.h"

namespace tovan::host {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string typed(type);
  typed.append(data);
  out.append(typed);
  PutBigEndian(out, Crc32(typed));
}

/// A zlib stream of stored blocks (at most 65535 bytes each) with its Adler-32 check.
std::string StoredZlib(std::string_view raw) {
  std::string out = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  std::size_t at = 0;
  do {
    std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    bool last = at + length == raw.size();
    out.push_back(last ? '\x01' : '\x00');
    auto len = static_cast<std::uint16_t>(length);
    auto nlen = static_cast<std::uint16_t>(~len);
    out.push_back(static_cast<char>(len & 0xFFu));
    out.push_back(static_cast<char>(len >> 8));
    out.push_back(static_cast<char>(nlen & 0xFFu));
    out.push_back(static_cast<char>(nlen >> 8));
    out.append(raw.substr(at, length));
    at += length;
  } while (at < raw.size());
  PutBigEndian(out, (b << 16) | a);
  return out;
}

bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".png";
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgb) {
  // Every row starts with filter type 0 (none).
  std::string raw;
  auto rowBytes = static_cast<std::size_t>(width) * 3;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(rgb.data()) + row * rowBytes, rowBytes);
  }
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.append({'\x08', '\x02', '\x00', '\x00', '\x00'});  // 8-bit RGB, deflate, no filter method, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return SDL_GetError();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!surface) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    return SDL_GetError();
  }
  if (!EndsWithPng(path)) return SDL_SaveBMP(surface.get(), path.c_str()) == 0 ? "" : SDL_GetError();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int row = 0; row < height; ++row) {
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
    std::copy(source, source + width * 3, rgb.begin() + static_cast<std::ptrdiff_t>(row) * width * 3);
  }
  return engine::Files::WriteAllText(path, EncodePng(width, height, rgb)) ? "" : "the file could not be written";
}

}  // namespace tovan::host
