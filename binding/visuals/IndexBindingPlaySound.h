// IndexBindingPlaySound and IndexBindingMusicPlay: the sound or the music track a value picks.
#pragma once

#include <vector>

#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingPlaySound : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingPlaySound, IndexBindingScript)

  std::vector<int> sounds;
  /// Scaled seconds before the sound.
  float delay = 0.0f;

  /// Base, then sounds[v]; a value outside the list is an out-of-range error that plays nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(sounds.size()); }
};

class IndexBindingMusicPlay : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingMusicPlay, IndexBindingScript)

  std::vector<int> music;

  /// The track of value `v`, wrapping into the list; none (-1) for an empty list.
  int Track(int v) const;
  /// Base, then the track plays when the root exists.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(music.size()); }
};

}  // namespace tovan
