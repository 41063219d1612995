// FrameHooks: the hook lists.
#include "platform/engine/FrameHooks.h"

#include <vector>

#include "platform/core/Guard.h"

namespace engine {
namespace {

struct Hook {
  std::uint64_t id;
  FramePhase phase;
  std::function<void()> run;
};

std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}

std::uint64_t nextId = 1;

}  // namespace

std::uint64_t FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
  // The hook stores the current id and the return then advances it, so ids start at 1 and none is
  // reused.
  Hooks().push_back({nextId, phase, std::move(hook)});
  return nextId++;
}

void FrameHooks::Remove(std::uint64_t id) {
  std::erase_if(Hooks(), [id](const Hook& h) { return h.id == id; });
}

void FrameHooks::Run(FramePhase phase) {
  auto& hooks = Hooks();
  // Indexes and rereads the size because a hook may call Add, which can reallocate the vector.
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    if (hooks[i].phase != phase) continue;
    // Runs a copy, so the callable survives if the hook changes the list.
    auto run = hooks[i].run;
    Guard::Run(nullptr, run);
  }
}

}  // namespace engine
