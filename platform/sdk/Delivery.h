// Delivery: when a simulated SDK finishes its work: after a delay of real time on the frame loop, or at once.
#pragma once

#include <functional>

namespace sdk {

/// Runs `action` once `seconds` of real time have passed (on the frame loop), or inside this call when `seconds` is
/// 0 or less or no world is running. Results reach the game through the dispatcher, never from inside this call.
void DeliverAfter(double seconds, std::function<void()> action);

}  // namespace sdk
