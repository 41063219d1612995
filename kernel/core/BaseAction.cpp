// BaseAction: the placeholder listener of the bool and int actions.
#include "kernel/core/BaseAction.h"

#include <iostream>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

namespace detail {

void WritePlaceholderLine(std::string_view valueText) {
  // The process console, not the engine's log; it is muted together with the engine's console (as in test runs)
  // and, being a normal event, shown only where the console shows information.
  if (engine::Debug::ConsoleEnabled() && engine::Debug::ConsoleShows(engine::LogType::Log))
    std::cout << "I just executed Event 6 with " << valueText << '\n';
}

}  // namespace detail

BooleanAction::BooleanAction() {
  Add([](bool value) { detail::WritePlaceholderLine(engine::ToString(value)); });
}

IntAction::IntAction() {
  Add([](int value) { detail::WritePlaceholderLine(engine::ToString(value)); });
}

}  // namespace tovan
