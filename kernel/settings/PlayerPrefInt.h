// PlayerPrefInt: an int setting kept in the preferences store under its key, with an optional change callback.
#pragma once

#include <functional>
#include <string>

namespace tovan {

class PlayerPrefInt {
 public:
  /// Writes nothing.
  explicit PlayerPrefInt(std::string name);
  /// Writes `defaultValue` when the store has no such key yet.
  PlayerPrefInt(std::string name, int defaultValue);

  /// The stored int, 0 when absent.
  int Value() const;
  /// Writes and calls OnChanged only when the value differs from the stored one.
  void SetValue(int value);
  /// The stored int is not 0.
  bool BoolValue() const { return Value() != 0; }
  /// Writes 1 or 0 and calls OnChanged only when the truth differs from the stored one.
  void SetBoolValue(bool value);

  const std::string& Key() const { return _name; }

  /// Hears each new value written; may be empty.
  std::function<void(int)> OnChanged;

 private:
  std::string _name;
};

}  // namespace tovan
