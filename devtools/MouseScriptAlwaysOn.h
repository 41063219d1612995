// MouseScriptAlwaysOn: a picture that follows the mouse pointer and shows whether the primary button is held; hidden
// until something turns it on. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace tovan {

class MouseScriptAlwaysOn : public engine::Behaviour {
 public:
  TOVAN_TYPE(MouseScriptAlwaysOn, engine::Behaviour)

  std::shared_ptr<const engine::Sprite> on;
  std::shared_ptr<const engine::Sprite> off;
  engine::Ref<engine::ui::Image> img;
  /// 0: the pointer goes through the main camera's world space and back; otherwise its raw screen position.
  int type = 0;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace tovan

#endif
