// LazySequence: a sequence computed as it is enumerated, by a coroutine that yields its items; every enumeration
// starts the coroutine afresh, so it reads its sources at the moment each item is asked for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace tovan {

/// A single pass of a yielding coroutine: `co_yield item;` hands out one item and waits for the next request.
template <class T>
class Generator {
 public:
  struct promise_type {
    std::optional<T> current;
    std::exception_ptr error;

    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T item) {
      current = std::move(item);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Generator(Generator&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Generator& operator=(Generator&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  ~Generator() {
    if (_handle) _handle.destroy();
  }

  /// Runs to the next item; false once the coroutine has ended. An exception of the coroutine is rethrown here.
  bool Next() {
    if (!_handle || _handle.done()) return false;
    _handle.promise().current.reset();
    _handle.resume();
    if (_handle.promise().error) std::rethrow_exception(std::exchange(_handle.promise().error, nullptr));
    return !_handle.done();
  }
  const T& Current() const { return *_handle.promise().current; }

 private:
  explicit Generator(Handle handle) : _handle(handle) {}
  Handle _handle;
};

/// Enumerated with range-for; the iterators are single-pass. There is no reset: enumerate again instead.
template <class T>
class LazySequence {
 public:
  using Start = std::function<Generator<T>()>;

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit iterator(Generator<T> generator) : _generator(std::move(generator)) { _valid = _generator.Next(); }
    iterator(iterator&&) noexcept = default;
    iterator& operator=(iterator&&) noexcept = default;

    const T& operator*() const { return _generator.Current(); }
    iterator& operator++() {
      _valid = _generator.Next();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it._valid; }

   private:
    Generator<T> _generator;
    bool _valid = false;
  };

  /// `start` makes a new coroutine for each enumeration; it must not refer to anything that dies before the
  /// sequence is enumerated for the last time.
  explicit LazySequence(Start start) : _start(std::move(start)) {}

  iterator begin() const { return iterator(_start()); }
  std::default_sentinel_t end() const { return {}; }

  /// Enumerates once into a list.
  std::vector<T> ToList() const {
    std::vector<T> items;
    for (const T& item : *this) items.push_back(item);
    return items;
  }

 private:
  Start _start;
};

}  // namespace tovan
