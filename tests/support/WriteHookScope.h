// WriteHookScope: a storage write hook for the length of a scope. It outlives simulated relaunches, so that a test
// sees the writes of a start too, and is removed when the scope ends, failed assertions included.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/storage/Files.h"

namespace testkit {

class WriteHookScope {
 public:
  explicit WriteHookScope(std::function<void(const std::string& path)> hook) {
    engine::Files::SetWriteHook(std::move(hook));
  }
  ~WriteHookScope() { engine::Files::SetWriteHook(nullptr); }
  WriteHookScope(const WriteHookScope&) = delete;
  WriteHookScope& operator=(const WriteHookScope&) = delete;
};

}  // namespace testkit
