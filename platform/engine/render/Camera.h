// Camera: a perspective or orthographic view of the world, with the conversions between world, viewport and screen.
#pragma once

#include <span>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Ray.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"

namespace engine {

/// Viewport points run from (0, 0) at the bottom left of the camera's part of the screen to (1, 1) at its top
/// right; screen points are pixels from the bottom left of the screen. The z of both is the distance in front of the
/// camera along its forward axis, in world units. The camera's own scale is ignored.
class Camera : public Behaviour {
 public:
  TOVAN_TYPE(Camera, Behaviour)

  bool orthographic = false;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  /// Half the view's height in world units (orthographic).
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// The part of the screen the camera draws to, in screen fractions.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  /// Cameras draw in increasing depth order (for the host).
  float depth = 0.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};

  /// The first enabled camera (in creation order) whose object is tagged "MainCamera", or nullptr.
  static Camera* main();
  /// The enabled cameras on active objects, in creation order.
  static std::span<Camera* const> allCameras();

  /// The camera's part of the screen in pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  /// Width over height of the pixel rectangle.
  float aspect() const;

  /// World to view space: right-handed, looking down -z, as the projection matrix expects.
  Matrix4x4 worldToCameraMatrix() const;
  /// View space to clip space (OpenGL convention, -1..1).
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  /// The ray from the near plane through a screen point (its z is ignored): from the camera's eye in perspective,
  /// along the camera's forward axis in orthographic.
  Ray ScreenPointToRay(Vector3 position) const;
  Ray ViewportPointToRay(Vector3 position) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the view's width and height at one unit in front (perspective) or anywhere (orthographic).
  Vector2 HalfView() const;
};

}  // namespace engine
