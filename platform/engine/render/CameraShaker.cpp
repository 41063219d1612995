// CameraShaker: value noise per axis, fades, and the offset applied to the local pose.
#include "platform/engine/render/CameraShaker.h"

#include <cstdint>

#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

/// A repeatable value in -1..1 for each whole number.
float Lattice(std::int32_t at) {
  // Unsigned arithmetic wraps by definition, so negative and large inputs are fine.
  auto bits = static_cast<std::uint32_t>(at) * 0x9E3779B1u;
  bits ^= bits >> 15;
  bits *= 0x85EBCA77u;
  bits ^= bits >> 13;
  // Keeps 24 bits, which a float holds exactly; 0 maps to -1.
  return static_cast<float>(bits & 0xFFFFFFu) / static_cast<float>(0x7FFFFF) - 1.0f;
}

/// Smooth noise: lattice values joined by smoothstep.
float Noise(float x) {
  // Floor rounds down for negatives too: -0.25 gives floor -1 and t 0.75.
  float floor = Mathf::Floor(x);
  float t = x - floor;
  auto at = static_cast<std::int32_t>(floor);
  // The smoothstep weight is flat at both ends, so neighbouring segments meet without a kink; t =
  // 0.25 weighs 0.156.
  return Mathf::LerpUnclamped(Lattice(at), Lattice(at + 1), t * t * (3.0f - 2.0f * t));
}

}  // namespace

Vector3 CameraShakeInstance::Advance(float dt) {
  if (_fadingIn) {
    _fade = _fadeInSeconds > 0.0f ? _fade + dt / _fadeInSeconds : 1.0f;
    if (_fade >= 1.0f) {
      _fade = 1.0f;
      // The next call starts fading out: there is no hold at full strength.
      _fadingIn = false;
    }
  } else {
    _fade = _fadeOutSeconds > 0.0f ? Mathf::Max(_fade - dt / _fadeOutSeconds, 0.0f) : 0.0f;
  }
  // Roughness sets how fast the noise is walked, not how large it is.
  _tick += dt * roughness;
  Vector3 noise(Noise(_tick + _seed.x), Noise(_tick + _seed.y), Noise(_tick + _seed.z));
  return noise * (magnitude * _fade);
}

Ref<CameraShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                                                 float fadeOutSeconds) {
  auto shake = std::make_unique<CameraShakeInstance>();
  shake->magnitude = magnitude;
  shake->roughness = roughness;
  shake->_fadeInSeconds = fadeInSeconds;
  shake->_fadeOutSeconds = fadeOutSeconds;
  // Separate offsets per axis keep the axes from moving in step.
  shake->_seed =
      Vector3(Random::Range(-100.0f, 100.0f), Random::Range(-100.0f, 100.0f), Random::Range(-100.0f, 100.0f));
  // Taken before the move, which leaves `shake` empty.
  Ref<CameraShakeInstance> handle(shake.get());
  _shakes.push_back(std::move(shake));
  return handle;
}

void CameraShaker::Update() {
  float dt = Time::deltaTime();
  // While time stands still the pose and its current offset stay as they are.
  if (dt <= 0.0f) return;
  Vector3 position, degrees;
  for (auto& shake : _shakes) {
    Vector3 amount = shake->Advance(dt);
    position += Vector3::Scale(amount, shake->positionInfluence);
    degrees += Vector3::Scale(amount, shake->rotationInfluence);
  }
  std::erase_if(_shakes, [](const auto& shake) { return !shake->isShaking(); });
  // Also runs with no shakes left: the zero sums then take the last offset back out.
  Apply(position, degrees);
}

void CameraShaker::OnDisable() {
  _shakes.clear();
  Apply(Vector3::zero(), Vector3::zero());
}

void CameraShaker::Apply(Vector3 position, Vector3 degrees) {
  Transform* placement = transform();
  // Swaps the old offset for the new one, so movement by other code survives: 5.2 with 0.2 applied
  // and 0.1 wanted becomes 5.1.
  placement->SetLocalPosition(placement->localPosition() - _appliedPosition + position);
  // The offset was multiplied on the right, so its inverse must go there too.
  Quaternion rest = placement->localRotation() * Quaternion::Inverse(Quaternion::Euler(_appliedDegrees));
  placement->SetLocalRotation(rest * Quaternion::Euler(degrees));
  _appliedPosition = position;
  _appliedDegrees = degrees;
}

}  // namespace engine
