// DesktopHost: the game in a window, stepped with the real frame time and drawn at the display's frame rate.
#pragma once

#include <ostream>

#include "app/host/CommandLine.h"
#include "app/host/StartScene.h"

namespace tovan::host {

/// The longest frame the World is stepped with: a stall (a dragged window, a debugger) must not throw the game
/// ahead by seconds at once.
inline constexpr float kMaxFrameSeconds = 0.1f;

/// Runs until the window closes, the game quits or `options.frames` frames have been drawn (then saves the
/// screenshot, if asked). Closing the window, or the end of the run, leaves the app as a phone app is left (focus
/// lost, paused: the game saves); minimising leaves it too, and stops the frames until the window is back. Returns
/// the exit status: 1 when no window can be opened or the screenshot cannot be saved.
int RunWindow(const HostOptions& options, const StartScene& scene, std::ostream& messages);

}  // namespace tovan::host
