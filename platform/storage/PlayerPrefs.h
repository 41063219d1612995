// PlayerPrefs: the player's small typed values by key, kept in prefs.db in the data folder and written through at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Integers (int and long share one kind), floats and strings by key. A read of another kind returns the default.
/// The store opens on first use from Application::persistentDataPath() and follows that folder when it changes.
/// When the database cannot be opened, one error is logged and values live in memory for the run. A write that
/// fails keeps its value in memory and is written again with the next write (one error per outage).
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  /// The default also when the stored integer does not fit in an int (a long written by SetLong).
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// Stored exactly as a 64-bit integer.
  static void SetLong(const std::string& key, std::int64_t value);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Does nothing: every write has already reached the database.
  static void Save() {}

  /// Sets an integer that reads back at once but reaches the database only with WriteHeld: a mark that must be
  /// stored together with other changes (the progress journal holds it meanwhile).
  static void HoldLong(const std::string& key, std::int64_t value);
  /// The held integers, by key.
  static std::vector<std::pair<std::string, std::int64_t>> Held();
  /// Writes the held values and any a failed write left behind in one transaction (reopening a database that
  /// could not be used); true when nothing is left unwritten. Logs once per outage.
  static bool WriteHeld();

  /// Called before a held value is deleted (DeleteKey of a held key, DeleteAll while any is held): the store that
  /// holds it for a later write (the progress journal) writes it first, so that no start brings it back. Empty to
  /// remove.
  static void SetBeforeDeletingHeld(std::function<void()> hook);

  /// Closes the database and forgets the values; the next access reopens it from the current data folder.
  static void Close();
};

}  // namespace engine
