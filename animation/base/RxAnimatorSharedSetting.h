// RxAnimatorSharedSetting: the settings block every reactive animator carries: when it plays itself, its
// companions, delays, sounds, the toggles it sets at the In and after the Out, particles and the after-in callback.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/grid/PointParameter.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace tovan {

class BaseRxAnimator;
class GetPointScriptBase;
class IndexBindingScript;
class ParameterScriptFloatBase;
class ToggleScript;

/// When the In sound plays: as the In begins (after its first wait), or as one movement starts or completes.
/// Animators without that movement ignore the values that name it.
TOVAN_ENUM(WhenSoundStart, int, OnStartAnim = 0, OnStartMove = 1, OnStartFade = 2, OnStartScale = 3, OnFinishMove = 4,
           OnFinishFade = 5, OnFinishScale = 6)

struct RxAnimatorSharedSetting {
  /// Play each time the animator is enabled (In, or In-then-Out with inThenOutOnStart).
  bool startOnEnable = false;
  bool inThenOutOnStart = false;
  /// Animator_In plays the In-then-Out phase.
  bool inIncludeOut = false;
  /// Companions driven with this animator through every phase, reset and jump; a cycle is broken at registration.
  std::vector<engine::Ref<BaseRxAnimator>> others;
  /// Played after this animator's In-then-Out.
  engine::Ref<BaseRxAnimator> nextInThenOut;
  /// Reset at creation.
  bool resetOnStart = false;
  /// Hidden at registration when the animator has an In, shown when an In begins to move, hidden when an Out ends.
  bool deactiveAfterOut = true;
  /// In runs the Out routine and Out the In routine.
  bool reverse = false;
  std::shared_ptr<const engine::AudioClip> animInClip;
  std::shared_ptr<const engine::AudioClip> animOutClip;
  /// Sound keys, 0 for none.
  int animInSound = 0;
  int animOutSound = 0;
  WhenSoundStart whenSoundStartIn = WhenSoundStart::OnStartAnim;
  /// Seconds, added to the wait before the In.
  float delayStart = 0.0f;
  /// Seconds before the In; replaced by delayScript's value when that is set.
  float delayBeforeIn = 0.0f;
  engine::Ref<ParameterScriptFloatBase> delayScript;
  int delayScriptIndex = 0;
  /// Seconds before an Out, and the pause between the in and the out of an In-then-Out.
  float delayAfterOut = 0.0f;
  /// At the start of an In, true goes to toggleScripts.
  bool toggleTrueOnIn = true;
  std::vector<engine::Ref<ToggleScript>> toggleScripts;
  /// The value toggleOnOut gets after an Out.
  bool toggleOutValue = true;
  std::vector<engine::Ref<ToggleScript>> toggleOnOut;
  /// Targets of SetIndexBindings.
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;
  /// The after-in callback's value of the game's AfterInCallBackEnum; 0 for none.
  int afterInCallBack = 0;
  /// Builds the callback's payload instead of the plain record.
  engine::Ref<GetPointScriptBase> afterInParameterScript;
  /// Seconds: the after-in particles start this long before the In ends.
  float particleTimeAdjust = 0.0f;
  /// Started when the In ends.
  std::vector<engine::Ref<engine::ParticleSystem>> afterInParticleSystems;
  /// Restarted when the In begins, hidden at reset.
  std::vector<engine::Ref<engine::ParticleSystem>> onStartParticleSystems;

  /// Seconds before the In: the delay script's value (else delayBeforeIn) plus delayStart.
  float DelayBeforeIn() const;
  /// The callback to publish at the end of an In, built anew: none for 0, else the parameter script's record,
  /// else (AfterInCallBackEnum, afterInCallBack).
  std::optional<PointParameter> AfterInCallBack() const;
};

}  // namespace tovan
