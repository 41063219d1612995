// RxSkeletonPlay: the one report of the placeholders.
#include "animation/animators/RxSkeletonPlay.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Logs an error naming the type and the object; the two derived classes call it from Register,
// after the base registration, while the base class on its own stays silent.
void RxSkeletonPlay2::LogNothingPlayed() {
  engine::Debug::LogError("tovan : " + GetType().Name() + " on " + gameObject()->name() +
                              " needs a skeletal-animation runtime; it plays nothing",
                          gameObject());
}

void RxSkeletonPlay::Register() {
  RxSkeletonPlay2::Register();
  LogNothingPlayed();
}

void RxSkeletonRandomIdleMix::Register() {
  RxSkeletonPlay2::Register();
  LogNothingPlayed();
}

}  // namespace tovan
