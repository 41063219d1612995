// HeadlessHost: the game without a window, at a fixed frame step as fast as the machine runs.
#pragma once

#include <ostream>

#include "app/host/CommandLine.h"
#include "app/host/StartScene.h"
#include "platform/math/Vector2Int.h"

namespace tovan::host {

/// Every frame lasts exactly this long, so a run repeats itself frame for frame.
inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
/// The screen the headless game lays its interface out for: the window's default.
inline constexpr engine::Vector2Int kDefaultScreenPixels{540, 960};

/// Runs `options.frames` frames, or until the game quits or the process is interrupted (SIGINT, SIGTERM), then ends
/// the app as a phone does (it saves). The clock is the simulated calendar's; with `options.days` the player moves it
/// on between the range's days (Autoplayer). A level range's lines and summary go to `out`, with a
/// progress bar under them when `progressBar` (a terminal: what the log level shows then goes above the bar, warnings
/// and errors to `messages`); everything else to `messages`, the start-up line unless `options.quiet`. Returns the exit
/// status: 0, or 128 + the signal after an interrupt.
int RunHeadless(const HostOptions& options, const StartScene& scene, std::ostream& out, std::ostream& messages,
                bool progressBar = false);

}  // namespace tovan::host
