// UIDebugLog: console lines by channel and the overlay's ring of coloured lines.
#include "kernel/core/UIDebugLog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

// Sends a channel's line to the engine console and, when an overlay exists, to its on-screen text.
// The static entry points build the console line in a ring of reused strings, then hand the raw
// text to the overlay, which puts its own coloured prefix before it and redraws. The kept lines
// are static and outlive an overlay, while prefixes, dimmed colours and filter states belong to
// one overlay and are made in Awake, matched to acceptedLogs by position.
engine::Ref<UIDebugLog>& InstanceRef() {
  static engine::Ref<UIDebugLog> instance;
  static engine::StaticReset reset([] { instance.Reset(); });
  return instance;
}

/// "<channel>:Vorel <text>", in kept storage.
std::string_view ConsoleLine(std::string_view text, LogType logType) {
  std::string& line = UIDebugLog::KeptLine();
  const std::string_view channel = engine::EnumNameView(logType);
  if (channel.empty()) {
    line += engine::EnumName(logType);
  } else {
    line += channel;
  }
  line += ":Vorel ";
  line += text;
  return line;
}

void ShowOnOverlay(std::string_view text, LogType logType) {
  if (UIDebugLog* overlay = UIDebugLog::Instance()) overlay->ShowLog(text, logType);
}

void SetActive(const engine::Ref<engine::ui::Button>& button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}

}  // namespace

UIDebugLog* UIDebugLog::Instance() { return InstanceRef().Get(); }

std::vector<UIDebugLog::LogData>& UIDebugLog::logs() {
  static std::vector<LogData> lines;
  static engine::StaticReset reset([] { lines.clear(); });
  return lines;
}

std::string& UIDebugLog::KeptLine() {
  // Deep enough for a line logged from a log listener while a formatted line is made.
  static std::array<std::string, 8> ring;
  static std::size_t next = 0;
  static engine::StaticReset reset([] { next = 0; });
  std::string& line = ring[next];
  // The index runs 0 to 7 and back to 0, so the eighth later call clears this same string: use the
  // reference at once and don't store it. A LogFormat line takes two strings, one for its text and
  // one for the console line.
  next = (next + 1) % ring.size();
  line.clear();
  return line;
}

void UIDebugLog::Log(std::string_view text, LogType logType) {
  if (!Heard()) return;
  engine::Debug::Log(ConsoleLine(text, logType));
  ShowOnOverlay(text, logType);
}

bool UIDebugLog::Heard() { return engine::Debug::Heard(engine::LogType::Log) || Instance() != nullptr; }

void UIDebugLog::LogError(std::string_view text, LogType logType, bool instanceOnly) {
  if (!instanceOnly && engine::Debug::Heard(engine::LogType::Error)) {
    engine::Debug::LogError(ConsoleLine(text, logType));
  }
  ShowOnOverlay(text, logType);
}

std::uint8_t UIDebugLog::ToByte(float f) {
  // NaN must be caught before the cast, because converting it to an integer is undefined.
  if (std::isnan(f)) return 0;
  // The cast truncates: 0.5 gives 127.5 and so 127, and 255 needs a full 1.
  return static_cast<std::uint8_t>(engine::Mathf::Clamp01(f) * 255.0f);
}

std::string UIDebugLog::ToRGBHex(engine::Color color) {
  return engine::Format("#{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

void UIDebugLog::Awake() {
  // The overlay whose Awake ran last is the one that receives lines.
  InstanceRef() = engine::Ref<UIDebugLog>(this);
  // The listeners capture this Ref and test it on each click, instead of holding a bare pointer to
  // the overlay.
  engine::Ref<UIDebugLog> self(this);
  if (close) {
    close->onClick().AddListener([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  }
  if (deleteLog) {
    deleteLog->onClick().AddListener([self] {
      if (self && self->txt) self->txt->SetText("");
      logs().clear();
    });
  }
  if (txt) txt->SetText("");
  if (deactivateOnStart) gameObject()->SetActive(false);

  // A short list is only reported; creation goes on, and the later loops stop at the shorter
  // length.
  ValidateLists();
  _colorTags.clear();
  _inactiveColors.clear();
  for (std::size_t i = 0; i < ChannelCount(); ++i) {
    engine::Color color = ChannelColor(i);
    // A colour of (1, 0.5, 0) is written as #FF7F00. The colour tag closes after the channel name,
    // so it doesn't cover the message.
    _colorTags.push_back(
        engine::Format("<color={0}>{1}</color>: ", ToRGBHex(color), engine::EnumName(acceptedLogs[i])));
    _inactiveColors.push_back(engine::Color(color.r / 2.0f, color.g / 2.0f, color.b / 2.0f, color.a));
  }
  for (const auto& button : filterToggle) SetActive(button, false);
  // Must come before UpdateToggle, which reads _unenable and _inactiveColors by channel position.
  // Both are sized only here, so acceptedLogs must not grow afterwards.
  _unenable.assign(ChannelCount(), false);
  UpdateToggle();

  for (std::size_t i = 0; i < ChannelCount() && i < filterToggle.size(); ++i) {
    if (!filterToggle[i]) continue;
    SetActive(filterToggle[i], true);
    filterToggle[i]->onClick().AddListener([self, i] {
      if (!self) return;
      self->_unenable[i] = !self->_unenable[i];
      self->UpdateToggle();
    });
  }
}

void UIDebugLog::ValidateLists() const {
  auto check = [this](std::size_t count, std::string_view list) {
    if (count < ChannelCount()) {
      engine::Debug::LogError(
          engine::Format("tovan : UIDebugLog has {0} {1} for {2} accepted channels", count, list, ChannelCount()),
          this);
    }
  };
  check(colors.size(), "colours");
  check(filterImgs.size(), "filter images");
  check(filterToggle.size(), "filter buttons");
}

engine::Color UIDebugLog::ChannelColor(std::size_t index) const {
  // White stands in for a channel that has no colour of its own.
  return index < colors.size() ? colors[index] : engine::Color::white();
}

void UIDebugLog::ShowLog(std::string_view text, LogType logType) {
  std::vector<LogData>& lines = logs();
  // Bounded by _colorTags too: until Awake has filled it, no line is kept.
  for (std::size_t i = 0; i < ChannelCount() && i < _colorTags.size(); ++i) {
    if (acceptedLogs[i] != logType) continue;
    // Once full, the oldest line's text is written over in place, so the kept texts keep their capacity.
    if (maxLog > 0 && static_cast<int>(lines.size()) >= maxLog) {
      std::rotate(lines.begin(), lines.begin() + 1, lines.end());
    } else {
      // Also taken when maxLog is 0 or less; the trim below then removes the line again, so
      // nothing is kept.
      lines.emplace_back();
    }
    LogData& line = lines.back();
    line.TypeIndex = static_cast<int>(i);
    line.Mess.assign(_colorTags[i]).append(text);
    while (static_cast<int>(lines.size()) > maxLog && !lines.empty()) lines.erase(lines.begin());
  }
  DisplayLog();
}

std::vector<std::string> UIDebugLog::GetLog() const {
  std::vector<std::string> shown;
  for (const LogData& line : logs()) {
    auto index = static_cast<std::size_t>(line.TypeIndex);
    // TypeIndex is a position in the list of the overlay that stored the line; one beyond this
    // overlay's filters counts as shown.
    bool hidden = index < _unenable.size() && _unenable[index];
    if (!hidden) shown.push_back(line.Mess);
  }
  return shown;
}

void UIDebugLog::DisplayLog() {
  if (!txt) return;
  std::string text;
  for (const std::string& line : GetLog()) {
    if (!text.empty()) text += " \n";
    text += line;
  }
  txt->SetText(std::move(text));
}

void UIDebugLog::UpdateToggle() {
  for (std::size_t i = 0; i < ChannelCount() && i < filterImgs.size(); ++i) {
    if (filterImgs[i]) filterImgs[i]->SetColor(_unenable[i] ? _inactiveColors[i] : ChannelColor(i));
  }
  DisplayLog();
}

}  // namespace tovan
