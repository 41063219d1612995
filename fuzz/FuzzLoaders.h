// FuzzLoaders: every loader of untrusted bytes (saved records, the progress journal, game and level saves, the level
// list, the game settings, the shop, remote defaults and texts, the text forms of lists, the preferences, store
// receipts) behind one entry each, shared by the libFuzzer targets and the corpus replay that the tests run.
#pragma once

#include <span>
#include <string_view>

namespace tovan::fuzz {

/// Hands `bytes` to one loader the way the game does; anything it refuses is logged, never thrown.
using Loader = void (*)(std::string_view bytes);

struct Target {
  /// The fuzz program is "fuzz_<name>"; its corpus is fuzz/corpus/<name>/.
  const char* name;
  Loader load;
};

/// Every target, in a fixed order.
std::span<const Target> Targets();
/// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

/// Once per process before the first load: a scratch data folder for the files and preferences the loaders read,
/// and the log kept off the console (loaders log every refusal).
void Prepare();

}  // namespace tovan::fuzz
