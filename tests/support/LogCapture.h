// LogCapture: collects every log entry while alive, so tests assert the exact texts the system logs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace testkit {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<engine::LogEntry>& entries() const { return _entries; }
  /// Messages of one type, in order.
  std::vector<std::string> Messages(engine::LogType type) const;
  std::vector<std::string> Messages() const;
  /// Entries whose message contains `text`.
  int Count(const std::string& text) const;
  int Count(engine::LogType type) const;
  bool Contains(const std::string& text) const { return Count(text) > 0; }
  /// Errors and exceptions together: what a test usually wants to be empty.
  std::vector<std::string> Problems() const;
  void Clear() { _entries.clear(); }

 private:
  std::uint64_t _id;
  std::vector<engine::LogEntry> _entries;
};

}  // namespace testkit
