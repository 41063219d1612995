// PlayerFile: a record file and a counter of the player file as a fresh start would read them, for tests of what a
// save or a pre-save wrote, and a journal step left for the next start to find.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "kernel/data/JournalSlots.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/storage/Files.h"

namespace testkit {

/// The text of the data folder's file at `path` as a start finds it: the one the progress journal holds for it,
/// which the start writes to it, or else the file's ("" without either).
inline std::string StoredText(const std::string& path) {
  const std::optional<std::string_view> journaled = tovan::ProgressSaves::WaitingText(path);
  return journaled ? std::string(*journaled) : engine::Files::ReadAllText(path).value_or("");
}

/// The stored value of the player record's reactive counter `field` ("gem", "gold", ...).
inline int StoredPlayerCounter(const char* field) {
  return nlohmann::json::parse(StoredText(tovan::ReactivePlayerData::FilePath()))[field]["value"].get<int>();
}

/// Leaves `text` in the data folder's journal as a stop right after its synced write would: the newest step, not yet
/// done. 0, or the errno of the write.
inline int LeaveJournalStep(const std::string& text) {
  tovan::JournalSlots slots;
  std::vector<std::string> steps;
  std::vector<std::string> dropped;
  slots.Open(steps, dropped);
  return slots.Write(text, true);
}

}  // namespace testkit
