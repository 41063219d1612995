// InlineFunction: a move-only callable wrapper that keeps a small callable (a lambda holding a Ref or a shared
// pointer, say) in its own storage, where std::function takes one from the heap for anything not trivially copyable.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

/// Holds any callable of the signature: inline when it fits `Capacity` bytes and moves without throwing, otherwise
/// on the heap. An empty one (default, null, or made from an empty std::function or null pointer) tests false, and
/// calling it throws std::bad_function_call, as std::function does.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      InlineFunction(F&& callable) {
    Emplace(std::forward<F>(callable));
  }
  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InlineFunction&
  operator=(F&& callable) {
    Reset();
    Emplace(std::forward<F>(callable));
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return _ops != nullptr; }

  R operator()(Args... args) const {
    if (!_ops) throw std::bad_function_call();
    return _ops->call(const_cast<void*>(static_cast<const void*>(_storage)), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(void* storage, Args&&... args);
    /// Moves the callable from one storage into the other (empty) one and ends it in the first.
    void (*move)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  template <class F>
  static constexpr bool kInline = sizeof(F) <= Capacity &&
                                  alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

  template <class F>
  static F& Held(void* storage) {
    if constexpr (kInline<F>) {
      return *std::launder(static_cast<F*>(storage));
    } else {
      return **std::launder(static_cast<F**>(storage));
    }
  }

  template <class F>
  static constexpr Ops kOps{
      [](void* storage, Args&&... args) -> R { return std::invoke(Held<F>(storage), std::forward<Args>(args)...); },
      [](void* from, void* to) noexcept {
        if constexpr (kInline<F>) {
          ::new (to) F(std::move(Held<F>(from)));
          Held<F>(from).~F();
        } else {
          ::new (to) F*(*std::launder(static_cast<F**>(from)));
        }
      },
      [](void* storage) noexcept {
        if constexpr (kInline<F>) {
          Held<F>(storage).~F();
        } else {
          delete *std::launder(static_cast<F**>(storage));
        }
      }};

  template <class Callable>
  void Emplace(Callable&& callable) {
    using F = std::decay_t<Callable>;
    if constexpr (std::is_constructible_v<bool, const F&>) {
      // A null function pointer or an empty std::function makes an empty one.
      if (!static_cast<bool>(callable)) return;
    }
    if constexpr (kInline<F>) {
      ::new (static_cast<void*>(_storage)) F(std::forward<Callable>(callable));
    } else {
      ::new (static_cast<void*>(_storage)) F*(new F(std::forward<Callable>(callable)));
    }
    _ops = &kOps<F>;
  }

  void TakeFrom(InlineFunction& other) noexcept {
    if (!other._ops) return;
    other._ops->move(other._storage, _storage);
    _ops = std::exchange(other._ops, nullptr);
  }

  void Reset() noexcept {
    if (_ops) std::exchange(_ops, nullptr)->destroy(_storage);
  }

  alignas(std::max_align_t) unsigned char _storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace engine
