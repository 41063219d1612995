/*
 * Plays camera shakes chosen by kind. Start turns the preset list into a lookup table and makes
 * the component the shared instance; ShakeCamera then finds a preset there, starts it on the
 * shaker and keeps the resulting shake for LastShake. Presets edited after Start have no effect,
 * because only the table is read.
 */
#include "animation/effects/CameraShake.h"

#include "platform/core/Log.h"
#include "platform/engine/Statics.h"

namespace tovan {
namespace {

engine::Ref<CameraShake>& LastStarted() {
  static engine::Ref<CameraShake> instance;
  static engine::StaticReset once([] { instance = engine::Ref<CameraShake>(); });
  return instance;
}

}  // namespace

CameraShake* CameraShake::Instance() { return LastStarted().Get(); }

void CameraShake::Start() {
  LastStarted() = engine::Ref<CameraShake>(this);
  _shakeDictionary.clear();
  for (const ShakeDescriptor& descriptor : ShakeDescriptors) {
    if (!_shakeDictionary.emplace(descriptor.ShakeEnum, descriptor).second)
      engine::Debug::LogError("camera shake " + engine::EnumName(descriptor.ShakeEnum) +
                              " is listed twice; the first preset is kept");
  }
}

// Clears the shared instance only if it is still this one, so destroying an older component leaves
// a newer one in place.
void CameraShake::OnDestroy() {
  if (LastStarted().Get() == this) LastStarted() = engine::Ref<CameraShake>();
}

void CameraShake::ShakeCamera(CameraShakeEnum enumShake) {
  const auto found = _shakeDictionary.find(enumShake);
  if (found == _shakeDictionary.end() || !cameraShaker) return;
  const ShakeDescriptor& preset = found->second;
  _shake = cameraShaker->ShakeOnce(preset.Magnitude, preset.Roughnes, preset.FadeIn, preset.FadeOut);
  // The influences are not arguments of ShakeOnce, so they are set on the shake it started.
  if (engine::CameraShakeInstance* shake = _shake.Get()) {
    shake->positionInfluence = preset.PositionInfluence;
    shake->rotationInfluence = preset.RotationInfluence;
  }
}

}  // namespace tovan
