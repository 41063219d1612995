// TextureRequest: the engine's web request for a picture. There is no network on our machines: a local path or a
// file: address is read from disk (an uncompressed 24- or 32-bit BMP); any other address fails, saying so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/Texture.h"

namespace engine {

class TextureRequest {
 public:
  /// Starts the request for `url`; the answer is ready when isDone() holds.
  static std::shared_ptr<TextureRequest> Get(std::string url);

  bool isDone() const { return _done; }
  /// Why the request failed; empty when it succeeded.
  const std::string& error() const { return _error; }
  /// The picture, named after the address; null when the request failed.
  std::shared_ptr<const Texture> texture() const { return _texture; }

  /// The picture in `bytes`, or null with `error` set: a BMP of at most 8192 by 8192 pixels, uncompressed, with 24
  /// or 32 bits a pixel.
  static std::shared_ptr<const Texture> DecodeBmp(std::string name, std::string_view bytes, std::string& error);

 private:
  bool _done = false;
  std::string _error;
  std::shared_ptr<const Texture> _texture;
};

}  // namespace engine
