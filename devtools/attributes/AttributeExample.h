// AttributeExample: sample classes whose fields show the inspector annotations at work; no behaviour of their own
// beyond two console messages. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>

#include "devtools/attributes/BaseButtonAttribute.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/ValueRecords.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {

class AttributeExample : public BaseFrameworkView {
 public:
  TOVAN_TYPE(AttributeExample, BaseFrameworkView)

  std::string currentText = "Hello";
  int index = 0;
  float amount = 0.0f;
  bool toggle = false;
  ButtonInspectorList testFunction{std::string("functionName")};

  /// Writes "TestShowMessage=<i>" to the console.
  void TestShowMessage(int i);
  /// Writes "TestShowMessage2_<anim>_<i>" to the console.
  void TestShowMessage2(const std::string& anim, int i);
};

TOVAN_ENUM(AIState, int, None = 0, Idle = 1, Play = 2)

class TestConditional : public engine::Behaviour {
 public:
  TOVAN_TYPE(TestConditional, engine::Behaviour)

  bool WanderAround = false;
  float WanderDistance = 5.0f;
  AIState NextState = AIState::None;
  float IdleTime = 5.0f;
};

struct TestArrayElement2 {
  IntInt key;
  std::string test;
};

struct TestArrayElementTitleByName {
  engine::Ref<engine::Transform> target;
};

}  // namespace tovan

#endif
