// XServer: a private Xvfb display for the window tests, started on a free display number and stopped at the end.
#pragma once

#include <string>
#include <sys/types.h>

namespace tovan::host::testing {

class XServer {
 public:
  /// Starts Xvfb with one screen of `screen` pixels (24 bits) and waits at most 10 s for it; on failure `problem()`
  /// says why. On the default screen the window opens at 540x960.
  explicit XServer(const std::string& screen = "1280x1080");
  /// Stops the server this object started.
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return _pid > 0; }
  /// ":N" once running.
  const std::string& display() const { return _display; }
  const std::string& problem() const { return _problem; }

  /// Points SDL's window at this server, or at the display already set when it could not start, with SDL's own
  /// software renderer (exact colours whatever GL driver the machine has); false when there is neither display.
  bool UseForSdl() const;
  /// Undoes what UseForSdl set, apart from the display.
  static void ForgetSdl();

 private:
  pid_t _pid = -1;
  std::string _display;
  std::string _problem;
};

}  // namespace tovan::host::testing
