// LogCapture: listener bookkeeping.
#include "tests/support/LogCapture.h"

namespace testkit {

// A capture registers a log listener for its lifetime and copies each entry, in order, into a list
// that the queries scan. The listener holds `this`, so the destructor must remove it before the
// object goes, and the object must stay where it was built.
LogCapture::LogCapture()
    : _id(engine::Debug::AddListener([this](const engine::LogEntry& entry) { _entries.push_back(entry); })) {}

LogCapture::~LogCapture() { engine::Debug::RemoveListener(_id); }

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
  std::vector<std::string> found;
  for (auto& entry : _entries) {
    if (entry.type == type) found.push_back(entry.message);
  }
  return found;
}

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> found;
  for (auto& entry : _entries) found.push_back(entry.message);
  return found;
}

// Counts entries, not occurrences: a message containing the text twice adds one, and an empty text
// matches every entry.
int LogCapture::Count(const std::string& text) const {
  int count = 0;
  for (auto& entry : _entries) count += entry.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

int LogCapture::Count(engine::LogType type) const {
  int count = 0;
  for (auto& entry : _entries) count += entry.type == type ? 1 : 0;
  return count;
}

// Errors, exceptions and asserts count as problems; warnings do not.
std::vector<std::string> LogCapture::Problems() const {
  std::vector<std::string> found;
  for (auto& entry : _entries) {
    if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception ||
        entry.type == engine::LogType::Assert) {
      found.push_back(entry.message);
    }
  }
  return found;
}

}  // namespace testkit
