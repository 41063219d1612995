// StoreBuyer: presses the buy button of one store item as a player would, once the store has started and the button
// shows, and prints a line when the purchase has been granted (flushed at once, for whoever reads the output).
#pragma once

#include <ostream>

#include "platform/engine/World.h"

namespace tovan::host {

class StoreBuyer {
 public:
  StoreBuyer(int shopKey, std::ostream& out) : _shopKey(shopKey), _out(out) {}

  /// After every frame.
  void AfterFrame(engine::World& world);
  bool Pressed() const { return _pressed; }

 private:
  int _shopKey;
  std::ostream& _out;
  bool _pressed = false;
};

}  // namespace tovan::host
