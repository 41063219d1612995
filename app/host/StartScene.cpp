// StartScene: the camera-only stand-in.
#include "app/host/StartScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"

namespace tovan::host {

void BuildEmptyScene(engine::Scene&) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(engine::Vector3(0.0f, 20.0f, 0.0f));
  // A quarter turn about x aims the view straight down. The projection is orthographic, so the
  // height does not change how large things look.
  eye->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 8.0f;
}

// Hands over the function itself; no object is created until build is called.
StartScene EmptyScene() { return {"Empty", BuildEmptyScene}; }

}  // namespace tovan::host
