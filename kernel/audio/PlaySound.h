// PlaySound: plays a sound key through the application root's audio manager.
#pragma once

namespace tovan::PlaySound {

/// Plays `sound` (AudioManager::Play); nothing without a root or audio manager.
void Play(int sound);

}  // namespace tovan::PlaySound
