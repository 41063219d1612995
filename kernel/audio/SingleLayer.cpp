// SingleLayer: the checked layer number.
#include "kernel/audio/SingleLayer.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

// Guards both ways a layer number is used: Set refuses a bad one and keeps the old, while Mask
// checks again because layerIndex is public.
bool IsLayer(int index, const char* caller) {
  if (index >= 0 && index < 32) return true;
  engine::Debug::LogError(engine::Format("tovan : SingleLayer.{0}: {1} is no physics layer (0..31)", caller, index));
  return false;
}

}  // namespace

void SingleLayer::Set(int index) {
  if (IsLayer(index, "Set")) layerIndex = index;
}

int SingleLayer::Mask() const {
  if (!IsLayer(layerIndex, "Mask")) return 0;
  // Shifts unsigned, since layer 31 needs the top bit.
  return static_cast<int>(1u << layerIndex);
}

}  // namespace tovan
