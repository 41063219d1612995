// TextureRequest: addresses, the file read and the BMP decoder.
#include "platform/engine/render/TextureRequest.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

// Get compares the file's size with this before reading, so a larger file is never brought into
// memory.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
// With both sides held to this, width * height stays at or below 67,108,864 pixels.
constexpr std::int64_t kMaxSide = 8192;

/// The local path an address names: itself when it has no scheme, the part after "file:" (and an empty or
/// "localhost" host) for a file address; none for any other scheme.
std::optional<std::string> LocalPath(const std::string& url) {
  const std::size_t colon = url.find(':');
  const std::size_t slash = url.find('/');
  // A colon after the first slash belongs to the path, so "pics/a:b.bmp" comes back whole.
  if (colon == std::string::npos || (slash != std::string::npos && slash < colon)) return url;
  if (url.compare(0, colon, "file") != 0) return std::nullopt;
  std::string rest = url.substr(colon + 1);
  // Without "//" there is no host part: "file:pics/a.bmp" gives "pics/a.bmp".
  if (rest.rfind("//", 0) != 0) return rest;
  rest.erase(0, 2);
  const std::size_t hostEnd = rest.find('/');
  const std::string host = rest.substr(0, hostEnd);
  if (hostEnd == std::string::npos || (!host.empty() && host != "localhost")) return std::nullopt;
  return rest.substr(hostEnd);
}

// Reads four bytes with the lowest first: 01 02 00 00 gives 513. The caller must make sure that
// `at` + 3 is inside `bytes`.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Maps 0..255 to 0..1. The cast to unsigned char matters where char is signed: 255 would otherwise
// read as -1.
float Channel(std::string_view bytes, std::size_t at) {
  return static_cast<float>(static_cast<unsigned char>(bytes[at])) / 255.0f;
}

}  // namespace

// All the work happens before this returns, so the request handed back is already done and holds
// either a picture or an error.
std::shared_ptr<TextureRequest> TextureRequest::Get(std::string url) {
  auto request = std::make_shared<TextureRequest>();
  request->_done = true;
  const std::optional<std::string> path = LocalPath(url);
  if (!path) {
    request->_error = "only local pictures can be loaded here, not " + url;
    Debug::LogError("TextureRequest refused " + url + ": there is no network, only a local path or a file: address");
    return request;
  }
  // With an error code, a missing file is reported here instead of thrown.
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(*path, failed);
  if (failed || size > kMaxFileBytes) {
    request->_error = failed ? "cannot read " + *path : *path + " is too large for a picture";
    return request;
  }
  const std::optional<std::string> bytes = Files::ReadAllText(*path);
  // The file can still vanish or refuse reading after its size was taken, so the read has its own
  // check.
  if (!bytes) {
    request->_error = "cannot read " + *path;
    return request;
  }
  request->_texture = DecodeBmp(std::move(url), *bytes, request->_error);
  return request;
}

std::shared_ptr<const Texture> TextureRequest::DecodeBmp(std::string name, std::string_view bytes, std::string& error) {
  // The length test comes first: 14 bytes of file header and 40 of picture header make every fixed
  // offset read below valid.
  if (bytes.size() < 54 || bytes.substr(0, 2) != "BM" || U32(bytes, 14) < 40) {
    error = "not a BMP picture";
    return nullptr;
  }
  // Read as signed 32 bits, then widened to 64, so that negating even the lowest height cannot
  // overflow.
  const std::int64_t width = static_cast<std::int32_t>(U32(bytes, 18));
  const std::int64_t rawHeight = static_cast<std::int32_t>(U32(bytes, 22));
  const std::int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  const std::uint16_t bits = U16(bytes, 28);
  const std::uint32_t compression = U32(bytes, 30);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = "a BMP picture of an unusable size";
    return nullptr;
  }
  // Bit fields are accepted for 32 bits in the usual BGRA order only.
  if ((bits != 24 && bits != 32) || !(compression == 0 || (compression == 3 && bits == 32))) {
    error = "a BMP picture that is compressed or not 24 or 32 bits a pixel";
    return nullptr;
  }
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  const std::size_t stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  const std::size_t offset = U32(bytes, 10);
  // The offset is tested first because the unsigned subtraction would wrap. Dividing by the
  // stride, at least 4 here, counts the whole rows present.
  if (offset > bytes.size() || (bytes.size() - offset) / stride < static_cast<std::size_t>(height)) {
    error = "a BMP picture cut short";
    return nullptr;
  }
  const std::size_t pixelBytes = bits / 8;
  std::vector<Color> pixels;
  pixels.reserve(static_cast<std::size_t>(width * height));
  for (std::int64_t row = 0; row < height; ++row) {
    // Texture rows run from the bottom, as a BMP stores them unless its height is negative.
    const std::int64_t stored = rawHeight < 0 ? height - 1 - row : row;
    const std::size_t start = offset + static_cast<std::size_t>(stored) * stride;
    for (std::int64_t x = 0; x < width; ++x) {
      const std::size_t at = start + static_cast<std::size_t>(x) * pixelBytes;
      const float alpha = bits == 32 ? Channel(bytes, at + 3) : 1.0f;
      // Pixels are stored blue, green, red, so red is read at + 2 and blue at + 0.
      pixels.emplace_back(Channel(bytes, at + 2), Channel(bytes, at + 1), Channel(bytes, at), alpha);
    }
  }
  return std::make_shared<Texture>(std::move(name), static_cast<int>(width), static_cast<int>(height),
                                   std::move(pixels));
}

}  // namespace engine
