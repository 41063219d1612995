// PlayerPrefString: a text setting kept in the preferences store under its key.
#pragma once

#include <string>

namespace tovan {

class PlayerPrefString {
 public:
  /// Writes `defaultValue` when the store has no such key; an existing text stays.
  explicit PlayerPrefString(std::string name, const std::string& defaultValue = "");

  /// The stored text, "" when absent.
  std::string Value() const;
  /// Writes only when the text differs from the stored one.
  void SetValue(const std::string& value);
  /// The key is present and its text is not empty.
  bool Exist() const;
  /// Deletes the key.
  void Clear();

  const std::string& Key() const { return _name; }

 private:
  std::string _name;
};

}  // namespace tovan
