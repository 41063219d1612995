// CountDownToNextDayScript: a label with the time left until the next local midnight, refreshed every second of game
// time while its object is active.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineRunner.h"

namespace engine::ui {
class Text;
}

namespace tovan {

class CountDownToNextDayScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(CountDownToNextDayScript, engine::Behaviour)

  /// {0} is the hh:mm:ss left.
  std::string format = "{0}";
  /// The label; when not set, the one on the same object is taken at enable.
  engine::Ref<engine::ui::Text> _txtResetIn;

  void Refresh();

 protected:
  void OnEnable() override;

 private:
  engine::Coroutine _repeat;
};

}  // namespace tovan
