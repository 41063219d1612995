// InlineVector: a vector whose first N elements live inside it, so that a list of a bounded few (an event's
// parameters) takes nothing from the heap; past N it moves to the heap and goes on.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace tovan {

template <class T, std::size_t N>
class InlineVector {
 public:
  InlineVector() = default;
  InlineVector(const InlineVector&) = delete;
  InlineVector& operator=(const InlineVector&) = delete;
  ~InlineVector() { clear(); }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (!_onHeap && _size < N) {
      T* made = std::construct_at(Inline() + _size, std::forward<Args>(args)...);
      ++_size;
      return *made;
    }
    // Made before the move, since an argument may be one of the elements.
    T value(std::forward<Args>(args)...);
    if (!_onHeap) MoveToHeap();
    return _heap.emplace_back(std::move(value));
  }
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  void clear() {
    std::destroy_n(Inline(), _size);
    _size = 0;
    _heap.clear();
    _onHeap = false;
  }

  T* data() { return _onHeap ? _heap.data() : Inline(); }
  const T* data() const { return _onHeap ? _heap.data() : Inline(); }
  std::size_t size() const { return _onHeap ? _heap.size() : _size; }
  bool empty() const { return size() == 0; }
  T& operator[](std::size_t index) { return data()[index]; }
  const T& operator[](std::size_t index) const { return data()[index]; }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  operator std::span<const T>() const { return {data(), size()}; }

 private:
  T* Inline() { return std::launder(reinterpret_cast<T*>(_storage)); }
  const T* Inline() const { return std::launder(reinterpret_cast<const T*>(_storage)); }
  void MoveToHeap() {
    _heap.reserve(2 * N);
    for (std::size_t i = 0; i < _size; ++i) _heap.push_back(std::move(Inline()[i]));
    std::destroy_n(Inline(), _size);
    _size = 0;
    _onHeap = true;
  }

  alignas(T) std::byte _storage[sizeof(T) * N];
  std::size_t _size = 0;
  bool _onHeap = false;
  std::vector<T> _heap;
};

}  // namespace tovan
