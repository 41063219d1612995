// Installations: a scripted id request.
#include "platform/sdk/Installations.h"

#include "platform/engine/Statics.h"
#include "platform/sdk/Delivery.h"

namespace sdk {

// Answers id requests from a script kept in one instance, which is created at first use; each
// request counts itself, then ends its task through DeliverAfter.
Installations& Installations::DefaultInstance() {
  static Installations instance;
  static engine::StaticReset reset([] { instance.Reset(); });
  return instance;
}

// Assigning a fresh object restores the member defaults: Completed, 0.2 s and a count of 0.
void Installations::Reset() { *this = Installations(); }

void Installations::ScriptGetId(TaskStatus status, std::string id, std::vector<TaskError> errors, double delaySeconds) {
  _status = status;
  _id = std::move(id);
  _errors = std::move(errors);
  _delaySeconds = delaySeconds;
}

Task<std::string> Installations::GetIdAsync() {
  ++_calls;
  Task<std::string> task;
  // The script is captured by value, so a new script or a Reset during the delay leaves this
  // request's outcome unchanged.
  DeliverAfter(_delaySeconds, [task, status = _status, id = _id, errors = _errors] {
    if (status == TaskStatus::Completed) {
      task.SetResult(id);
    } else if (status == TaskStatus::Canceled) {
      task.SetCanceled();
    } else if (status == TaskStatus::Faulted) {
      task.SetFaulted(errors);
    }
  });
  return task;
}

}  // namespace sdk
