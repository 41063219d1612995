// DeveloperPanel: the developer tools of the game's scene, in developer builds only: an invisible tap target in the
// top-left corner whose burst of five taps reveals the service test panel (ads, purchases, remote configuration,
// preferences and the SDK test buttons).
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/Transform.h"

namespace Mobrix::DeveloperPanel {

/// The tap target's object name, and the panel's.
inline constexpr const char* kTapTarget = "DeveloperTapTarget";
inline constexpr const char* kPanel = "ServicesTestPanel";

/// Builds the target and the hidden panel on a canvas of their own under `parent`.
void Add(engine::Transform* parent);

}  // namespace Mobrix::DeveloperPanel

#endif
