// FanOut: gives one value to every script of a list, the loop behind the binding and toggle fan-outs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tovan::TovanExtensions {

/// Calls `change` on every present script; a missing one writes `missingText` to the error log (with `callFrom`'s
/// name when `named`) and is skipped. The text is a view and the name is added only for a missing script: a fan-out
/// in a steady frame allocates nothing.
template <class Script, class Change>
void FanOut(const std::vector<engine::Ref<Script>>& scripts, std::string_view missingText,
            const engine::GameObject* callFrom, bool named, Change change) {
  for (const engine::Ref<Script>& script : scripts) {
    if (Script* present = script.Get()) {
      change(*present);
    } else if (named) {
      engine::Debug::LogError(std::string(missingText) + (callFrom ? callFrom->name() : std::string("null")), callFrom);
    } else {
      engine::Debug::LogError(missingText, callFrom);
    }
  }
}

}  // namespace tovan::TovanExtensions
