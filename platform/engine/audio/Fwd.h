// Fwd: forward declarations of the audio types.
#pragma once

namespace engine {

class AudioClip;
class AudioSource;
struct AudioPlay;

}  // namespace engine
