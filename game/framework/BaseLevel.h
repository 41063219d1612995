// BaseLevel: the base of a game's level records (an id, playable or not), the level list asset with its pick past the
// end, and the plain list record a set of levels is written as.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct BaseLevel {
  int id = 0;

  virtual ~BaseLevel() = default;
  /// True when the level cannot be played.
  virtual bool IsNotValid() const = 0;
  virtual void Log() const {}

  TOVAN_RECORD(BaseLevel, id)
};

template <class T>
concept LevelType = std::derived_from<T, BaseLevel> && std::copy_constructible<T> && engine::JsonRecordType<T> &&
    requires(const T& t) {
  { t.Clone() } -> std::same_as<T>;
};

namespace detail {
/// The list position level number `level` plays: the entry itself inside the list (a negative number reads as 0);
/// past the end a pick seeded with the number, from `loopFrom` on when the list is longer than that, else from the
/// whole list. None for an empty list, with a log line.
std::optional<std::size_t> LevelListIndex(int level, std::size_t count, int loopFrom);
/// The seeded pick alone: from `loopFrom` on when the list is longer than that, else from the whole list.
std::optional<std::size_t> LevelRandomIndex(int seed, std::size_t count, int loopFrom);
}  // namespace detail

template <LevelType TLevel>
class BaseLevelDatabase : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(BaseLevelDatabase, engine::ScriptableObject)

  /// Past the end of the list levels are picked from this entry on.
  int startLoopRandomFrom = 5;
  std::vector<TLevel> levels;

  /// The level that level number `i` plays; none when the list is empty.
  virtual const TLevel* GetLevel(int i) const {
    std::optional<std::size_t> index = detail::LevelListIndex(i, levels.size(), startLoopRandomFrom);
    return index ? &levels[*index] : nullptr;
  }
  virtual std::optional<TLevel> GetLevelClone(int i) const {
    const TLevel* level = GetLevel(i);
    return level ? std::optional<TLevel>(level->Clone()) : std::nullopt;
  }
  /// The seeded pick for number `i`, whatever the list's length.
  const TLevel* GetLevelRandom(int i) const {
    std::optional<std::size_t> index = detail::LevelRandomIndex(i, levels.size(), startLoopRandomFrom);
    return index ? &levels[*index] : nullptr;
  }

  TOVAN_RECORD(BaseLevelDatabase, startLoopRandomFrom, levels)
};

template <LevelType TLevel>
struct ListLevel {
  std::vector<TLevel> levels;

  ListLevel() = default;
  explicit ListLevel(std::vector<TLevel> list) : levels(std::move(list)) {}

  TOVAN_RECORD(ListLevel, levels)
};

}  // namespace tovan
