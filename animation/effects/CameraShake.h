// CameraShake: named shake presets played on the camera's shaker by their kind.
#pragma once

#include <map>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/CameraShaker.h"
#include "platform/math/Vector3.h"

namespace tovan {

TOVAN_ENUM(CameraShakeEnum, int, NoneShake = 0, Shake1 = 1, Shake2 = 2, Shake3 = 3, ExplostionShake = 10,
           BossDieStartShake = 11, ShakeMiniBossDead = 12, NormalShake = 13)

struct ShakeDescriptor {
  CameraShakeEnum ShakeEnum = CameraShakeEnum::NoneShake;
  engine::Vector3 PositionInfluence;
  engine::Vector3 RotationInfluence;
  float Magnitude = 2.0f;
  /// How fast the shake changes (its noise's frequency).
  float Roughnes = 4.0f;
  /// Seconds.
  float FadeIn = 1.0f;
  float FadeOut = 1.0f;
};

class CameraShake : public engine::Behaviour {
 public:
  TOVAN_TYPE(CameraShake, engine::Behaviour)

  /// The last one started.
  static CameraShake* Instance();

  engine::Ref<engine::CameraShaker> cameraShaker;
  /// Not read.
  float Amount = 5.0f;
  float Duration = 1.0f;
  float Smooth = 1.0f;
  float DeltaTime = 1.0f;
  bool Increase = false;
  /// One preset per kind; a repeated kind keeps its first preset (logged).
  std::vector<ShakeDescriptor> ShakeDescriptors;
  CameraShakeEnum CameraShakeEnumTest = CameraShakeEnum::NoneShake;
  /// Not read.
  int abc123 = 0;

  /// Plays the preset of that kind; a kind without one does nothing.
  void ShakeCamera(CameraShakeEnum enumShake);
  void TEstShake() { ShakeCamera(CameraShakeEnumTest); }
  /// The shake most recently started; null once it has faded out.
  engine::CameraShakeInstance* LastShake() const { return _shake.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::CameraShakeInstance> _shake;
  std::map<CameraShakeEnum, ShakeDescriptor> _shakeDictionary;
};

}  // namespace tovan
