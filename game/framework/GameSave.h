// GameSave: a game in progress: the game's integer values by key, whether the level was won, the continues taken and
// a bounded history of board states (oldest first; the last is the current board). Written whole as JSON.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

/// The base of a game's board states: plain records that copy deeply with Clone.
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

namespace detail {
/// The error a key outside the save's keys logs.
void LogBadGameSaveKey();
}  // namespace detail

template <BoardStateType TState>
class GameSave {
 public:
  static constexpr int kDefaultMaxState = 5;

  /// Position of each key; key k reads properties[remap[k]].
  std::vector<int> remap;
  std::vector<int> properties;
  /// Continues taken in this game.
  int continued = 0;
  bool won = false;
  /// Bound of states.
  int maxState = kDefaultMaxState;
  /// Oldest first; the last is the current board.
  std::vector<TState> states;

  GameSave() = default;
  /// Taken as given, with the default bound and no history.
  GameSave(std::vector<int> remapValues, std::vector<int> propertyValues)
      : remap(std::move(remapValues)), properties(std::move(propertyValues)) {}
  /// remap = the key enum's values, properties = as many zeros, bound `maxStates`, no history.
  static GameSave FromKeys(const std::vector<int>& keyValues, int maxStates) {
    GameSave save(keyValues, std::vector<int>(keyValues.size(), 0));
    save.maxState = maxStates;
    return save;
  }

  /// The value of `key`; a key outside the save (or a remap pointing outside the values) logs and reads 0.
  int Get(int key) const {
    const int* slot = Slot(key);
    return slot ? *slot : 0;
  }
  /// Writes `key`; a bad key logs and the write is dropped.
  void Set(int key, int value) {
    if (int* slot = const_cast<int*>(Slot(key))) *slot = value;
  }
  bool GetBool(int key) const { return Get(key) == 1; }
  void SetBool(int key, bool value) { Set(key, value ? 1 : 0); }

  int Count() const { return static_cast<int>(states.size()); }
  /// Appends; beyond maxState the oldest drops out.
  void AddState(TState state) {
    states.push_back(std::move(state));
    while (Count() > maxState && !states.empty()) states.erase(states.begin());
  }
  /// Removes the last state when more than one is held; the (new) last, none when empty. The first is never removed.
  TState* TakeOutLastState() {
    if (states.size() > 1) states.pop_back();
    return GetLastState();
  }
  TState* GetLastState() { return states.empty() ? nullptr : &states.back(); }
  const TState* GetLastState() const { return states.empty() ? nullptr : &states.back(); }
  TState* FirstState() { return states.empty() ? nullptr : &states.front(); }
  /// Every state but the first goes.
  void ClearMoves() {
    if (states.size() > 1) states.resize(1);
  }
  /// The history becomes `startState` alone.
  void ClearMoves(TState startState) {
    states.clear();
    states.push_back(std::move(startState));
  }
  /// A deep copy: every state through its own Clone.
  GameSave Clone() const {
    GameSave copy(remap, properties);
    copy.continued = continued;
    copy.won = won;
    copy.maxState = maxState;
    copy.states.reserve(states.size());
    for (const TState& state : states) copy.states.push_back(state.Clone());
    return copy;
  }

  TOVAN_RECORD(GameSave, remap, properties, continued, won, maxState, states)

 private:
  const int* Slot(int key) const {
    if (key >= 0 && static_cast<std::size_t>(key) < remap.size()) {
      const int position = remap[static_cast<std::size_t>(key)];
      if (position >= 0 && static_cast<std::size_t>(position) < properties.size()) {
        return &properties[static_cast<std::size_t>(position)];
      }
    }
    detail::LogBadGameSaveKey();
    return nullptr;
  }
};

}  // namespace tovan
