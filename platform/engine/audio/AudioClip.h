// AudioClip: a named sound of a known length; sources play it, the host (when it has sound) plays it by name.
#pragma once

#include <string>
#include <utility>

namespace engine {

/// Shared by the sources that play it (std::shared_ptr<const AudioClip>).
class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds) : _name(std::move(name)), _length(lengthSeconds) {}

  const std::string& name() const { return _name; }
  /// Seconds.
  float length() const { return _length; }

 private:
  std::string _name;
  float _length;
};

}  // namespace engine
