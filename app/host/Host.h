// Host: the `tovan` program's entry: the command line, then the window or the headless runner over a start scene.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "app/host/StartScene.h"

namespace tovan::host {

/// Runs the program with the arguments after its name; returns the exit status (2 for a command line it refuses).
/// Messages for the person at the terminal go to `messages`; --help and a level range's report go to `out`, the
/// report with a progress bar when `outIsTerminal`.
int RunProgram(std::span<const std::string_view> arguments, const StartScene& scene, std::ostream& out,
               std::ostream& messages, bool outIsTerminal = false);

/// The same from main's arguments, on stdout and stderr; the progress bar only when stdout is a terminal.
int Main(int argc, char** argv, const StartScene& scene);

}  // namespace tovan::host
