// DeleteDataButton and NewDayTestButton: developer components for the button beside them: one wipes every
// preference, the other makes the next new-day test report a new day. Developer builds only: a wipe of the whole
// store has no place in a shipped game.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/Component.h"

namespace tovan {

class DeleteDataButton : public engine::Behaviour {
 public:
  TOVAN_TYPE(DeleteDataButton, engine::Behaviour)

 protected:
  /// Each click deletes every key of the preferences store.
  void Start() override;
};

class NewDayTestButton : public engine::Behaviour {
 public:
  TOVAN_TYPE(NewDayTestButton, engine::Behaviour)

 protected:
  /// Each click forces a new day at the daily record's next test.
  void Start() override;
};

}  // namespace tovan

#endif
