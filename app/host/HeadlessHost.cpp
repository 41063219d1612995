// HeadlessHost: the fixed-step loop, stopped between frames by an interrupt.
#include "app/host/HeadlessHost.h"

#include <csignal>

#include "app/host/Launch.h"

namespace tovan::host {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int signal) { interrupted = signal; }

/// While alive, SIGINT and SIGTERM end the run after the current frame instead of killing the process, so the game
/// still gets its pause and saves.
class InterruptWatch {
 public:
  InterruptWatch() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousInt);
    sigaction(SIGTERM, &action, &_previousTerm);
  }
  ~InterruptWatch() {
    sigaction(SIGINT, &_previousInt, nullptr);
    sigaction(SIGTERM, &_previousTerm, nullptr);
  }
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  /// The signal that arrived, or 0.
  int Raised() const { return interrupted; }

 private:
  struct sigaction _previousInt {};
  struct sigaction _previousTerm {};
};

}  // namespace

int RunHeadless(const HostOptions& options, const StartScene& scene, std::ostream& messages) {
  InterruptWatch interrupts;
  Launch launch(options, scene, kDefaultScreenPixels, messages);
  messages << "tovan: headless, data folder " << launch.dataFolder().path << ", seed " << launch.seed() << "\n";
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (launch.QuitRequested() || interrupts.Raised()) break;
    launch.Step(kHeadlessFrameSeconds);
  }
  // The shell's convention for a run ended by a signal.
  return interrupts.Raised() ? 128 + interrupts.Raised() : 0;
}

}  // namespace tovan::host
