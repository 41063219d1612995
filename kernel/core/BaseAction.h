// BaseAction: holders of one multicast callback that listeners add to and the owner invokes; the services' signals
// and the kernel's one-shot kernel-loaded step are of these kinds.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tovan {

class IAction {
 public:
  virtual ~IAction() = default;
  /// Removes every listener.
  virtual void Destroy() = 0;
};

/// `BaseAction<>` carries a plain callback, `BaseAction<T>` one taking a T.
template <class... Args>
class BaseAction : public IAction {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listeners run in the order they were added.
  void Add(Listener listener) { _listeners.push_back(std::move(listener)); }
  BaseAction& operator+=(Listener listener) {
    Add(std::move(listener));
    return *this;
  }
  bool HasListeners() const { return !_listeners.empty(); }
  std::size_t ListenerCount() const { return _listeners.size(); }

  /// Calls the listeners present when the call begins; one added or a Destroy meanwhile affects later calls only.
  void Invoke(Args... args) const {
    std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) listener(args...);
  }

  void Destroy() override { _listeners.clear(); }

 private:
  std::vector<Listener> _listeners;
};

namespace detail {
/// Writes the line of the actions' placeholder listener to the process console.
void WritePlaceholderLine(std::string_view valueText);
}  // namespace detail

/// A bool action that starts with a placeholder listener, so invoking it never finds it empty until it is destroyed.
class BooleanAction : public BaseAction<bool> {
 public:
  BooleanAction();
};

/// An int action with the same placeholder listener.
class IntAction : public BaseAction<int> {
 public:
  IntAction();
};

}  // namespace tovan
