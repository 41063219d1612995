// LogCapture: collects the log entries of a test and keeps them off the console.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine::coretest {

// Records what the global log emits between construction and destruction and mutes the console
// meanwhile, so a test can read the entries back afterwards. The listener captures `this`, which
// is why copying is deleted: a copy would carry the same id and remove the same listener a second
// time.
class LogCapture {
 public:
  // The console flag is read before it is switched off, so the destructor puts back what it found,
  // even when captures are nested.
  LogCapture() : _consoleWasEnabled(Debug::ConsoleEnabled()) {
    _id = Debug::AddListener([this](const LogEntry& entry) { _entries.push_back(entry); });
    Debug::SetConsoleEnabled(false);
  }
  ~LogCapture() {
    Debug::RemoveListener(_id);
    Debug::SetConsoleEnabled(_consoleWasEnabled);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  std::vector<LogEntry> Errors() const {
    std::vector<LogEntry> errors;
    for (const LogEntry& entry : _entries) {
      if (entry.type == LogType::Error) errors.push_back(entry);
    }
    return errors;
  }
  void Clear() { _entries.clear(); }

 private:
  std::uint64_t _id = 0;
  bool _consoleWasEnabled = true;
  std::vector<LogEntry> _entries;
};

}  // namespace engine::coretest
