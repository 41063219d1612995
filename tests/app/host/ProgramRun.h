// ProgramRun: runs a built program (the `tovan` program, where the suite names it) with arguments and extra
// environment, under a time limit, and keeps its exit status and everything it printed.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host::testing {

struct ProgramRun {
  int status = -1;
  /// Standard output and standard error together.
  std::string output;
  std::string standardOutput;
  std::string standardError;

  /// `environment` holds NAME=value settings; "-u NAME" entries unset a variable. A run still going after
  /// `seconds` is stopped (its status is then 124).
#ifdef TOVAN_PROGRAM
  static ProgramRun Of(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                       int seconds = 60) {
    return OfProgram(TOVAN_PROGRAM, arguments, environment, seconds);
  }
#endif

  /// The same for the program at `program`.
  static ProgramRun OfProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment = {}, int seconds = 60) {
    TemporaryFolder folder;
    std::string command = "timeout " + std::to_string(seconds) + " env";
    for (const std::string& setting : environment) command += " " + Quoted(setting);
    command += " " + Quoted(program);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " > " + Quoted(folder / "out") + " 2> " + Quoted(folder / "err");
    ProgramRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.standardOutput = Read(folder / "out");
    run.standardError = Read(folder / "err");
    run.output = run.standardOutput + run.standardError;
    return run;
  }

 private:
  static std::string Read(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
  /// Single quotes for the shell; the tests' own arguments never need more.
  static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
};

}  // namespace tovan::host::testing
