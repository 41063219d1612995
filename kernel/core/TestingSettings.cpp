// TestingSettings: the switches, off at every start.
#include "kernel/core/TestingSettings.h"

#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Keeps the switches in one process-wide struct that every getter and setter reaches through
// State(), so a write is seen by the next read anywhere.
struct Switches {
  bool debugBreak = false;
  bool debugBreak1 = false;
  bool turnOffBanner = false;
};

Switches& State() {
  static Switches switches;
  // Assigning a fresh Switches restores the member defaults, so a switch added to the struct is
  // reset without a change here.
  static engine::StaticReset reset([] { switches = Switches(); });
  return switches;
}

}  // namespace

bool TestingSettings::DebugBreak() { return State().debugBreak; }
void TestingSettings::SetDebugBreak(bool on) { State().debugBreak = on; }
bool TestingSettings::DebugBreak1() { return State().debugBreak1; }
void TestingSettings::SetDebugBreak1(bool on) { State().debugBreak1 = on; }
bool TestingSettings::TurnOffBanner() { return State().turnOffBanner; }
void TestingSettings::SetTurnOffBanner(bool on) { State().turnOffBanner = on; }

}  // namespace tovan
