// LoadingTransition: the full-screen overlay that covers the game for a moment before a full-screen ad or a store
// purchase: it fades in and blocks input, waits, lets the caller act, waits again, runs the follow-up and fades out.
#pragma once

#include <functional>
#include <vector>

#include "kernel/settings/PlayerPrefRemote.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class GraphicRaycaster;
}  // namespace ui
}  // namespace engine

namespace tovan {

class LoadingTransition : public engine::Behaviour {
 public:
  TOVAN_TYPE(LoadingTransition, engine::Behaviour)

  /// The registered overlay; none until one registers.
  static LoadingTransition* Instance();

  /// Alternative contents; one of them shows per use.
  std::vector<engine::Ref<engine::GameObject>> activeOnShows;
  /// Enabled while the overlay blocks input.
  engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  /// Seconds of real time between the end of the fade-in and the ad.
  PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1.0f};
  /// Seconds of real time between the ad and the follow-up action.
  PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};

  /// Suppresses the safety timer for the next showing; cleared when the overlay hides.
  bool TurnOffForceHide() const { return _turnOffForceHide; }
  void SetTurnOffForceHide(bool off) { _turnOffForceHide = off; }

  /// Registers once.
  void CheckRegister();
  /// Becomes the instance, sorts over everything, hides and survives scene loads.
  void Register();
  void Hide();
  /// Shows the overlay with content `index` (clamped below; an index at or past the end shows no content).
  void Show(int index);
  /// Shows and fades in, then waits the first delay. Callers run it on their own objects.
  engine::Routine LoadingIn(int index);
  /// Waits the second delay, runs `action`, fades out and hides.
  engine::Routine LoadingOut(std::function<void()> action);
  /// The safety timer: hides the overlay when nobody takes it down.
  engine::Routine ForceHide();

 protected:
  void Awake() override { CheckRegister(); }
  void OnEnable() override;
  void OnDisable() override { _turnOffForceHide = false; }

 private:
  void SetAlpha(float alpha);
  void SetBlocking(bool blocking);

  bool _register = false;
  bool _turnOffForceHide = false;
};

}  // namespace tovan
