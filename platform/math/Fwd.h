// Fwd: forward declarations of the engine's math types, for headers that only pass them around.
#pragma once

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Vector2Int;
struct Vector3Int;
struct Quaternion;
struct Matrix4x4;
struct Color;
struct Color32;
class ColorUtility;
class Mathf;
struct Keyframe;
enum class WrapMode;
class AnimationCurve;
enum class Ease : int;

}  // namespace engine
