// BaseCurrentGameSetting: the bounds a read asset is brought into, so that no setting can hold the game.
#include "game/framework/BaseCurrentGameSetting.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

void BaseCurrentGameSetting::ClampToBounds() {
  ClampField("timeToHintIdle", timeToHintIdle, 0, static_cast<int>(kMaxWaitSeconds));
  ClampField("cooldownCombo", cooldownCombo, 0.0f, kMaxWaitSeconds);
  ClampField("delayToShowPopupWin", delayToShowPopupWin, 0.0f, kMaxWaitSeconds);
}

void BaseCurrentGameSetting::LogClamped(std::string_view field, double value, double clamped) {
  engine::Debug::LogError(
      engine::Format("tovan : current game setting: {0} {1} is out of bounds; it reads as {2}", field, value, clamped));
}

}  // namespace tovan
