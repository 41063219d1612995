// BaseCurrentGameSetting: the game's tuning asset as the framework reads it (idle hint, tutorial end by level, unlock
// levels, combo cooldown, win-popup delay, animation curves); the game's own asset derives from it.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class BaseCurrentGameSetting : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(BaseCurrentGameSetting, engine::ScriptableObject)

  /// Seconds of play without a touch before the idle hint.
  int timeToHintIdle = 10;
  /// From level `value` on, starting a level sets the tutorial step to `value2`.
  IntInt levelSetFinishTutorial{INT_MAX, -1};
  /// Unlock level per unlock condition, read by the bindings' level comparisons.
  std::vector<int> levelUnlocks = std::vector<int>(10);
  /// Seconds after the last combo step before the combo returns to 0.
  float cooldownCombo = 2.0f;
  /// Real seconds between the win animations and the win handler.
  float delayToShowPopupWin = 0.0f;
  /// Curves that animations pick by index.
  std::vector<engine::AnimationCurve> curves;

  /// The longest wait, in seconds, the asset may ask for. A longer one (a damaged or hostile file) would hold the
  /// game for ever; no design waits anywhere near it.
  static constexpr float kMaxWaitSeconds = 60.0f;

  /// Brings every wait into 0..kMaxWaitSeconds, one log line per field changed; called where the asset is read.
  /// The game's asset adds its own bounds.
  virtual void ClampToBounds();

  /// The integer (list) field stored under `name`; the game's asset searches its own declared fields.
  virtual std::optional<int> FindInt(const std::string& name) { return FindIn<int>(*this, name); }
  virtual std::optional<std::vector<int>> FindIntArray(const std::string& name) {
    return FindIn<std::vector<int>>(*this, name);
  }

  TOVAN_RECORD(BaseCurrentGameSetting, timeToHintIdle, levelSetFinishTutorial, levelUnlocks, cooldownCombo,
               delayToShowPopupWin)

 protected:
  /// `value` brought into low..high, logged with the field's name when it was outside.
  template <class N>
  static void ClampField(std::string_view field, N& value, N low, N high) {
    const N clamped = value < low ? low : (value > high ? high : value);
    if (clamped != value) LogClamped(field, static_cast<double>(value), static_cast<double>(clamped));
    value = clamped;
  }
  static void LogClamped(std::string_view field, double value, double clamped);

  /// A field of type M among the declared fields of `record`.
  template <class M, class T>
  static std::optional<M> FindIn(T& record, const std::string& name) {
    const engine::RecordField<T>* field = engine::FindField<T>(name);
    const M* value = field ? field->template Get<M>(record) : nullptr;
    return value ? std::optional<M>(*value) : std::nullopt;
  }
};

}  // namespace tovan
