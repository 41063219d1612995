// RunningProgram: the built `tovan` program started as a child the test can signal, its output kept in a file.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tovan::host::testing {

class RunningProgram {
 public:
  /// Starts the program with `arguments`, its standard output and error into `outputPath`; `environment` adds
  /// NAME=value settings to the test's own.
  RunningProgram(const std::vector<std::string>& arguments, const std::string& outputPath,
                 const std::vector<std::string>& environment = {})
      : _outputPath(outputPath) {
    std::vector<std::string> argumentTexts{TOVAN_PROGRAM};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts(environment);
    for (char** setting = environ; *setting; ++setting) environmentTexts.emplace_back(*setting);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&_pid, TOVAN_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + std::string(TOVAN_PROGRAM));
  }
  ~RunningProgram() {
    if (!_status) {
      kill(_pid, SIGKILL);
      Wait(std::chrono::seconds(10));
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Signal(int signal) const { kill(_pid, signal); }
  /// The raw wait status once the program has ended within `limit`; none while it still runs.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!_status) {
      int status = 0;
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _status = status;
      } else if (std::chrono::steady_clock::now() >= end) {
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return _status;
  }
  std::string Output() const {
    std::ostringstream text;
    text << std::ifstream(_outputPath).rdbuf();
    return text.str();
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  std::string _outputPath;
  pid_t _pid = -1;
  std::optional<int> _status;
};

}  // namespace tovan::host::testing
