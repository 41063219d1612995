// CameraShaker: shakes its object (a camera) about its pose with one-shot shakes that fade in, then out.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

/// One running shake: smooth noise of `magnitude`, changing `roughness` times a second, scaled by its fade.
class CameraShakeInstance : public Trackable {
 public:
  float magnitude = 0.0f;
  float roughness = 0.0f;
  /// How far the shake moves the object along each local axis, per unit of magnitude.
  Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
  /// How far it turns the object about each local axis, in degrees per unit of magnitude.
  Vector3 rotationInfluence{1.0f, 1.0f, 1.0f};

  /// 0 to 1: rising over the fade-in, then falling over the fade-out.
  float currentFade() const { return _fade; }
  bool isShaking() const { return _fadingIn || _fade > 0.0f; }

 private:
  friend class CameraShaker;
  /// Advances by `dt` seconds; returns the noise of this moment, each axis in -1..1, times magnitude and fade.
  Vector3 Advance(float dt);

  float _fadeInSeconds = 0.0f;
  float _fadeOutSeconds = 0.0f;
  float _fade = 0.0f;
  bool _fadingIn = true;
  float _tick = 0.0f;
  Vector3 _seed;
};

/// Runs on scaled time. The offset it adds to the local pose is taken back before the next one is added, so other
/// code may move the object meanwhile; switching the shaker off restores the pose and ends its shakes.
class CameraShaker : public Behaviour {
 public:
  TOVAN_TYPE(CameraShaker, Behaviour)

  /// Starts a shake that fades in over `fadeInSeconds`, then out over `fadeOutSeconds`; its influences may be set
  /// on the returned shake, which reads null once it has faded out.
  Ref<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
  int activeShakeCount() const { return static_cast<int>(_shakes.size()); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(Vector3 position, Vector3 degrees);

  std::vector<std::unique_ptr<CameraShakeInstance>> _shakes;
  Vector3 _appliedPosition;
  Vector3 _appliedDegrees;
};

}  // namespace engine
