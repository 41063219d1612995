// Installations: the simulated installations SDK, which hands out the install's analytics id.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/Task.h"

namespace sdk {

class Installations {
 public:
  static Installations& DefaultInstance();

  /// Ends as scripted; without a script, completes after 0.2 s with "sim-installation-id".
  Task<std::string> GetIdAsync();

  // ---- Simulation: scripts ----
  void ScriptGetId(TaskStatus status, std::string id, std::vector<TaskError> errors = {}, double delaySeconds = 0.2);
  int getIdCalls() const { return _calls; }
  void Reset();

 private:
  TaskStatus _status = TaskStatus::Completed;
  std::string _id = "sim-installation-id";
  std::vector<TaskError> _errors;
  double _delaySeconds = 0.2;
  int _calls = 0;
};

}  // namespace sdk
