// PhysicsTestSupport: a fixture that places colliders with one call and compares vectors with a tolerance.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace engine::physicstest {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsFixture : public testkit::EngineFixture {
 public:
  /// A box collider of `size` on its own object at `position`, turned `yawDegrees` about the vertical axis.
  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), float yawDegrees = 0.0f,
                   int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles({0.0f, yawDegrees, 0.0f});
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  SphereCollider* Ball(const std::string& name, Vector3 position, float radius, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    auto* ball = object->AddComponent<SphereCollider>();
    ball->SetRadius(radius);
    return ball;
  }
};

}  // namespace engine::physicstest
