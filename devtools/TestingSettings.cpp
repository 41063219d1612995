// TestingSettings: the switches, off at every start.
#include "devtools/TestingSettings.h"

#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Keeps two debug switches in one function-local static that every accessor reaches through State,
// so reads and writes share the same values.
struct Switches {
  bool debugBreak = false;
  bool debugBreak1 = false;
};

Switches& State() {
  static Switches switches;
  // Registered once, on the first State call; the callback puts both switches back to false.
  static engine::StaticReset reset([] { switches = Switches(); });
  return switches;
}

}  // namespace

bool TestingSettings::DebugBreak() { return State().debugBreak; }
void TestingSettings::SetDebugBreak(bool on) { State().debugBreak = on; }
bool TestingSettings::DebugBreak1() { return State().debugBreak1; }
void TestingSettings::SetDebugBreak1(bool on) { State().debugBreak1 = on; }

}  // namespace tovan
