// Task: the pending outcome of an asynchronous SDK call; continuations run on the main thread through the dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Dispatcher.h"

namespace sdk {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

/// One failure inside a faulted task.
struct TaskError {
  /// The SDK's own error code; none when the failure is not one of the SDK's own errors.
  std::optional<int> errorCode;
  std::string message;
};

/// A shared handle: copies see the same outcome. The SDK finishes it once; later finishes are ignored.
template <class T = std::monostate>
class Task {
 public:
  Task() : _state(std::make_shared<State>()) {}

  TaskStatus Status() const {
    std::lock_guard lock(_state->mutex);
    return _state->status;
  }
  bool IsCompleted() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  /// The value of a completed task (a default value otherwise).
  T Result() const {
    std::lock_guard lock(_state->mutex);
    return _state->result;
  }
  std::vector<TaskError> Errors() const {
    std::lock_guard lock(_state->mutex);
    return _state->errors;
  }

  /// Runs `continuation` on the main thread at the next frame after the task has finished (also when it already has).
  void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) const {
    std::unique_lock lock(_state->mutex);
    if (_state->status == TaskStatus::Running) {
      _state->continuations.push_back(std::move(continuation));
      return;
    }
    lock.unlock();
    Post(std::move(continuation));
  }

  void SetResult(T value) const {
    Finish(TaskStatus::Completed, [&](State& state) { state.result = std::move(value); });
  }
  void SetFaulted(std::vector<TaskError> errors) const {
    Finish(TaskStatus::Faulted, [&](State& state) { state.errors = std::move(errors); });
  }
  void SetCanceled() const {
    Finish(TaskStatus::Canceled, [](State&) {});
  }

 private:
  struct State {
    std::mutex mutex;
    TaskStatus status = TaskStatus::Running;
    T result{};
    std::vector<TaskError> errors;
    std::vector<std::function<void(const Task&)>> continuations;
  };

  template <class Fill>
  void Finish(TaskStatus status, Fill&& fill) const {
    std::vector<std::function<void(const Task&)>> continuations;
    {
      std::lock_guard lock(_state->mutex);
      if (_state->status != TaskStatus::Running) return;
      fill(*_state);
      _state->status = status;
      continuations.swap(_state->continuations);
    }
    for (auto& continuation : continuations) Post(std::move(continuation));
  }

  void Post(std::function<void(const Task&)> continuation) const {
    engine::Dispatcher::Post([task = *this, continuation = std::move(continuation)] { continuation(task); });
  }

  std::shared_ptr<State> _state;
};

}  // namespace sdk
