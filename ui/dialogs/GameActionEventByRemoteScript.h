// GameActionEventByRemoteScript: a remote switch picks the game command an end-of-level button sends: the next
// level when it is on, quitting when it is off.
#pragma once

#include "kernel/events/GameEvents.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class GameActionEventByRemoteScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(GameActionEventByRemoteScript, BaseFrameworkView)

  PlayerPrefRemoteBool remoteToggle{"next_or_quit", false};
  GameActionEvent whenOn = GameActionEvent::NextGame;
  GameActionEvent whenOff = GameActionEvent::Quit;

  /// Read at every call, so a fetched switch applies to the next press.
  GameActionEvent Action() const { return remoteToggle.Value() ? whenOn : whenOff; }
};

}  // namespace tovan
