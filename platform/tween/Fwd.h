// Fwd: forward declarations of the tween types, for headers that only pass them around.
#pragma once

namespace tween {

class Tween;
class CompletionWait;
enum class LoopType : int;
enum class RotateMode : int;

}  // namespace tween
