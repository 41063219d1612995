// PlayerFile: a counter of the player file as it stands on disk, for tests of what a save or a pre-save wrote.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "kernel/data/ReactivePlayerData.h"

namespace testkit {

/// The stored value of the player record's reactive counter `field` ("gem", "gold", ...).
inline int StoredPlayerCounter(const char* field) {
  std::ifstream in(tovan::ReactivePlayerData::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str())[field]["value"].get<int>();
}

}  // namespace testkit
