// GameSave: the bases of a game's saved board state and of its custom save record.
#pragma once

#include <concepts>

namespace tovan {

struct BaseBoardState {
  virtual ~BaseBoardState() = default;
};

template <class T>
concept BoardStateType = std::derived_from<T, BaseBoardState> && std::copy_constructible<T> && requires(const T& t) {
  { t.Clone() } -> std::same_as<T>;
};

/// The base of the record kept in the game's custom save file; validated after every load or creation.
struct BaseCustomGameSave {
  virtual ~BaseCustomGameSave() = default;
  virtual void Validate() = 0;
};

}  // namespace tovan
