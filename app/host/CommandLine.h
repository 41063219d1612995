// CommandLine: the options of the `tovan` program and their parsing, with the usage text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace tovan::host {

/// Levels as the player counts them (the first is 1), both ends included.
struct LevelRange {
  int first = 1;
  int last = 1;

  bool operator==(const LevelRange&) const = default;
};

struct HostOptions {
  /// No window: fixed frame steps as fast as the machine runs.
  bool headless = false;
  /// Stop after this many frames; without it the run lasts until the app quits (or the window closes).
  std::optional<int> frames;
  /// Save the window's picture after the last frame (.png, else BMP).
  std::string screenshotPath;
  /// The player's data folder; empty: the user's data folder (see DataFolder.h).
  std::string dataFolder;
  /// Seeds engine::Random; without it every run draws a fresh seed.
  std::optional<int> seed;
  /// Play through the pointer as a player would.
  bool autoplay = false;
  /// Play these levels in order through the game's own flow.
  std::optional<LevelRange> levels;
  /// Spreads the levels of `levels` over this many days of the simulated calendar (see SimulatedCalendar.h).
  std::optional<int> days;
  /// The automatic player waits for a walker about to cross a vehicle's way; off (for tests), it sends the hint's
  /// first way out at once, as a hasty player would.
  bool carefulPlayer = true;
  /// How much of the game's log the console shows; without it, warnings and errors.
  std::optional<engine::LogLevel> logLevel;
  /// Presses the buy button of this store item once the store has started (headless).
  std::optional<int> buyKey;
  /// Seconds the simulated store takes to hear a confirmed purchase.
  std::optional<int> storeConfirmSeconds;
  /// Errors only, and no start-up line: what is left are the results.
  bool quiet = false;
  bool help = false;
  bool version = false;

  /// The log level of the run: --log, else errors with --quiet, else warnings.
  engine::LogLevel ConsoleLevel() const {
    if (logLevel) return *logLevel;
    return quiet ? engine::LogLevel::Error : engine::LogLevel::Warning;
  }
  /// Whether the run plays levels by itself, which needs the game's scene.
  bool PlaysLevels() const { return autoplay || levels.has_value(); }
};

/// Frames a screenshot waits for when no --frames is given: one second at 60 Hz.
inline constexpr int kDefaultScreenshotFrames = 60;

struct ParsedCommandLine {
  HostOptions options;
  /// Why the arguments were refused; empty when they were accepted.
  std::string error;
};

/// Parses the arguments after the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);
/// The text --help prints.
std::string UsageText();
/// The line --version prints.
std::string VersionText();

}  // namespace tovan::host
