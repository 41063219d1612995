// ShortHand: the front door views call for sounds and music (through the application root's audio manager), sounds
// at most once per interval, the light haptic tap and the records' custom properties by index.
#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace tovan::ShortHand {

/// Plays `sound` through the root's audio manager, then tells the game controller (OnPlaySound); nothing without
/// a root.
void PlaySound(int sound);
/// Plays `sound` after `delay` scaled seconds through the root's audio manager; the game controller is not told.
void PlaySound(int sound, float delay);
/// PlaySound unless `sound` played less than `limit` seconds of game time ago.
void PlaySoundLimit(int sound, float limit);
void PlaySoundLimit(int sound, float delay, float limit);
void PlayMusic(int music);
/// The light tap buttons ask for: it reads the player's vibration switch and vibrates nothing.
void LightFeedBack();

rx::IntReactiveProperty& GetPlayerDataCustomProperty(int key);
rx::IntReactiveProperty& GetSessionDataCustomProperty(int key);
rx::IntReactiveProperty& GetDailyDataCustomProperty(int key);

}  // namespace tovan::ShortHand
