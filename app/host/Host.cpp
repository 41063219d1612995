// Host: dispatch on the parsed command line.
#include "app/host/Host.h"

#include <iostream>
#include <unistd.h>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/DesktopHost.h"
#include "app/host/HeadlessHost.h"

namespace tovan::host {

int RunProgram(std::span<const std::string_view> arguments, const StartScene& scene, std::ostream& out,
               std::ostream& messages, bool outIsTerminal) {
  ParsedCommandLine parsed = ParseCommandLine(arguments);
  // Checked before any option is acted on, so a bad argument next to --help still ends with status
  // 2.
  if (!parsed.error.empty()) {
    messages << "tovan: " << parsed.error << "\nTry 'tovan --help'.\n";
    return 2;
  }
  const HostOptions& options = parsed.options;
  // Help wins when both are asked for, and either one returns before the check for a missing
  // --headless.
  if (options.help || options.version) {
    out << (options.help ? UsageText() : VersionText());
    return 0;
  }
  if (options.PlaysLevels() && !options.headless) {
    // The automatic player runs on the fixed frame step, so that a run repeats itself.
    messages << "tovan: --autoplay and --levels run without a window: add --headless\n";
    return 2;
  }
  return options.headless ? RunHeadless(options, scene, out, messages, outIsTerminal)
                          : RunWindow(options, scene, messages);
}

int Main(int argc, char** argv, const StartScene& scene) {
  // Skips the program's name; with argc 0 the range is empty instead of starting past its end. The
  // views point into argv's own strings, without copying them.
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Only stdout is tested, because the progress bar is drawn there.
  return RunProgram(arguments, scene, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}

}  // namespace tovan::host
