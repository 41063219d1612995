// UIDebugLog: the log entry point by channel ("<Channel>:Vorel <text>" on the console) and the optional on-screen
// overlay that keeps the last few lines of the channels it accepts, coloured and filterable by channel.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/core/LogType.h"
#include "platform/core/Format.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace tovan {

class UIDebugLog : public engine::Behaviour {
 public:
  TOVAN_TYPE(UIDebugLog, engine::Behaviour)

  /// One kept line: the position of its channel in the overlay's acceptedLogs, and the line with its prefix.
  struct LogData {
    int TypeIndex = 0;
    std::string Mess;
  };

  engine::Ref<engine::ui::Text> txt;
  /// Hides the overlay; optional.
  engine::Ref<engine::ui::Button> close;
  /// Hide the overlay right after creation (it goes on receiving lines).
  bool deactivateOnStart = false;
  /// Most lines kept.
  int maxLog = 5;
  /// The channels shown, in filter order.
  std::vector<LogType> acceptedLogs;
  /// The colour of each accepted channel, by position.
  std::vector<engine::Color> colors;
  /// The filter buttons' images, by position.
  std::vector<engine::Ref<engine::ui::Image>> filterImgs;
  /// One filter button per accepted channel; extra buttons stay hidden.
  std::vector<engine::Ref<engine::ui::Button>> filterToggle;
  /// Clears the lines; optional.
  engine::Ref<engine::ui::Button> deleteLog;

  /// Writes "<channel>:Vorel <text>" to the console, then shows the text on the overlay when there is one. Nothing
  /// is built when nobody hears, and the line is made in kept storage: a line takes nothing from the heap.
  static void Log(std::string_view text, LogType logType);
  /// Log of engine::Format(format, args...), formatted only when heard, into kept storage.
  template <class... Args>
  static void LogFormat(LogType logType, std::string_view format, const Args&... args) {
    if (!Heard()) return;
    std::string& text = KeptLine();
    engine::FormatTo(text, format, args...);
    Log(text, logType);
  }
  /// Whether a line of Log would reach the console, a log listener or the overlay.
  static bool Heard();
  /// Log with the value's text form.
  template <class T>
  requires(!std::convertible_to<const T&, std::string_view>) static void Log(const T& value, LogType logType) {
    Log(engine::ToString(value), logType);
  }
  /// The same line to the error log (unless `instanceOnly`), then to the overlay.
  static void LogError(std::string_view text, LogType logType, bool instanceOnly = false);

  /// Keeps the line once per position of `logType` in acceptedLogs, each with that position's prefix.
  void ShowLog(std::string_view text, LogType logType);
  /// The kept lines of the channels not hidden, oldest first.
  std::vector<std::string> GetLog() const;
  void DisplayLog();
  /// Colours each filter image by its channel's state, then shows the lines.
  void UpdateToggle();

  /// "#RRGGBB" in upper-case hexadecimal; alpha is ignored.
  static std::string ToRGBHex(engine::Color color);
  /// `f` clamped to 0..1, times 255, truncated.
  static std::uint8_t ToByte(float f);

  /// The overlay that receives lines, or null.
  static UIDebugLog* Instance();
  /// The kept lines, shared by every overlay of the process.
  static std::vector<LogData>& logs();
  /// An empty text of a small ring kept for the lines being made (a line logged while one is made takes the next);
  /// it keeps its capacity, so a line once the ring has grown takes nothing from the heap.
  static std::string& KeptLine();

 protected:
  void Awake() override;

 private:
  void ValidateLists() const;
  std::size_t ChannelCount() const { return acceptedLogs.size(); }
  engine::Color ChannelColor(std::size_t index) const;

  std::vector<bool> _unenable;
  std::vector<engine::Color> _inactiveColors;
  std::vector<std::string> _colorTags;
};

}  // namespace tovan
