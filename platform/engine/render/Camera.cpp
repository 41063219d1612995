// Camera: the registry behind Camera::main and the projections, in the camera's own frame (x right, y up, z ahead).
#include "platform/engine/render/Camera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Keeps the enabled cameras in one shared registry and converts points between world, viewport and
// screen. Conversions between world and screen pass through the viewport, with HalfView giving the
// view's size and pixelRect the screen area. The point conversions work from the transform's
// position and rotation directly and do not use the two matrices.
ComponentRegistry<Camera>& Cameras() {
  static ComponentRegistry<Camera> cameras;
  return cameras;
}

}  // namespace

void Camera::OnEnable() { Cameras().Add(this); }
void Camera::OnDisable() { Cameras().Remove(this); }

Camera* Camera::main() {
  for (Camera* camera : Cameras().items()) {
    // The tag is compared on each call, so a retagged object counts at once.
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::allCameras() { return Cameras().items(); }

Rect Camera::pixelRect() const {
  auto width = static_cast<float>(Screen::width());
  auto height = static_cast<float>(Screen::height());
  // A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
  return Rect(rect.x * width, rect.y * height, rect.width * width, rect.height * height);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  Rect pixels = pixelRect();
  // A rectangle without height counts as square, which avoids a division by zero.
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform* placement = transform();
  Matrix4x4 cameraToWorld = Matrix4x4::TRS(placement->position(), placement->rotation(), Vector3::one());
  // The camera's frame has z ahead, view space has it behind: a point 5 units in front gets z =
  // -5.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfView() const {
  // A field of view of 60 degrees gives tan(30) = 0.577 for the half height at one unit ahead.
  float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  Transform* placement = transform();
  Vector3 local = Quaternion::Inverse(placement->rotation()) * (position - placement->position());
  Vector2 half = HalfView();
  // In perspective the view widens with the distance; a point behind the camera comes out mirrored, with a
  // negative z.
  float spread = orthographic ? 1.0f : local.z;
  // With a 90 degree view and aspect 1, local (1, 0, 2) gives x = 0.5 + 1 / (2 * 1 * 2) = 0.75, y
  // = 0.5 and z = 2.
  return {0.5f + local.x / (2.0f * half.x * spread), 0.5f + local.y / (2.0f * half.y * spread), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  Vector2 half = HalfView();
  float spread = orthographic ? 1.0f : position.z;
  // Undoes WorldToViewportPoint, so spread must be chosen the same way in both: (0.75, 0.5, 2)
  // returns to local (1, 0, 2) in that example.
  Vector3 local((position.x - 0.5f) * 2.0f * half.x * spread, (position.y - 0.5f) * 2.0f * half.y * spread, position.z);
  Transform* placement = transform();
  return placement->position() + placement->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  Rect pixels = pixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  Rect pixels = pixelRect();
  return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
  Vector3 onNear = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
  // Orthographic rays are parallel; perspective ones fan out from the eye, which needs a near
  // plane away from 0 to give a direction. Distances along the ray count from the near plane, not
  // from the eye.
  Vector3 direction = orthographic ? transform()->forward() : onNear - transform()->position();
  return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace engine
