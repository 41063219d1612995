// AttributeExample: the sample messages.
#include "devtools/attributes/AttributeExample.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/core/Log.h"

namespace tovan {

// Writes one console line per call through the engine log, with the arguments joined by
// underscores, so ("run", 3) logs TestShowMessage2_run_3.
void AttributeExample::TestShowMessage(int i) { engine::Debug::Log("TestShowMessage=" + std::to_string(i)); }

void AttributeExample::TestShowMessage2(const std::string& anim, int i) {
  engine::Debug::Log("TestShowMessage2_" + anim + "_" + std::to_string(i));
}

}  // namespace tovan

#endif
