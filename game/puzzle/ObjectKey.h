// ObjectKey: which template a board object is made from (kind, template index, colour choice); ObjectDescriptor:
// one placed object of a level.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/grid/Point.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

/// Car is the one kind the player moves; the others are fixed or walking obstacles.
TOVAN_ENUM(ObjectType, int, Car = 0, TrashBin = 1, Blocker = 2, Human = 3)

class ObjectKey {
 public:
  ObjectType type = ObjectType::Car;
  /// The template's index among the templates of its type.
  int key = 0;
  /// For a vehicle 0 picks one of its colours at random and n > 0 selects colour n - 1; other objects pass it to
  /// their colour bindings as it is.
  int color = 0;

  ObjectKey() = default;
  ObjectKey(ObjectType type, int key, int color) : type(type), key(key), color(color) {}
  virtual ~ObjectKey() = default;
  ObjectKey(const ObjectKey&) = default;
  ObjectKey& operator=(const ObjectKey&) = default;

  ObjectKey Clone() const { return ObjectKey(type, key, color); }
  /// The type's name followed by the key, no separator (Blocker2).
  std::string GetString() const;

  /// Same type and key; the colour never matters, so recoloured items still find their template.
  friend bool operator==(const ObjectKey& a, const ObjectKey& b) { return a.type == b.type && a.key == b.key; }

  TOVAN_RECORD(ObjectKey, type, key, color)
};

class ObjectDescriptor : public ObjectKey {
 public:
  tovan::Point position;
  /// 0 Top, 1 Right, 2 Bottom, 3 Left; 1 and 3 are horizontal.
  int direction = 0;
  /// 1-based index into the level's routes; 0 does not walk.
  int path = 0;

  ObjectDescriptor() = default;
  ObjectDescriptor(ObjectType type, int key, int color, tovan::Point position, int direction, int path)
      : ObjectKey(type, key, color), position(position), direction(direction), path(path) {}

  ObjectDescriptor Clone2() const { return ObjectDescriptor(type, key, color, position.Clone(), direction, path); }

  TOVAN_RECORD_DERIVED(ObjectDescriptor, ObjectKey, position, direction, path)
};

/// The comparer of keyed collections: the ObjectKey rule, hashed by the text "Car|3".
struct EnemykeyEqualityComparer {
  bool operator()(const ObjectKey* a, const ObjectKey* b) const {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
  }
  bool operator()(const ObjectKey& a, const ObjectKey& b) const { return a == b; }
  std::size_t operator()(const ObjectKey& key) const;
};

}  // namespace Mobrix

/// Hashed by (type, key), consistent with equality.
template <>
struct std::hash<Mobrix::ObjectKey> {
  std::size_t operator()(const Mobrix::ObjectKey& key) const noexcept {
    return std::hash<long long>()((static_cast<long long>(key.type) << 32) ^ static_cast<unsigned>(key.key));
  }
};
