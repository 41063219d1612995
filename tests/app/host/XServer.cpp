// XServer: Xvfb picks a free display itself (-displayfd) and writes its number to a pipe once it takes clients.
#include "tests/app/host/XServer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tovan::host::testing {
namespace {

// The constructor forks Xvfb with the write end of a pipe and blocks until the line with the
// display number arrives; the destructor ends and reaps that child. `_pid` carries the outcome: it
// is -1 after a failure, so UseForSdl turns to an existing DISPLAY and the destructor returns at
// once. UseForSdl then hands the choice to SDL through environment variables.
constexpr int kStartMilliseconds = 10000;

}  // namespace

XServer::XServer(const std::string& screen) {
  const std::string depth = screen + "x24";
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    _problem = std::strerror(errno);
    return;
  }
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string fd = std::to_string(pipeEnds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when execlp failed; _exit ends the child without running the exit handlers it
    // shares with the test program.
    _exit(127);
  }
  // With the parent's write end closed, an Xvfb that dies early makes read return 0, which ends
  // the loop below.
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    _problem = std::strerror(errno);
    return;
  }
  _pid = child;
  std::string number;
  pollfd waiting{pipeEnds[0], POLLIN, 0};
  char buffer[16];
  // The number may arrive in pieces, such as "1" and then "2\n"; only the newline proves it
  // complete.
  while (number.find('\n') == std::string::npos && poll(&waiting, 1, kStartMilliseconds) > 0) {
    ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  if (number.find('\n') == std::string::npos) {
    _problem = "Xvfb did not start (is the xvfb package installed?)";
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    // The child is already reaped, so the destructor must not signal or wait for this pid again.
    _pid = -1;
    return;
  }
  _display = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer() {
  if (_pid <= 0) return;
  kill(_pid, SIGTERM);
  waitpid(_pid, nullptr, 0);
}

bool XServer::UseForSdl() const {
  std::string display = _display;
  if (!running()) {
    const char* existing = std::getenv("DISPLAY");
    if (!existing || !*existing) return false;
    display = existing;
  }
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  return true;
}

void XServer::ForgetSdl() {
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) unsetenv(name);
}

}  // namespace tovan::host::testing
