// Fwd: forward declarations of the camera and the scene components the host draws.
#pragma once

namespace engine {

class Animator;
class Camera;
class CameraShakeInstance;
class CameraShaker;
class Material;
class MeshRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
class Renderer;
class SortingLayer;
class Sprite;
class SpriteRenderer;
enum class AnimatorControllerParameterType;
enum class ParticleSystemRenderMode;
enum class ParticleSystemShapeType;
enum class ParticleSystemStopBehavior;
enum class SpriteDrawMode;
struct AnimatorController;
struct AnimatorControllerParameter;
struct AnimatorState;
struct AnimatorTransition;

}  // namespace engine
