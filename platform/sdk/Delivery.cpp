// Delivery: simulated SDK work finishing on the frame loop's real-time timers.
#include "platform/sdk/Delivery.h"

#include "platform/engine/World.h"

namespace sdk {

void DeliverAfter(double seconds, std::function<void()> action) {
  engine::World* world = engine::World::CurrentOrNull();
  if (seconds <= 0.0 || !world) {
    action();
    return;
  }
  world->timers().Schedule(engine::TimerClock::Realtime, static_cast<float>(seconds), std::move(action));
}

}  // namespace sdk
