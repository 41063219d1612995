// ShortHand: the sound front door and its per-sound limits.
#include "kernel/audio/ShortHand.h"

#include "kernel/audio/AudioManager.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/view/KernelGameController.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"

namespace tovan::ShortHand {
namespace {

/// The earliest game time at which each sound key may play again.
FloatSerializableDictionary& LimitSoundDict() {
  static FloatSerializableDictionary dict;
  static engine::StaticReset reset([] { dict.ClearDict(); });
  return dict;
}

AudioManager* Audio() {
  RootView* root = RootView::rootView();
  return root ? root->audioManager.Get() : nullptr;
}

template <class Play>
void PlayLimited(int sound, float limit, Play play) {
  FloatSerializableDictionary& limits = LimitSoundDict();
  float now = engine::Time::time();
  // A sound never played is always due, also at game time 0.
  if (limits.Exist(sound) && !(limits[sound] - now < 0.0f)) return;
  play();
  limits.Set(sound, now + limit);
}

}  // namespace

void PlaySound(int sound) {
  RootView* root = RootView::rootView();
  if (!root) return;
  if (AudioManager* audio = Audio()) audio->Play(sound);
  if (KernelGameController* controller = root->gameController.AsBase()) controller->OnPlaySound(sound);
}

void PlaySound(int sound, float delay) {
  if (AudioManager* audio = Audio()) audio->Play(sound, delay);
}

void PlaySoundLimit(int sound, float limit) {
  PlayLimited(sound, limit, [sound] { PlaySound(sound); });
}

void PlaySoundLimit(int sound, float delay, float limit) {
  PlayLimited(sound, limit, [sound, delay] { PlaySound(sound, delay); });
}

void PlayMusic(int music) {
  if (AudioManager* audio = Audio()) audio->PlayMusic(music);
}

void LightFeedBack() {
  // The switch is read so that the tap could honour it; no tap is produced.
  static_cast<void>(BaseFrameworkView::PlayerData().isVibrationEnable.BoolValue());
}

rx::IntReactiveProperty& GetPlayerDataCustomProperty(int key) {
  return BaseFrameworkView::PlayerData().GetCustomProperty(key);
}

rx::IntReactiveProperty& GetSessionDataCustomProperty(int key) {
  return BaseFrameworkView::SessionData().GetCustomProperty(key);
}

rx::IntReactiveProperty& GetDailyDataCustomProperty(int key) {
  return BaseFrameworkView::DailyData().GetCustomProperty(key);
}

}  // namespace tovan::ShortHand
