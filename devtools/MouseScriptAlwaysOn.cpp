// MouseScriptAlwaysOn: the pointer picture.
#include "devtools/MouseScriptAlwaysOn.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

// Moves a picture to the pointer and swaps its sprite with the primary button. Awake ends by
// deactivating the object, so Update does this work only after other code activates it.
void MouseScriptAlwaysOn::Awake() {
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    // Both anchors sit at (0, 0), so the anchored position counts from the parent's corner, as a
    // screen position does.
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(0.0f, 0.0f));
  }
  gameObject()->SetActive(false);
}

void MouseScriptAlwaysOn::Update() {
  engine::Vector3 point = engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera, type 0 also uses the raw position.
  if (type == 0 && camera) point = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(point));
  if (auto* rect = GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition(engine::Vector2(point.x, point.y));
  if (img) img->SetSprite(engine::Input::GetMouseButton(0) ? on : off);
}

}  // namespace tovan

#endif
