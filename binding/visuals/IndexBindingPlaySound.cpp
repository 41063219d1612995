// IndexBindingPlaySound and IndexBindingMusicPlay: the audio of a value.
#include "binding/visuals/IndexBindingPlaySound.h"

#include "binding/scripts/ListIndex.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/RootView.h"

namespace tovan {

void IndexBindingPlaySound::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  ShortHand::PlaySound(sounds[CheckedListIndex("IndexBindingPlaySound: sound", computedValue, sounds.size())], delay);
}

int IndexBindingMusicPlay::Track(int v) const {
  // The value wraps, so 5 among three tracks picks entry 2. Only an empty list gives a negative
  // index.
  const int i = ListIndex(v, music.size(), true);
  return i < 0 ? -1 : music[static_cast<std::size_t>(i)];
}

void IndexBindingMusicPlay::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const int track = Track(computedValue);
  // A negative entry in the list is silent, just like the -1 for an empty list.
  if (track >= 0 && RootView::rootView()) ShortHand::PlayMusic(track);
}

}  // namespace tovan
