#include "game/puzzle/MouseScriptAlwaysOn2.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

void MouseScriptAlwaysOn2::Awake() {
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(0.0f, 0.0f));
  }
  gameObject()->SetActive(false);
}

void MouseScriptAlwaysOn2::Update() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Vector2 screenPoint(mouse.x, mouse.y);
  auto* parent = transform()->parent() != nullptr
                     ? transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>()
                     : nullptr;
  // Without a canvas the camera stays null and is passed on as such.
  const auto* canvas = GetComponentInParent<engine::ui::Canvas>();
  const engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  // Onto the parent's plane, so the picture sits under the pointer whatever the canvas's scale.
  const std::optional<engine::Vector3> place =
      parent != nullptr
          ? engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, screenPoint, camera)
          : std::optional<engine::Vector3>(mouse);
  // When the projection gives no point, the picture stays where it was.
  if (place) transform()->SetPosition(*place);
  if (img) img->SetSprite(engine::Input::GetMouseButton(0) ? on : off);
}

#endif
