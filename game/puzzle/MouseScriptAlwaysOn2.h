// MouseScriptAlwaysOn2: a pointer shown over the game for screen recordings: it follows the mouse and shows one
// picture while the primary button is held and another otherwise. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"

class MouseScriptAlwaysOn2 : public engine::Behaviour {
 public:
  TOVAN_TYPE(MouseScriptAlwaysOn2, engine::Behaviour)

  std::shared_ptr<const engine::Sprite> on;
  std::shared_ptr<const engine::Sprite> off;
  engine::Ref<engine::ui::Image> img;

 protected:
  /// Anchored at the bottom-left corner and hidden until a developer turns it on.
  void Awake() override;
  void Update() override;
};

#endif
